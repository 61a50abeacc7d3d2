/*
 * Builds a small form from a set of names: an amount box, a name box when one is asked for, and
 * two buttons. It books nothing itself; its owner connects the buttons, reads the two texts and
 * calls reset() when the step opens.
 */
#include "cashbox/ui/AmountStepPage.h"

#include "cashbox/ui/DeskWidgets.h"
#include "cashbox/ui/RowGrid.h"
#include "platform/ui/AmountBox.h"
#include "platform/ui/FieldBinding.h"
#include "storage/core/Fields.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tolvane::cashbox {

AmountStepPage::AmountStepPage(const Names &names, QWidget *parent) : QWidget(parent)
{
    setObjectName(QString::fromLatin1(names.page));
    QLabel *title = pageTitle(this, QString::fromLatin1(names.title));
    m_amount = new AmountBox(QString::fromLatin1(names.amount), this);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Amount (£):"), m_amount);
    // Without a name the box is never created and m_name stays null, which is why the methods
    // below test it before use.
    if (names.name) {
        m_name = new QLineEdit(this);
        m_name->setObjectName(QString::fromLatin1(names.name));
        // The name box takes its limit from the cashbook's surname field.
        limitToField(m_name, fields::cashbook::CbSurname);
        form->addRow(QStringLiteral("Guest name:"), m_name);
    }
    m_register = deskButton(this, names.registerButton, QStringLiteral("&Register"));
    m_register->setDefault(true);
    m_cancel = deskButton(this, names.cancelButton, QStringLiteral("&Forget It"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(form);
    layout->addWidget(m_register);
    layout->addWidget(m_cancel);
    layout->addStretch();
    // Enter moves on from the amount to the name, and registers from the last box.
    if (m_name) {
        connect(m_amount, &QLineEdit::returnPressed, this, &AmountStepPage::focusName);
        connect(m_name, &QLineEdit::returnPressed, m_register, &QPushButton::click);
    } else {
        connect(m_amount, &QLineEdit::returnPressed, m_register, &QPushButton::click);
    }
}

QString AmountStepPage::amount() const
{
    return m_amount->amountEntry();
}

QString AmountStepPage::name() const
{
    // A form without a name box answers with an empty name, so callers need not know which form
    // they have.
    return m_name ? m_name->text() : QString();
}

void AmountStepPage::reset()
{
    // The format is eight characters wide, so the text set is four blanks followed by "0.00".
    m_amount->setText(QString::asprintf("%8.2f", 0.0));
    if (m_name)
        m_name->clear();
    m_amount->setFocus();
    m_amount->selectAll(); // the amount typed replaces the "0.00" shown
}

void AmountStepPage::focusName()
{
    if (m_name)
        m_name->setFocus();
}

} // namespace tolvane::cashbox
