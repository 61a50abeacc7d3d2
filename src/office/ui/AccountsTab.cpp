/*
 * Moves between three panels: the choice of a month, the sheet of that month's rows with its
 * balance, and the entry panel under the sheet. Viewing a month copies the pickers into m_year and
 * m_month, which the sheet, the balance, the titles and the stock sale then use. NEW and EDIT set
 * m_editing and fill the fields before openEntry shows them, and both ways of saving go through
 * storeEntry. Storing and deleting end in showSheet, which reads the rows again instead of
 * patching the grid.
 */
#include "office/ui/AccountsTab.h"

#include "frame/ui/CompletingComboBox.h"
#include "members/core/RememberedTexts.h"
#include "office/core/AccountDeletion.h"
#include "office/core/MonthAccounts.h"
#include "office/core/MonthSetup.h"
#include "office/core/StockCounts.h"
#include "platform/core/Formats.h"
#include "platform/core/Messages.h"
#include "platform/core/MoneyText.h"
#include "platform/core/Trim.h"
#include "platform/ui/AmountBox.h"
#include "platform/ui/FieldBinding.h"
#include "refeditor/ui/EditorWidgets.h"
#include "storage/core/Fields.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

namespace tolvane::office {

namespace acc = fields::accounts;

namespace {

const QColor teal(0, 128, 128);
const QColor red(255, 0, 0);

// Takes the grid's columns from the table's own definition, so a field added there appears in the
// grid without a change here.
QList<TableModel::Column> everyField()
{
    QList<TableModel::Column> columns;
    for (const FieldDefinition &field : Table(tables::accounts).definition()->fields)
        columns << TableModel::Column(field.name);
    return columns;
}

// Changes a copy of the label's palette and sets it back, so the label's other colours stay as
// they are.
void colour(QLabel *label, const QColor &colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

QLabel *boldLabel(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

// m_current is built on m_model, so the model must stay declared before it in the class. The
// selection is shown last because showSelection uses all three panels and the month picker.
AccountsTab::AccountsTab(QWidget *parent)
    : QWidget(parent), m_model(Table(tables::accounts), everyField()), m_current(m_model)
{
    setObjectName(QStringLiteral("tsAccounts"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(refeditor::makeTitle(QStringLiteral("ACCOUNTS"), this));
    layout->addWidget(makeSelectionPanel());
    layout->addWidget(makeSheetPanel(), 1);
    layout->addWidget(makeEntryPanel());
    layout->addStretch(0);
    showSelection();
}

QWidget *AccountsTab::makeSelectionPanel()
{
    m_selection = new QWidget(this);
    m_selection->setObjectName(QStringLiteral("pnlAccountSelect"));
    m_monthPicker = new QComboBox(m_selection);
    m_monthPicker->setObjectName(QStringLiteral("ComboBoxAccMonth"));
    // The months are added in calendar order, so the index is the month less one: March is index
    // 2. chooseMonth and both month buttons depend on this.
    for (int month = 1; month <= 12; ++month)
        m_monthPicker->addItem(monthName(month));
    m_yearSpin = new QSpinBox(m_selection);
    m_yearSpin->setObjectName(QStringLiteral("SpinEditAccYear"));
    // A year outside the range is brought to its nearest end by the spin box: 1900 would show as
    // 1930.
    m_yearSpin->setRange(1930, 9999);
    // The year is chosen with the arrows only.
    if (auto *text = m_yearSpin->findChild<QLineEdit *>())
        text->setReadOnly(true);
    QPushButton *view = refeditor::makeButton(QStringLiteral("btnSetUpAccounts"),
                                              QStringLiteral("&View Accounts"), m_selection);
    QPushButton *setup = refeditor::makeButton(QStringLiteral("btnAccountSetup"),
                                               QStringLiteral("Month &Setup"), m_selection);
    QPushButton *invoices = refeditor::makeButton(QStringLiteral("btnShowInvoices"),
                                                  QStringLiteral("&Invoices"), m_selection);
    QPushButton *close = refeditor::makeButton(QStringLiteral("btnCloseAccounts"),
                                               QStringLiteral("CLOSE"), m_selection);
    connect(view, &QPushButton::clicked, this, &AccountsTab::btnSetUpAccountsClick);
    connect(setup, &QPushButton::clicked, this, &AccountsTab::btnAccountSetupClick);
    connect(invoices, &QPushButton::clicked, this, &AccountsTab::invoicesRequested);
    connect(close, &QPushButton::clicked, this, &AccountsTab::closeRequested);

    auto *choice = new QHBoxLayout;
    choice->addWidget(m_monthPicker);
    choice->addWidget(m_yearSpin);
    choice->addStretch();
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {view, setup, invoices})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(m_selection);
    layout->addWidget(new QLabel(QStringLiteral("Select Month and Year"), m_selection));
    layout->addLayout(choice);
    layout->addLayout(buttons);
    return m_selection;
}

QWidget *AccountsTab::makeSheetPanel()
{
    m_sheet = new QWidget(this);
    m_sheet->setObjectName(QStringLiteral("pnlAccountSheet"));
    m_header = boldLabel(QStringLiteral("lblAccountHeader"), m_sheet);
    m_total = boldLabel(QStringLiteral("AccountTotal"), m_sheet);
    m_total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Wide enough for any balance, so that a longer one never shows cut off on the left.
    m_total->setMinimumWidth(
        m_total->fontMetrics().horizontalAdvance(QStringLiteral("-£999,999,999.00")));
    m_grid = refeditor::makeGrid(QStringLiteral("DBGridAccounts"), m_model, m_sheet);
    // Ties the grid to m_current, the row that EDIT and DELETE act on and that the navigator
    // moves.
    bindView(m_current, m_grid);

    // The buttons and the navigator have a widget of their own, so that openEntry can hide them
    // together while the grid stays in view.
    m_controls = new QWidget(m_sheet);
    QPushButton *add =
        refeditor::makeButton(QStringLiteral("btnAccountNew"), QStringLiteral("NEW"), m_controls);
    m_delete = refeditor::makeButton(QStringLiteral("btnAccountDelete"), QStringLiteral("DELETE"),
                                     m_controls);
    m_edit =
        refeditor::makeButton(QStringLiteral("btnAccountEdit"), QStringLiteral("EDIT"), m_controls);
    QPushButton *sell = refeditor::makeButton(QStringLiteral("btnAccountSellStock"),
                                              QStringLiteral("SELL STOCK"), m_controls);
    QPushButton *back = refeditor::makeButton(QStringLiteral("btnSwitchAccount"),
                                              QStringLiteral("BACK"), m_controls);
    connect(add, &QPushButton::clicked, this, &AccountsTab::btnAccountNewClick);
    connect(m_delete, &QPushButton::clicked, this, &AccountsTab::btnAccountDeleteClick);
    connect(m_edit, &QPushButton::clicked, this, &AccountsTab::btnAccountEditClick);
    connect(sell, &QPushButton::clicked, this, &AccountsTab::btnAccountSellStockClick);
    connect(back, &QPushButton::clicked, this, &AccountsTab::btnSwitchAccountClick);
    auto *controls = new QHBoxLayout(m_controls);
    controls->setContentsMargins(0, 0, 0, 0);
    for (QPushButton *button : {add, m_delete, m_edit, sell})
        controls->addWidget(button);
    controls->addWidget(
        refeditor::makeNavigator(QStringLiteral("DBNavigatorAccounts"), m_current, m_controls));
    controls->addStretch();
    controls->addWidget(back);

    auto *top = new QHBoxLayout;
    top->addWidget(m_header);
    top->addStretch();
    top->addWidget(new QLabel(QStringLiteral("Balance:"), m_sheet));
    top->addWidget(m_total);
    auto *layout = new QVBoxLayout(m_sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    layout->addWidget(m_grid, 1);
    layout->addWidget(m_controls);
    return m_sheet;
}

QWidget *AccountsTab::makeEntryPanel()
{
    m_entry = new QWidget(this);
    m_entry->setObjectName(QStringLiteral("pnlAccountEntry"));
    m_entryTitle = boldLabel(QStringLiteral("lblAccountBottomTitle"), m_entry);
    m_calendar = new QCalendarWidget(m_entry);
    m_calendar->setObjectName(QStringLiteral("CalendarAccount"));
    m_calendar->setFirstDayOfWeek(Qt::Sunday);
    // Without the navigation bar, and with the date range set when the month is viewed, an entry
    // keeps to the month of the sheet.
    m_calendar->setNavigationBarVisible(false);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_calendar->setMaximumHeight(180);
    m_description = new TCompletingComboBox(m_entry);
    m_description->setObjectName(QStringLiteral("DBEditAccAddTrans"));
    m_description->setAutoComplete(true);
    m_description->setMinimumContentsLength(40);
    // The filter lets this tab see the box lose its focus, which is when the description is
    // remembered.
    m_description->installEventFilter(this);
    m_creditOrDebit = new QComboBox(m_entry);
    m_creditOrDebit->setObjectName(QStringLiteral("DBComboTransType"));
    // The items are the stored codes themselves: storeEntry saves the current text and editing
    // looks a row's code up with findText. Other wording here would break both.
    m_creditOrDebit->addItems({QString::fromLatin1(CreditCode), QString::fromLatin1(DebitCode)});
    m_amount = new AmountBox(QStringLiteral("DBEditMoneyValue"), m_entry);
    // Save and Update share the panel; openEntry shows the one that fits.
    m_save =
        refeditor::makeButton(QStringLiteral("btnAddAccount"), QStringLiteral("&Save"), m_entry);
    m_update = refeditor::makeButton(QStringLiteral("btnUpdateAccount"), QStringLiteral("&Update"),
                                     m_entry);
    QPushButton *cancel = refeditor::makeButton(QStringLiteral("btnCancelAccount"),
                                                QStringLiteral("&Cancel"), m_entry);
    connect(m_save, &QPushButton::clicked, this, &AccountsTab::btnAddAccountClick);
    connect(m_update, &QPushButton::clicked, this, &AccountsTab::btnUpdateAccountClick);
    connect(cancel, &QPushButton::clicked, this, &AccountsTab::btnCancelAccountClick);

    QFormLayout *form = refeditor::makeForm();
    form->addRow(QStringLiteral("Description:"), m_description);
    form->addRow(QStringLiteral("Credit or Debit"), m_creditOrDebit);
    form->addRow(QStringLiteral("Amount:"), m_amount);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {m_save, m_update, cancel})
        buttons->addWidget(button);
    buttons->addStretch();
    auto *right = new QVBoxLayout;
    right->addLayout(form);
    right->addStretch();
    right->addLayout(buttons);
    auto *body = new QHBoxLayout;
    body->addWidget(m_calendar);
    body->addLayout(right, 1);
    auto *layout = new QVBoxLayout(m_entry);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_entryTitle);
    layout->addLayout(body);
    return m_entry;
}

// Remembers the description when the box loses focus, before the box itself handles the event. The
// event is then passed on, not swallowed, so the box still does its own focus work.
bool AccountsTab::eventFilter(QObject *watched, QEvent *event)
{
    // Focus that goes to the box's own list or to another window has not left the box.
    if (watched == m_description && event->type() == QEvent::FocusOut) {
        // The cast depends on the type test above: a FocusOut event is a QFocusEvent.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            DBEditAccAddTransExit();
    }
    return QWidget::eventFilter(watched, event);
}

// Expects a month from 1 to 12. This moves the pickers alone; m_year and m_month, and with them an
// open sheet, keep their month until the accounts are viewed.
void AccountsTab::chooseMonth(int year, int month)
{
    m_yearSpin->setValue(year);
    m_monthPicker->setCurrentIndex(month - 1);
}

// Uses the month being viewed, not the pickers, so m_month must have been set first.
QString AccountsTab::monthTitle() const
{
    return monthName(m_month) + u' ' + QString::number(m_year);
}

void AccountsTab::showSelection()
{
    m_entry->hide();
    m_sheet->hide();
    m_selection->show();
    m_monthPicker->setFocus();
}

// Fixes the month that the sheet, the entry panel and a stock sale work on, then opens the sheet.
// The pickers are not read again for these until the next view.
void AccountsTab::btnSetUpAccountsClick()
{
    // The index is -1 when nothing is chosen, which would otherwise give month 0.
    if (m_monthPicker->currentIndex() < 0) {
        showError(QStringLiteral("No month selected... Unable to continue! [TL:L2989]"));
        return;
    }
    m_year = m_yearSpin->value();
    m_month = m_monthPicker->currentIndex() + 1;
    const QDate first(m_year, m_month, 1);
    // The last day is found by going to the first of the next month and one day back, which
    // handles month lengths and leap years: 1 February 2024 gives 1 March, then 29 February.
    m_calendar->setDateRange(first, first.addMonths(1).addDays(-1));
    // Entries start from the first of the month. NEW leaves the selected day alone, so a later
    // entry opens on the day last picked.
    m_calendar->setSelectedDate(first);
    showSheet();
}

// Needs m_year and m_month to be set. A failed read is reported and the balance is still worked
// out, as it comes from a read of its own.
void AccountsTab::showSheet()
{
    m_header->setText(QStringLiteral("Accounts Details for ") + monthTitle());
    m_selection->hide();
    m_entry->hide();
    m_sheet->show();
    showBrowsing();
    if (const Result<> read = m_model.setSelect(monthRows(m_year, m_month)); !read)
        showFailure(read.failure());
    // Must follow setSelect, because it counts the model's new rows to enable the buttons and to
    // place the current row.
    ShowAccountTotal();
}

// The balance of the month, exact to the ten-thousandth; red when the month is in debt.
void AccountsTab::ShowAccountTotal()
{
    // Without rows there is nothing to delete or edit, so both buttons are off.
    const bool hasRows = m_model.rowCount() > 0;
    m_delete->setEnabled(hasRows);
    m_edit->setEnabled(hasRows);
    // The balance is asked for by month instead of being added up from the grid's rows.
    const Result<Money> read = monthBalance(m_year, m_month);
    if (!read)
        showFailure(read.failure());
    const Money balance = read ? *read : Money();
    m_total->setText(formatCurrency(balance));
    // Zero is not negative, so an empty or even month shows in teal.
    colour(m_total, balance.isNegative() ? red : teal);
    if (hasRows && !m_current.last())
        showError(QStringLiteral("Unable to move to first record [TL:L3188]"));
}

// Undoes openEntry: the panel closes, the buttons return and the grid browses again. Nothing is
// read or stored, which is why Cancel needs no more than this.
void AccountsTab::showBrowsing()
{
    m_entry->hide();
    m_controls->show();
    refeditor::showGridBrowsing(m_grid, true);
}

// Sets up the month in the pickers, not m_year and m_month, because this button is on the
// selection panel and no sheet need have been opened. The sheet is not opened afterwards either.
void AccountsTab::btnAccountSetupClick()
{
    if (!askYesNo(QStringLiteral("Are you sure you want to set up the monthly accounts?")))
        return;
    if (m_monthPicker->currentIndex() < 0) {
        showError(QStringLiteral("No month selected... Unable to continue! [TL:L3147]"));
        return;
    }
    const int year = m_yearSpin->value();
    const int month = m_monthPicker->currentIndex() + 1;
    const Result<MonthSetupOutcome> setup = setUpMonth(year, month);
    // A failure here means there is no outcome to look at, so the list of failed rows below must
    // not be reached.
    if (!setup) {
        showFailure(setup.failure());
        m_monthPicker->setFocus();
        return;
    }
    // A setup that ran can still have rows that failed. Each is shown by itself, and the closing
    // message comes only when the list is empty.
    for (const QString &failed : setup->failedRows)
        showError(failed);
    if (setup->failedRows.isEmpty())
        showInformation(monthSetupDoneText());
}

void AccountsTab::btnSwitchAccountClick()
{
    showSelection();
}

// Shows the panel without touching the fields, so the caller fills them first. With the buttons
// hidden, NEW, DELETE and BACK cannot be pressed until the entry is saved or cancelled.
void AccountsTab::openEntry(const QString &titleStart, bool adding)
{
    m_entryTitle->setText(titleStart + monthTitle());
    m_save->setVisible(adding);
    m_update->setVisible(!adding);
    refeditor::showGridBrowsing(m_grid, false);
    m_controls->hide();
    m_entry->show();
    m_calendar->setFocus();
}

void AccountsTab::btnAccountNewClick()
{
    // Zero marks a new entry; storeEntry passes it on as the key when adding.
    m_editing = 0;
    m_description->setEditText(QString());
    // A new entry is neither credit nor debit until the user says which, so that a debit
    // whose code was forgotten is refused rather than stored as money coming in.
    m_creditOrDebit->setCurrentIndex(-1);
    m_amount->setAmount(Money());
    openEntry(QStringLiteral("ADDING NON-STOCK RECORD FOR "), true);
}

void AccountsTab::btnAccountEditClick()
{
    // The position is tested first so that row() is not asked for when there is no current row.
    // Rows marked as stock are turned away before any field is filled.
    if (m_current.position() >= 0 && m_current.row().logical(acc::Stock)) {
        showInformation(QStringLiteral(
            "Stock Records cannot be edited! Please delete and re-add if you wish to change the "
            "details. [TL:L4325]"));
        return;
    }
    if (m_current.position() < 0) {
        showWarning(QStringLiteral("There are no records in the Accounts Table for the selected "
                                   "month and year [TL:L4333]"));
        return;
    }
    const Row &row = m_current.row();
    // The key is kept here because storeEntry runs later, when Update is pressed.
    m_editing = row.key();
    m_description->setEditText(row.text(acc::Transaction));
    m_creditOrDebit->setCurrentIndex(
        m_creditOrDebit->findText(row.text(acc::TransType))); // -1 for a code of neither kind
    // A row without an amount opens with an empty box, so it can be told from a stored zero.
    m_amount->setText(row.isNull(acc::MoneyValue) ? QString()
                                                  : amountBoxText(row.money(acc::MoneyValue)));
    // The day is stored as text. Text that is not a number gives 0, and day 0, or 31 in April,
    // makes no valid date; the calendar then keeps the day it already shows. A text of " 7 "
    // selects the seventh.
    const int day = row.text(acc::AccountDay).trimmed().toInt();
    const QDate date(m_year, m_month, day);
    if (date.isValid())
        m_calendar->setSelectedDate(date);
    openEntry(QStringLiteral("EDITING NON-STOCK RECORD FOR "), false);
}

// Checks and stores the panel's fields for both Save and Update.
void AccountsTab::storeEntry(bool adding)
{
    const AccountEntry entry{m_calendar->selectedDate(), m_description->currentText(),
                             m_creditOrDebit->currentText(), m_amount->amount()};
    const EntryStore store = adding ? EntryStore::Save : EntryStore::Update;
    // An invalid entry leaves the panel open with what was typed, so it can be corrected. The
    // message depends on the button used as well as on the number of invalid fields.
    if (const int invalid = countInvalidEntry(entry); invalid > 0) {
        showError(invalidEntryText(invalid, store));
        return;
    }
    // Key 0 stands for a new row; otherwise the row chosen in btnAccountEditClick is changed.
    const Result<qint32> stored = storeManualEntry(adding ? 0 : m_editing, entry);
    if (!stored)
        showFailure(stored.failure());
    // Reached after a failed store too, once its message was shown, so the panel closes and the
    // sheet shows what the table really holds.
    showSheet();
}

void AccountsTab::btnAddAccountClick()
{
    storeEntry(true);
}

void AccountsTab::btnUpdateAccountClick()
{
    storeEntry(false);
}

// The typed values stay in the hidden fields; NEW and EDIT overwrite them before the panel is
// shown again.
void AccountsTab::btnCancelAccountClick()
{
    showBrowsing();
}

// Remembers the description for the account texts' list (field 1).
void AccountsTab::DBEditAccAddTransExit()
{
    const QString text = m_description->currentText();
    const members::Remembering remembering =
        members::rememberText(members::RememberedField::AccountText, text);
    // The failure keeps its cause and gets a message that depends on whether the text already had
    // rows.
    if (!remembering.result) {
        showFailure(remembering.result.failure().withMessage(
            remembering.rowsExisted
                ? QStringLiteral("Unable to UPDATE autocomplete info [TL:L9336]")
                : QStringLiteral("Unable to UPDATE autocomplete info [TL:L9352]")));
        return;
    }
    // The list is extended when the text was stored and is more than blanks, so it offers the new
    // text without being read again.
    if (remembering.stored && !trimText(text).isEmpty()) {
        // Keeps the box from sending signals while its list and text are changed by code. The text
        // is set again because adding the first item to an empty combo box makes it current.
        const QSignalBlocker blocker(m_description);
        m_description->addItem(text);
        m_description->setEditText(text);
    }
}

// Deletes in up to two passes, the second one when the user agrees to go on without the item.
void AccountsTab::btnAccountDeleteClick()
{
    if (m_current.position() < 0) {
        showError(QStringLiteral("There are no valid Account Records to delete. [TL:L3536]"));
        return;
    }
    if (!askYesNo(QStringLiteral("Delete the current record from the Accounts Database?")))
        return;
    // The key is taken once, so both passes work on the same row even if the current row should
    // change between them.
    const qint32 key = m_current.row().key();
    // This pass asks to be told when the row's item is gone. Answering No then leaves at once,
    // with the sheet as it was; Yes repeats the call with DeleteAnyway.
    Result<AccountDeletion> deletion = deleteAccountRow(key, WhenItemGone::Ask);
    if (deletion && deletion->done == DeletionDone::ItemGone) {
        if (!askYesNo(itemGoneQuestion()))
            return;
        deletion = deleteAccountRow(key, WhenItemGone::DeleteAnyway);
    }
    // A deletion that went through can still carry notes, and they are shown one after another.
    // The sheet is read again in either case.
    if (!deletion)
        showFailure(deletion.failure());
    else
        for (const QString &note : deletion->notes)
            showError(note);
    showSheet();
}

// Checks for stock first, so a sale with nothing to sell never leaves this tab. A failed check is
// reported as a failure, not as empty stock.
void AccountsTab::btnAccountSellStockClick()
{
    const Result<bool> inStock = anyItemInStock();
    if (!inStock) {
        showFailure(inStock.failure());
        return;
    }
    if (!*inStock) {
        showError(QStringLiteral("No Stock Records available with non-zero total"));
        return;
    }
    // Sends the month of the sheet, not of the pickers. AccountsPage starts the sale with it and
    // swaps the tabs.
    Q_EMIT sellStockRequested(m_year, m_month);
}

} // namespace tolvane::office
