/*
 * Leads through a stock sale in five stages: day, item, count, invoice and confirmation. The state
 * lives in the session m_sale, not in the widgets: slots hand over what the user entered, and
 * showSale() then redraws the stages and the summary from the session. start() must run before the
 * stage buttons are used, since their slots reach into the session without checking for one.
 * Cancelling or a written sale ends the session and emits finished, with true for a sale that was
 * written.
 */
#include "office/ui/StockSalePage.h"

#include "office/core/StockCounts.h"
#include "platform/core/Formats.h"
#include "platform/core/Messages.h"
#include "platform/ui/Picker.h"
#include "refeditor/ui/EditorWidgets.h"
#include "storage/core/Fields.h"

#include <QButtonGroup>
#include <QCalendarWidget>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace tolvane::office {

namespace st = fields::stock;

namespace {

QString stageName(int stage, const char *part)
{
    // Stage 3 with "Next" gives btnStage3Next.
    return QStringLiteral("btnStage%1%2").arg(stage).arg(QLatin1StringView(part));
}

QLabel *boldLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

StockSalePage::StockSalePage(QWidget *parent)
    : QWidget(parent),
      m_stock(Table(tables::stock), {{st::StockDescription, QStringLiteral("Description")},
                                     {st::Netcost, QStringLiteral("Cost")},
                                     {st::Total, QStringLiteral("Total")}})
{
    setObjectName(QStringLiteral("tsSellingStock"));
    m_title = boldLabel(QString(), this);
    m_title->setObjectName(QStringLiteral("lblStockSaleTitle"));
    // Created before the stages because makeStage() uses it as their parent. The order of the
    // addWidget() calls is the stage order: showSale() shows stage n at index n - 1.
    m_stages = new QStackedWidget(this);
    m_stages->addWidget(makeDayStage());
    m_stages->addWidget(makeItemStage());
    m_stages->addWidget(makeCountStage());
    m_stages->addWidget(makeInvoiceStage());
    m_stages->addWidget(makeConfirmStage());
    auto *body = new QHBoxLayout;
    body->addWidget(m_stages, 3);
    body->addWidget(makeSummary(), 2);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(
        refeditor::makeTitle(QStringLiteral("ADDING STOCK AND INVOICE RECORD"), this));
    layout->addWidget(m_title);
    layout->addLayout(body, 1);
}

// A stage: its title, what it asks, and PREVIOUS (after the first), NEXT or "&Add", and the
// cancel button that leaves the wizard.
QWidget *StockSalePage::makeStage(int stage, const QString &title, QWidget *body,
                                  QWidget *extraButton)
{
    auto *panel = new QGroupBox(title, m_stages);
    panel->setObjectName(QStringLiteral("pnlStage%1").arg(stage));
    // The body and the button arrive without an owner; from here on the panel deletes them.
    body->setParent(panel);
    auto *buttons = new QHBoxLayout;
    if (stage > 1) {
        QPushButton *previous =
            refeditor::makeButton(stageName(stage, "Previous"), QStringLiteral("PREVIOUS"), panel);
        connect(previous, &QPushButton::clicked, this, &StockSalePage::previousClick);
        buttons->addWidget(previous);
    }
    extraButton->setParent(panel);
    buttons->addWidget(extraButton);
    buttons->addStretch();
    QPushButton *cancel =
        refeditor::makeButton(stageName(stage, "Cancel"), QStringLiteral("CANCEL"), panel);
    connect(cancel, &QPushButton::clicked, this, &StockSalePage::cancelClick);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(panel);
    layout->addWidget(body, 1);
    layout->addLayout(buttons);
    return panel;
}

QWidget *StockSalePage::makeDayStage()
{
    m_calendar = new QCalendarWidget;
    m_calendar->setObjectName(QStringLiteral("CalendarStock"));
    m_calendar->setFirstDayOfWeek(Qt::Sunday);
    // The month is fixed by start(), which limits the calendar to it, so there is nowhere to
    // navigate to.
    m_calendar->setNavigationBarVisible(false);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_calendar->setMaximumSize(420, 260);
    auto *body = new QWidget;
    m_calendar->setParent(body);
    auto *layout = new QVBoxLayout(body);
    layout->addWidget(m_calendar);
    layout->addStretch();
    QPushButton *next =
        refeditor::makeButton(stageName(1, "Next"), QStringLiteral("NEXT"), nullptr);
    connect(next, &QPushButton::clicked, this, &StockSalePage::btnStage1NextClick);
    return makeStage(1, QStringLiteral("STAGE 1: SELECT SALE DAY"), body, next);
}

QWidget *StockSalePage::makeItemStage()
{
    m_stockGrid = refeditor::makeGrid(QStringLiteral("DBGridStockAvailable"), m_stock, nullptr);
    // A double click is what chooses the item. Merely selecting a line tells the session nothing,
    // and NEXT does not read the grid.
    connect(m_stockGrid, &QTableView::doubleClicked, this,
            &StockSalePage::DBGridStockAvailableDblClick);
    QPushButton *next =
        refeditor::makeButton(stageName(2, "Next"), QStringLiteral("NEXT"), nullptr);
    connect(next, &QPushButton::clicked, this, &StockSalePage::btnStage2NextClick);
    return makeStage(2, QStringLiteral("STAGE 2: SELECT THE ITEM"), m_stockGrid, next);
}

QWidget *StockSalePage::makeCountStage()
{
    auto *body = new QWidget;
    // No range is set here because it depends on the chosen item's stock; showSale() sets it each
    // time.
    m_count = new QSpinBox(body);
    m_count->setObjectName(QStringLiteral("UpDownStock"));
    m_available = new QLineEdit(body);
    m_available->setObjectName(QStringLiteral("EditStockAvailable"));
    m_available->setReadOnly(true);
    m_count->setMinimumWidth(80);
    m_available->setMaximumWidth(200);
    auto *row = new QHBoxLayout;
    row->addWidget(m_count);
    row->addWidget(m_available);
    row->addStretch();
    auto *layout = new QVBoxLayout(body);
    layout->addLayout(row);
    layout->addStretch();
    QPushButton *next =
        refeditor::makeButton(stageName(3, "Next"), QStringLiteral("NEXT"), nullptr);
    connect(next, &QPushButton::clicked, this, &StockSalePage::btnStage3NextClick);
    return makeStage(3, QStringLiteral("STAGE 3: HOW MANY ITEMS"), body, next);
}

QWidget *StockSalePage::makeInvoiceStage()
{
    auto *body = new QWidget;
    auto *choices = new QGroupBox(body);
    choices->setObjectName(QStringLiteral("RadioGroupInvoiceYesNo"));
    m_invoiceChoice = new QButtonGroup(body);
    auto *choiceLayout = new QVBoxLayout(choices);
    const QStringList texts{QStringLiteral("YES, SELECT CLUB FROM LIST"),
                            QStringLiteral("YES, NOT LISTED"), QStringLiteral("NO INVOICE")};
    for (int choice = 0; choice < texts.size(); ++choice) {
        auto *button = new QRadioButton(texts[choice], choices);
        button->setObjectName(QStringLiteral("RadioInvoice%1").arg(choice));
        // The button's id is its place in the list and is cast to and from InvoiceChoice
        // elsewhere, so the texts must stay in the order of that enum's values.
        m_invoiceChoice->addButton(button, choice);
        choiceLayout->addWidget(button);
    }
    // idClicked comes from clicks and not from setChecked(), so showSale() can check a button
    // without calling the slot again.
    connect(m_invoiceChoice, &QButtonGroup::idClicked, this,
            &StockSalePage::RadioGroupInvoiceYesNoClick);
    m_groupPicker = refeditor::makePicker(QStringLiteral("ComboBoxInvoiceClub"), body);
    m_address = new QWidget(body);
    QFormLayout *lines = refeditor::makeForm();
    m_address->setLayout(lines);
    const Field fields[AddressLines] = {fields::invoices::Person1, fields::invoices::Person2,
                                        fields::invoices::Person3, fields::invoices::Person4,
                                        fields::invoices::Person5, fields::invoices::Person6};
    for (int line = 0; line < AddressLines; ++line) {
        m_lines[std::size_t(line)] = refeditor::makeFieldBox(
            QStringLiteral("EditInvoiceLine%1").arg(line + 1), fields[line], m_address);
        lines->addRow(QStringLiteral("Line %1:").arg(line + 1), m_lines[std::size_t(line)]);
    }
    auto *layout = new QVBoxLayout(body);
    layout->addWidget(choices);
    layout->addWidget(m_groupPicker, 0, Qt::AlignLeft);
    layout->addWidget(m_address);
    layout->addStretch();
    QPushButton *next =
        refeditor::makeButton(stageName(4, "Next"), QStringLiteral("NEXT"), nullptr);
    connect(next, &QPushButton::clicked, this, &StockSalePage::btnStage4NextClick);
    return makeStage(4, QStringLiteral("STAGE 4: CREATE AN  INVOICE?"), body, next);
}

QWidget *StockSalePage::makeConfirmStage()
{
    auto *body = new QWidget;
    auto *layout = new QVBoxLayout(body);
    layout->addStretch();
    layout->addWidget(boldLabel(QStringLiteral("CLICK ADD BUTTON"), body), 0, Qt::AlignCenter);
    layout->addStretch();
    // Takes the place NEXT has in the other stages; this button writes the sale.
    QPushButton *add =
        refeditor::makeButton(QStringLiteral("btnAddStockAdd"), QStringLiteral("&Add"), nullptr);
    add->setToolTip(QStringLiteral("save the stock sale"));
    connect(add, &QPushButton::clicked, this, &StockSalePage::btnAddStockAddClick);
    return makeStage(5, QStringLiteral("STAGE 5: CONFIRM SALE"), body, add);
}

QWidget *StockSalePage::makeSummary()
{
    auto *summary = new QGroupBox(QStringLiteral("STOCK SALE SUMMARY"), this);
    summary->setObjectName(QStringLiteral("pnlStockSaleSummary"));
    const auto value = [summary](const char *name) {
        // Empty at first; showSale() fills these labels from the session's summary.
        QLabel *label = boldLabel(QString(), summary);
        label->setObjectName(QLatin1StringView(name));
        return label;
    };
    m_dateOfSale = value("lblSummaryDate");
    m_itemDescription = value("lblSummaryItem");
    m_numberOfItems = value("lblSummaryNumber");
    m_invoice = value("lblSummaryInvoice");
    m_toWhom = value("lblSummaryToWhom");
    auto *form = new QFormLayout(summary);
    form->addRow(QStringLiteral("Date of Sale:"), m_dateOfSale);
    form->addRow(QStringLiteral("Item Description:"), m_itemDescription);
    form->addRow(QStringLiteral("Number of Items:"), m_numberOfItems);
    form->addRow(QStringLiteral("Invoice?"), m_invoice);
    form->addRow(QStringLiteral("If Yes, to whom:"), m_toWhom);
    return summary;
}

void StockSalePage::start(int year, int month)
{
    // Replaces any session still there, so nothing of an earlier sale is carried over.
    m_sale.emplace(year, month);
    m_title->setText(QStringLiteral("ADDING STOCK RECORD FOR ") + monthName(month) + u' ' +
                     QString::number(year));
    const QDate first(year, month, 1);
    {
        const QSignalBlocker blocker(m_calendar);
        // The last day is found by going one month on and one day back: 1 February 2024 becomes 1
        // March, then 29 February. The range is set before the day is selected, because a day
        // outside the previous range could not be selected.
        m_calendar->setDateRange(first, first.addMonths(1).addDays(-1));
        m_calendar->setSelectedDate(first);
    }
    if (const Result<> read = m_stock.setSelect(itemsInStock()); !read)
        showFailure(read.failure());
    // The address lines are kept by the widgets until stage 4 hands them over, so a new session
    // alone would not empty them.
    for (QLineEdit *line : m_lines)
        line->clear();
    // A single group stays chosen; otherwise the picker opens on its prompt.
    if (m_groupPicker->isEnabled() && m_groupPicker->count() > 0)
        m_groupPicker->setCurrentIndex(0);
    showSale();
}

// The widgets as the session stands.
void StockSalePage::showSale()
{
    const StockSale &sale = *m_sale;
    m_stages->setCurrentIndex(int(sale.stage()) - 1);
    {
        const QSignalBlocker blocker(m_count);
        // The range goes first because the spin box forces its value into it: with an old limit of
        // 3, a count of 5 would be cut to 3. The blocker keeps these steps from being signalled as
        // changes by the user.
        m_count->setRange(0, sale.highestCount());
        m_count->setValue(sale.count());
    }
    m_available->setText(sale.availableText());
    m_invoiceChoice->button(int(sale.invoiceChoice()))->setChecked(true);
    // At most one of the two is visible; with no invoice both are hidden.
    m_groupPicker->setVisible(sale.invoiceChoice() == InvoiceChoice::Group);
    m_address->setVisible(sale.invoiceChoice() == InvoiceChoice::Typed);
    const SaleSummary &summary = sale.summary();
    m_dateOfSale->setText(summary.dateOfSale);
    m_itemDescription->setText(summary.itemDescription);
    m_numberOfItems->setText(summary.numberOfItems);
    m_invoice->setText(summary.invoice);
    m_toWhom->setText(summary.toWhom);
}

// Another program sold the item meanwhile: the count stage again, with the list and the count
// as they are now.
void StockSalePage::showStockLeft()
{
    // Reads the item without checking that there is one: the single caller is the Add button,
    // after a write was refused with a warning. If this read fails, the wizard stays where it is.
    const Result<qint32> left = stockTotal(m_sale->item()->unique);
    if (!left) {
        showFailure(left.failure());
        return;
    }
    m_sale->showStockLeft(*left);
    // The grid is read again too, as its totals date from start() or an earlier refusal.
    if (const Result<> read = m_stock.setSelect(itemsInStock()); !read)
        showFailure(read.failure());
    showSale();
}

// Asks the session to move on and redraws whether or not it agreed, so the widgets match the
// session after a refusal as well. Callers hand over their stage's input first, because that is
// what the session judges.
void StockSalePage::next()
{
    if (const Result<> moved = m_sale->next(); !moved)
        showFailure(moved.failure());
    showSale();
}

void StockSalePage::btnStage1NextClick()
{
    m_sale->setDay(m_calendar->selectedDate());
    next();
}

void StockSalePage::DBGridStockAvailableDblClick()
{
    // The row is -1 when the grid has no current line.
    const int position = m_stockGrid->currentIndex().row();
    if (position < 0)
        return;
    const Row &item = m_stock.row(position);
    // The session gets its own set of values: key, description, number in stock, price and VAT
    // rate. It doesn't depend on the grid's row, which is replaced when the list is read again.
    m_sale->chooseItem({item.key(), item.text(st::StockDescription), item.integer(st::Total),
                        item.money(st::Netcost), item.number(st::VATrate)});
    // Redraws without calling next(), which brings the item into the summary and its stock into
    // the count's range.
    showSale();
}

void StockSalePage::btnStage2NextClick()
{
    next();
}

void StockSalePage::btnStage3NextClick()
{
    // The count reaches the session here and not while it is being changed, so the summary follows
    // on NEXT.
    m_sale->setCount(m_count->value());
    next();
}

void StockSalePage::RadioGroupInvoiceYesNoClick()
{
    m_sale->chooseInvoice(InvoiceChoice(m_invoiceChoice->checkedId()));
    // Makes the address lines visible before the first of them is given the focus.
    showSale();
    if (m_sale->invoiceChoice() == InvoiceChoice::Typed)
        m_lines[0]->setFocus();
}

void StockSalePage::btnStage4NextClick()
{
    // The group and the lines are handed over whatever the invoice choice is, hidden ones
    // included. The choice itself went to the session when its button was clicked.
    m_sale->chooseGroup(pickerKey(*m_groupPicker), m_groupPicker->currentText());
    for (int line = 0; line < AddressLines; ++line)
        m_sale->setAddressLine(line, m_lines[std::size_t(line)]->text());
    next();
}

void StockSalePage::previousClick()
{
    // Input on the stage being left is not handed over, and showSale() sets the count back to the
    // session's. Address lines stay as typed, since showSale() doesn't touch their text.
    m_sale->previous();
    showSale();
}

void StockSalePage::cancelClick()
{
    // The session is gone after this, so start() has to run before the wizard is used again.
    m_sale.reset();
    Q_EMIT finished(false);
}

void StockSalePage::btnAddStockAddClick()
{
    const Result<StockSaleWritten> written = addStockSale(*m_sale);
    // A failed write keeps the session, so nothing entered is lost. A warning leads back through
    // showStockLeft(); with other failures the confirm stage stays and Add can be pressed again.
    if (!written) {
        showFailure(written.failure());
        if (written.failure().kind() == MessageKind::Warning)
            showStockLeft();
        return;
    }
    // Ended before the signal goes out, so a receiver that calls start() at once keeps its new
    // session.
    m_sale.reset();
    Q_EMIT finished(true);
}

} // namespace tolvane::office
