#include "office/ui/PaymentKindPage.h"

#include "office/core/AmountText.h"
#include "office/ui/EditorWidgets.h"
#include "platform/core/InvalidEntries.h"
#include "platform/core/Messages.h"
#include "platform/core/MoneyText.h"

#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

namespace tolvane::office {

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

PaymentKindPage::PaymentKindPage(PaymentKind kind, Texts texts, QWidget *parent)
    : QWidget(parent), m_kind(kind), m_texts(std::move(texts)),
      m_model(Table(u"payments"), everyField(Table(u"payments"))), m_current(m_model)
{
    m_model.setSelect(paymentsOfKind(m_kind));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(makeTitle(m_texts.title, this));
    m_grid = makeGrid(m_texts.grid, m_model, m_current, this);
    layout->addWidget(m_grid, 1);
    m_buttons = makeBrowseButtons();
    layout->addWidget(m_buttons);
    m_entryPanel = makeEntryPanel();
    layout->addWidget(m_entryPanel);
    showBrowsing(true);
}

QWidget *PaymentKindPage::makeBrowseButtons()
{
    QPushButton *add = makeButton(m_texts.add, QStringLiteral("ADD"), this);
    QPushButton *remove = makeButton(m_texts.remove, QStringLiteral("DELETE"), this);
    QPushButton *edit = makeButton(m_texts.edit, QStringLiteral("EDIT"), this);
    QPushButton *close = makeButton(m_texts.close, QStringLiteral("CLOSE"), this);
    QWidget *panel = makeBrowseRow({add, remove, edit},
                                   makeNavigator(m_texts.navigator, m_current, this), close, this);
    connect(add, &QPushButton::clicked, this, &PaymentKindPage::addClick);
    connect(remove, &QPushButton::clicked, this, &PaymentKindPage::deleteClick);
    connect(edit, &QPushButton::clicked, this, &PaymentKindPage::editClick);
    connect(close, &QPushButton::clicked, this, &PaymentKindPage::closeRequested);
    return panel;
}

QFrame *PaymentKindPage::makeEntryPanel()
{
    QFormLayout *form = nullptr;
    QFrame *panel = makePanel(m_texts.panel, m_entryTitle, form, this);
    m_entryTitle->setObjectName(m_texts.panelTitle);
    m_description = makeFieldBox(m_texts.description, Table(u"payments"), u"Description", panel);
    m_amount = makeAmountBox(m_texts.amount, panel);
    const bool weekly = m_kind == PaymentKind::Weekly;
    m_day = makeChoice(m_texts.day, weekly ? paymentWeekdays() : paymentMonthDays(), panel);
    m_creditOrDebit = makeChoice(m_texts.creditOrDebit, creditOrDebitChoices(), panel);
    form->addRow(QStringLiteral("Description:"), m_description);
    form->addRow(QStringLiteral("Amount:"), m_amount);
    form->addRow(m_texts.dayLabel, m_day);
    form->addRow(QStringLiteral("Credit or Debit:"), m_creditOrDebit);
    if (!weekly) {
        m_method = makeChoice(m_texts.method, paymentMethods(), panel);
        form->addRow(QStringLiteral("Type:"), m_method);
    }
    m_update = makeButton(m_texts.update, QStringLiteral("&Update"), panel);
    m_save = makeButton(m_texts.save, QStringLiteral("&Save"), panel);
    QPushButton *cancel = makeButton(m_texts.cancel, QStringLiteral("&Cancel"), panel);
    form->addRow(makeEntryButtons({m_update, m_save, cancel}));
    connect(m_save, &QPushButton::clicked, this, &PaymentKindPage::saveClick);
    connect(m_update, &QPushButton::clicked, this, &PaymentKindPage::updateClick);
    connect(cancel, &QPushButton::clicked, this, &PaymentKindPage::cancelClick);
    return panel;
}

DbResult PaymentKindPage::refresh()
{
    return m_model.refresh();
}

void PaymentKindPage::showBrowsing(bool browsing)
{
    m_buttons->setVisible(browsing);
    m_entryPanel->setVisible(!browsing);
    showGridBrowsing(m_grid, browsing);
}

void PaymentKindPage::openEntry(const QString &title, bool adding)
{
    showEntryHeading(m_entryTitle, m_save, m_update, title, adding);
    showBrowsing(false);
}

void PaymentKindPage::addClick()
{
    m_editing = 0;
    m_description->clear();
    m_amount->setText(amountText(Money()));
    choose(m_day, 0);
    choose(m_creditOrDebit, 0);
    if (m_method)
        choose(m_method, 0);
    openEntry(m_texts.addingTitle, true);
    // Both kinds start at the description: the hidden ADD button would otherwise pass the
    // keyboard to the tab bar and what is typed would go nowhere.
    m_description->setFocus();
}

void PaymentKindPage::editClick()
{
    if (!m_current.hasRow()) {
        showError(m_texts.noRowToEdit);
        return;
    }
    const Row &row = m_current.row();
    m_editing = row.key();
    m_description->setText(row.text(u"Description"));
    m_amount->setText(row.isNull(u"Value") ? QString() : amountText(row.money(u"Value")));
    choose(m_creditOrDebit, row.text(u"PaymentType") == QStringLiteral("C") ? 0 : 1);
    if (m_kind == PaymentKind::Weekly) {
        choose(m_day, row.isNull(u"PaymentDay") ? -1 : row.integer(u"PaymentDay"));
    } else {
        choose(m_day, paymentMonthDays().indexOf(row.text(u"DayofMonth")));
        // A stored method that is none of the entries leaves the picker empty, so that the
        // store asks for a method rather than keeping the one shown before.
        choose(m_method, paymentMethods().indexOf(row.text(u"PayTypeMonth")));
    }
    openEntry(m_texts.editingTitle, false);
    m_description->setFocus();
}

PaymentEntry PaymentKindPage::entry() const
{
    return {m_description->text(), parseMoney(m_amount->text()), m_day->currentText(),
            m_creditOrDebit->currentText(), m_method ? m_method->currentText() : QString()};
}

void PaymentKindPage::store(const QString &invalidTag, const QString &failure)
{
    const PaymentEntry payment = entry();
    if (const int invalid = countInvalidPayment(m_kind, payment); invalid > 0) {
        showError(invalidEntriesMessage(invalid, invalidTag));
        return;
    }
    const DbExpected<qint32> stored = storePayment(m_kind, m_editing, payment);
    if (!stored)
        showError(failure);
    m_model.refresh();
    m_current.moveToKey(stored ? *stored : 0);
    showBrowsing(true);
}

void PaymentKindPage::saveClick()
{
    store(m_texts.saveTag, m_texts.saveFailed);
}

void PaymentKindPage::updateClick()
{
    store(m_texts.updateTag, m_texts.updateFailed);
}

void PaymentKindPage::cancelClick()
{
    showBrowsing(true);
}

void PaymentKindPage::deleteClick()
{
    if (!m_current.hasRow()) {
        showError(m_texts.noRowToDelete);
        return;
    }
    if (!askYesNo(QStringLiteral("Are you sure you want to delete the highlighted record?"),
                  Answer::No))
        return;
    if (!deletePayment(m_current.row().key()))
        showError(m_texts.deleteFailed);
    m_model.refresh();
}

} // namespace tolvane::office
