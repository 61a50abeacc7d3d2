#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;

namespace tolvane::cashbox {

// "Finish with Cashbox": whether to close the cashbox and whether to pay the instructor. The
// instructor can be paid only when a session was chosen on the home page.
class TfrmFinishCB : public QDialog
{
    Q_OBJECT

public:
    TfrmFinishCB(bool sessionChosen, QWidget *parent = nullptr);

    bool closeCashbox() const { return m_close; }
    bool payInstructor() const;

public Q_SLOTS:
    void BitBtn1Click();
    void BitBtn2Click();

private:
    QCheckBox *m_payInstructor = nullptr;
    bool m_close = false;
};

} // namespace tolvane::cashbox
