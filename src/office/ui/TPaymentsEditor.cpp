/*
 * Puts two payment pages, weekly and monthly, into one tab widget. Both work on the same payments
 * table and differ in the kind they select, in their names and texts, and in the monthly page's
 * extra method picker. A page is read again whenever its tab comes to the front, through
 * PageControl4Change, and showWeekly does this on request. A close request from either page is
 * passed on as the editor's own.
 */
#include "office/ui/TPaymentsEditor.h"

#include "office/ui/PaymentKindPage.h"
#include "platform/core/Messages.h"
#include "storage/core/Fields.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace tolvane::office {

namespace {

using Settings = refeditor::ReferenceEditorSettings;

// The two kinds share their buttons' texts and their delete question.
const QString deleteQuestion =
    QStringLiteral("Are you sure you want to delete the highlighted record?");

// paymentsOfKind(Weekly) is what keeps this list apart from the monthly one, since the table is
// the same. A change to the table's fields therefore concerns both pages. There is no move button
// and there are no move texts, so payments are not rearranged here.
Settings weeklySettings()
{
    return {
        .name = QStringLiteral("tsPayWeek"),
        .title = QStringLiteral("PAYMENTS EDITOR (WEEKLY)"),
        .table = tables::payments,
        .columns = {},
        .order = paymentsOfKind(PaymentKind::Weekly),
        .grid = QStringLiteral("DBGridPaymentEditor"),
        .navigator = QStringLiteral("DBNavigatorPaymentEditor"),
        .buttons = {.add = QStringLiteral("btnPaymentEditorAdd"),
                    .remove = QStringLiteral("btnPaymentEditorDelete"),
                    .edit = QStringLiteral("btnPaymentEditorEdit"),
                    .move = {},
                    .close = QStringLiteral("btnEditPaymentDisable")},
        .entry = {.panel = QStringLiteral("PanelPaymentEditor"),
                  .heading = QStringLiteral("lblPaymentEditor"),
                  .update = QStringLiteral("btnPaymentEditorOKUpdate"),
                  .save = QStringLiteral("btnPaymentEditorOKAdd"),
                  .cancel = QStringLiteral("btnPaymentEditorCancel"),
                  .addingTitle = QStringLiteral("ADDING WEEKLY PAYMENTS RECORD"),
                  .editingTitle = QStringLiteral("EDITING WEEKLY PAYMENTS RECORD"),
                  .noRowToEdit =
                      QStringLiteral("No valid Payment Records are available to edit. [TL:L6212]"),
                  .saveTag = QStringLiteral("[TL:L6282]"),
                  .updateTag = QStringLiteral("[TL:L6353]")},
        .remove = {.noRow = QStringLiteral("There are no Payment Records to DELETE. [TL:L6191]"),
                   .question = deleteQuestion},
        .move = {}};
}

// Mirrors weeklySettings() with the monthly kind and its own object names. Both lists can exist at
// once under the same editor, so a name copied from the weekly page would make a lookup by object
// name ambiguous.
Settings monthlySettings()
{
    return {.name = QStringLiteral("tsPayMonth"),
            .title = QStringLiteral("PAYMENTS EDITOR (MONTHLY)"),
            .table = tables::payments,
            .columns = {},
            .order = paymentsOfKind(PaymentKind::Monthly),
            .grid = QStringLiteral("DBGridPayMonth"),
            .navigator = QStringLiteral("DBNavigatorPayMonth"),
            .buttons = {.add = QStringLiteral("btnPayMonthAdd"),
                        .remove = QStringLiteral("btnPayMonthDel"),
                        .edit = QStringLiteral("btnPayMonthEdit"),
                        .move = {},
                        .close = QStringLiteral("btnEditPayMonthDisable")},
            .entry = {.panel = QStringLiteral("PanelPayMonth"),
                      .heading = QStringLiteral("lblPayMonth"),
                      .update = QStringLiteral("btnPayMonthUpdate"),
                      .save = QStringLiteral("btnPayMonthSave"),
                      .cancel = QStringLiteral("btnPayMonthCancel"),
                      .addingTitle = QStringLiteral("ADDING MONTHLY PAYMENTS RECORD"),
                      .editingTitle = QStringLiteral("EDITING MONTHLY PAYMENTS RECORD"),
                      .noRowToEdit = QStringLiteral(
                          "No valid Monthly Payment Records are available to edit. [TL:L6674]"),
                      .saveTag = QStringLiteral("[TL:L7015]"),
                      .updateTag = QStringLiteral("[TL:L7093]")},
            .remove = {.noRow = QStringLiteral(
                           "There are no Monthly Payment Records to DELETE. [TL:L6653]"),
                       .question = deleteQuestion},
            .move = {}};
}

} // namespace

TPaymentsEditor::TPaymentsEditor(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TPaymentsEditor"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("PageControl4"));
    // The kind is given twice, once to the page and once inside the settings as the selection, and
    // the two must agree. The method name is left empty here, while the monthly page names a
    // picker for it.
    m_weekly = new PaymentKindPage(PaymentKind::Weekly, weeklySettings(),
                                   {.description = QStringLiteral("DBEditPaymentDescription"),
                                    .amount = QStringLiteral("DBEditPaymentValue"),
                                    .dayLabel = QStringLiteral("Weekday:"),
                                    .day = QStringLiteral("ComboBoxPaymentEditorDOW"),
                                    .creditOrDebit = QStringLiteral("ComboBoxPaymentEditorCorD"),
                                    .method = {}},
                                   m_tabs);
    // Unlike the weekly page this one asks for a day number, with 1 to 28 in its label, days that
    // every month has, and it names a method picker.
    m_monthly = new PaymentKindPage(PaymentKind::Monthly, monthlySettings(),
                                    {.description = QStringLiteral("DBEditPayMonthDescription"),
                                     .amount = QStringLiteral("DBEditPayMonthValue"),
                                     .dayLabel = QStringLiteral("Day (1-28 only):"),
                                     .day = QStringLiteral("cbPayMonthDoW"),
                                     .creditOrDebit = QStringLiteral("cbPayMonthCorD"),
                                     .method = QStringLiteral("cbPayType")},
                                    m_tabs);
    // addTab returns the index of the new tab, which setTabToolTip needs, so the two calls are
    // nested. Weekly is added first and is therefore the tab in front at the start.
    m_tabs->setTabToolTip(m_tabs->addTab(m_weekly, QStringLiteral("Weekly")),
                          QStringLiteral("set up weekly payments"));
    m_tabs->setTabToolTip(m_tabs->addTab(m_monthly, QStringLiteral("Monthly")),
                          QStringLiteral("set up monthly payments"));
    layout->addWidget(m_tabs);
    // Connected only after both tabs are in place. Adding the first tab to an empty tab widget
    // changes the current index from -1 to 0 and emits currentChanged, which would otherwise
    // refresh the weekly page during construction.
    connect(m_tabs, &QTabWidget::currentChanged, this, &TPaymentsEditor::PageControl4Change);
    connect(m_weekly, &PaymentKindPage::closeRequested, this, &TPaymentsEditor::closeRequested);
    connect(m_monthly, &PaymentKindPage::closeRequested, this, &TPaymentsEditor::closeRequested);
}

// Brings the weekly page to the front and returns the result of reading it, leaving it to the
// caller to report a failure.
Result<> TPaymentsEditor::showWeekly()
{
    m_tabs->setCurrentWidget(m_weekly);
    // Needed even though a tab change refreshes by itself: if Weekly is already in front,
    // setCurrentWidget emits nothing and the list would stay as it was. Coming from Monthly, the
    // page is refreshed by the signal first and then here.
    return m_weekly->refresh();
}

void TPaymentsEditor::PageControl4Change(int index)
{
    // With no tab selected the index is -1 and widget() returns null; the cast passes null
    // through, and the slot ends without reading anything.
    auto *page = qobject_cast<PaymentKindPage *>(m_tabs->widget(index));
    if (!page)
        return;
    // A slot has no caller to return a failure to, so it is shown here, unlike in showWeekly.
    if (const Result<> read = page->refresh(); !read)
        showFailure(read.failure());
}

} // namespace tolvane::office
