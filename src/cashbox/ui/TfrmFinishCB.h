#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;

namespace tolvane::cashbox {

// "Finish with Cashbox": whether to close the cashbox and whether to pay the instructor. The
// instructor can be paid only when a session was chosen on the home page. The program makes
// one at its start and asks it again at every close.
class TfrmFinishCB : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmFinishCB(QWidget *parent = nullptr);

    // Before each showing: "Pay Instructor" ticked and enabled with a session, neither without.
    void FormShow(bool sessionChosen);
    // Shows the dialog modally, centred on the window, with what FormShow set.
    void ask(bool sessionChosen, const QWidget *over);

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
