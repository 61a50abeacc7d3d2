#include "office/ui/TPaymentsEditor.h"

#include "office/ui/PaymentKindPage.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace tolvane::office {

namespace {

PaymentKindPage::Texts weeklyTexts()
{
    return {
        .title = QStringLiteral("PAYMENTS EDITOR (WEEKLY)"),
        .grid = QStringLiteral("DBGridPaymentEditor"),
        .navigator = QStringLiteral("DBNavigatorPaymentEditor"),
        .add = QStringLiteral("btnPaymentEditorAdd"),
        .remove = QStringLiteral("btnPaymentEditorDelete"),
        .edit = QStringLiteral("btnPaymentEditorEdit"),
        .close = QStringLiteral("btnEditPaymentDisable"),
        .panel = QStringLiteral("PanelPaymentEditor"),
        .panelTitle = QStringLiteral("lblPaymentEditor"),
        .description = QStringLiteral("DBEditPaymentDescription"),
        .amount = QStringLiteral("DBEditPaymentValue"),
        .dayLabel = QStringLiteral("Weekday:"),
        .day = QStringLiteral("ComboBoxPaymentEditorDOW"),
        .creditOrDebit = QStringLiteral("ComboBoxPaymentEditorCorD"),
        .method = {},
        .update = QStringLiteral("btnPaymentEditorOKUpdate"),
        .save = QStringLiteral("btnPaymentEditorOKAdd"),
        .cancel = QStringLiteral("btnPaymentEditorCancel"),
        .addingTitle = QStringLiteral("ADDING WEEKLY PAYMENTS RECORD"),
        .editingTitle = QStringLiteral("EDITING WEEKLY PAYMENTS RECORD"),
        .noRowToEdit = QStringLiteral("No valid Payment Records are available to edit. [TL:L6212]"),
        .noRowToDelete = QStringLiteral("There are no Payment Records to DELETE. [TL:L6191]"),
        .deleteFailed = QStringLiteral("Unable to DELETE Payment Record. [TL:L6200]"),
        .saveTag = QStringLiteral("[TL:L6282]"),
        .updateTag = QStringLiteral("[TL:L6353]"),
        .saveFailed = QStringLiteral("Unable to INSERT new record in Payments Table [TL:L6300]"),
        .updateFailed = QStringLiteral("Unable to UPDATE Payments Table [TL:L6371]"),
    };
}

PaymentKindPage::Texts monthlyTexts()
{
    return {
        .title = QStringLiteral("PAYMENTS EDITOR (MONTHLY)"),
        .grid = QStringLiteral("DBGridPayMonth"),
        .navigator = QStringLiteral("DBNavigatorPayMonth"),
        .add = QStringLiteral("btnPayMonthAdd"),
        .remove = QStringLiteral("btnPayMonthDel"),
        .edit = QStringLiteral("btnPayMonthEdit"),
        .close = QStringLiteral("btnEditPayMonthDisable"),
        .panel = QStringLiteral("PanelPayMonth"),
        .panelTitle = QStringLiteral("lblPayMonth"),
        .description = QStringLiteral("DBEditPayMonthDescription"),
        .amount = QStringLiteral("DBEditPayMonthValue"),
        .dayLabel = QStringLiteral("Day (1-28 only):"),
        .day = QStringLiteral("cbPayMonthDoW"),
        .creditOrDebit = QStringLiteral("cbPayMonthCorD"),
        .method = QStringLiteral("cbPayType"),
        .update = QStringLiteral("btnPayMonthUpdate"),
        .save = QStringLiteral("btnPayMonthSave"),
        .cancel = QStringLiteral("btnPayMonthCancel"),
        .addingTitle = QStringLiteral("ADDING MONTHLY PAYMENTS RECORD"),
        .editingTitle = QStringLiteral("EDITING MONTHLY PAYMENTS RECORD"),
        .noRowToEdit =
            QStringLiteral("No valid Monthly Payment Records are available to edit. [TL:L6674]"),
        .noRowToDelete =
            QStringLiteral("There are no Monthly Payment Records to DELETE. [TL:L6653]"),
        .deleteFailed = QStringLiteral("Unable to DELETE Payment Record. [TL:L6662]"),
        .saveTag = QStringLiteral("[TL:L7015]"),
        .updateTag = QStringLiteral("[TL:L7093]"),
        .saveFailed = QStringLiteral("Unable to INSERT new record in Payments Table [TL:L7037]"),
        .updateFailed = QStringLiteral("Unable to UPDATE record in Payments Table [TL:L7115]"),
    };
}

} // namespace

TPaymentsEditor::TPaymentsEditor(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TPaymentsEditor"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("PageControl4"));
    m_weekly = new PaymentKindPage(PaymentKind::Weekly, weeklyTexts(), m_tabs);
    m_weekly->setObjectName(QStringLiteral("tsPayWeek"));
    m_monthly = new PaymentKindPage(PaymentKind::Monthly, monthlyTexts(), m_tabs);
    m_monthly->setObjectName(QStringLiteral("tsPayMonth"));
    m_tabs->setTabToolTip(m_tabs->addTab(m_weekly, QStringLiteral("Weekly")),
                          QStringLiteral("set up weekly payments"));
    m_tabs->setTabToolTip(m_tabs->addTab(m_monthly, QStringLiteral("Monthly")),
                          QStringLiteral("set up monthly payments"));
    layout->addWidget(m_tabs);
    connect(m_tabs, &QTabWidget::currentChanged, this, &TPaymentsEditor::PageControl4Change);
    connect(m_weekly, &PaymentKindPage::closeRequested, this, &TPaymentsEditor::closeRequested);
    connect(m_monthly, &PaymentKindPage::closeRequested, this, &TPaymentsEditor::closeRequested);
}

DbResult TPaymentsEditor::showWeekly()
{
    m_tabs->setCurrentWidget(m_weekly);
    return m_weekly->refresh();
}

void TPaymentsEditor::PageControl4Change(int index)
{
    if (auto *page = qobject_cast<PaymentKindPage *>(m_tabs->widget(index)))
        page->refresh();
}

} // namespace tolvane::office
