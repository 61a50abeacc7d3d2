#include "office/ui/PaymentKindPage.h"

#include "platform/core/MoneyText.h"
#include "platform/ui/AmountBox.h"
#include "refeditor/ui/EditorWidgets.h"
#include "storage/core/Fields.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSignalBlocker>

namespace tolvane::office {

namespace pay = fields::payments;

namespace {

// The pickers can be typed over; what is typed counts only when it is one of the entries.
QComboBox *makeChoice(const QString &name, const QStringList &entries, QWidget *parent)
{
    auto *choice = new QComboBox(parent);
    choice->setObjectName(name);
    choice->setEditable(true);
    choice->setCompleter(nullptr);
    choice->setInsertPolicy(QComboBox::NoInsert);
    choice->addItems(entries);
    return choice;
}

// Shows the entry at this position, or no entry (an empty text) when there is none.
void choose(QComboBox *choice, int position)
{
    const QSignalBlocker blocker(choice);
    choice->setCurrentIndex(position >= 0 && position < choice->count() ? position : -1);
    if (choice->currentIndex() < 0)
        choice->setEditText(QString());
}

} // namespace

PaymentKindPage::PaymentKindPage(PaymentKind kind, refeditor::ReferenceEditorSettings settings,
                                 const Boxes &boxes, QWidget *parent)
    : ReferenceEditor(std::move(settings), parent), m_kind(kind)
{
    // Both kinds start at the description: the hidden ADD button would otherwise pass the
    // keyboard to the tab bar and what is typed would go nowhere.
    QLayout *fields = makeFields(boxes);
    setEntryFields(fields, m_description);
    setOperations({
        .showEntry = [this](const Row *row) { showPayment(row); },
        .countInvalid = [this] { return countInvalidPayment(m_kind, entry()); },
        .store = [this](qint32 key) { return storePayment(m_kind, key, entry()); },
        .remove = [this](qint32 key) { return deletePayment(m_kind, key); },
        .deleteQuestion = {},
        .moveEntries = {},
        .reorder = {},
    });
}

QLayout *PaymentKindPage::makeFields(const Boxes &boxes)
{
    m_description = refeditor::makeFieldBox(boxes.description, pay::Description, this);
    m_amount = new AmountBox(boxes.amount, this);
    const bool weekly = m_kind == PaymentKind::Weekly;
    m_day = makeChoice(boxes.day, weekly ? paymentWeekdays() : paymentMonthDays(), this);
    m_creditOrDebit = makeChoice(boxes.creditOrDebit, creditOrDebitChoices(), this);
    QFormLayout *form = refeditor::makeForm();
    form->addRow(QStringLiteral("Description:"), m_description);
    form->addRow(QStringLiteral("Amount:"), m_amount);
    form->addRow(boxes.dayLabel, m_day);
    form->addRow(QStringLiteral("Credit or Debit:"), m_creditOrDebit);
    if (!weekly) {
        m_method = makeChoice(boxes.method, paymentMethods(), this);
        form->addRow(QStringLiteral("Type:"), m_method);
    }
    return form;
}

void PaymentKindPage::showPayment(const Row *row)
{
    if (!row) {
        m_description->clear();
        m_amount->setAmount(Money());
        choose(m_day, 0);
        choose(m_creditOrDebit, 0);
        if (m_method)
            choose(m_method, 0);
        return;
    }
    m_description->setText(row->text(pay::Description));
    m_amount->setText(row->isNull(pay::Value) ? QString() : amountBoxText(row->money(pay::Value)));
    choose(m_creditOrDebit, row->text(pay::PaymentType) == QStringLiteral("C") ? 0 : 1);
    choose(m_day, storedDayPosition(m_kind, *row));
    if (m_method) {
        // A stored method that is none of the entries leaves the picker empty, so that the
        // store asks for a method rather than keeping the one shown before.
        choose(m_method, paymentMethods().indexOf(row->text(pay::PayTypeMonth)));
    }
}

PaymentEntry PaymentKindPage::entry() const
{
    return {m_description->text(), m_amount->amount(), m_day->currentText(),
            m_creditOrDebit->currentText(), m_method ? m_method->currentText() : QString()};
}

} // namespace tolvane::office
