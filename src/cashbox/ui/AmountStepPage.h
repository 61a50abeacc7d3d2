#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace tolvane {
class AmountBox;
}

namespace tolvane::cashbox {

// A step that takes an amount typed at the desk, and for a guest his name: GUEST and UNLISTED.
class AmountStepPage : public QWidget
{
    Q_OBJECT

public:
    struct Names
    {
        const char *page;
        const char *title;
        const char *amount;
        const char *name; // nullptr: no name is asked
        const char *registerButton;
        const char *cancelButton;
    };

    explicit AmountStepPage(const Names &names, QWidget *parent = nullptr);

    QPushButton *registerButton() const { return m_register; }
    QPushButton *cancelButton() const { return m_cancel; }
    QString amount() const;
    QString name() const;

    // Opens the step: the amount "0.00" and the name empty; the focus on the amount, selected.
    void reset();
    void focusName();

private:
    AmountBox *m_amount = nullptr;
    QLineEdit *m_name = nullptr;
    QPushButton *m_register = nullptr;
    QPushButton *m_cancel = nullptr;
};

} // namespace tolvane::cashbox
