/*
 * Puts a stock sale on screen while m_session holds its state. Most user actions call the session
 * and pass the transition it returns to follow, which shows the messages, repaints everything
 * through showSession and emits backToBooking if the session asks for it. The count and the
 * discount amount are written to the session as they change, without a repaint. Since showSession
 * sets the same widgets that report user input, the connections and signal blockers are chosen so
 * that a repaint does not feed back into the session.
 */
#include "cashbox/ui/StockPage.h"

#include "cashbox/ui/DeskWidgets.h"
#include "cashbox/ui/RowGrid.h"
#include "platform/core/Messages.h"
#include "platform/ui/AmountBox.h"
#include "platform/ui/Picker.h"
#include "storage/core/Fields.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace tolvane::cashbox {

namespace {

namespace st = fields::stock;

// The count is only moved by its arrows, never typed.
class CountBox : public QSpinBox
{
public:
    // The inner line edit is a protected member of the spin box, so making it read-only takes a
    // subclass. The range stays at 0 to 0 until showSession sets the maximum from the session.
    explicit CountBox(QWidget *parent) : QSpinBox(parent)
    {
        lineEdit()->setReadOnly(true);
        setRange(0, 0);
    }
};

const QString TotalStyle = QStringLiteral("font-size: 14pt; font-weight: bold; color: teal;");

} // namespace

StockPage::StockPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tsStock"));
    QLabel *title = pageTitle(this, QStringLiteral("SELLING STOCK (CASHBOX)"));
    m_categories = new QComboBox(this);
    m_categories->setObjectName(QStringLiteral("cbStockCode"));
    // The only entry until fillCategories is called, and the selector stays disabled until that
    // call brings in real categories.
    m_categories->addItem(AllStockCategories, 0);
    m_categories->setEnabled(false);
    m_totalPayable = deskLabel(this, "lblStockTotalPayable", QString(), TotalStyle);
    m_itemsSold = deskLabel(this, "lblItemsSold", QStringLiteral("0"), TotalStyle);
    // Room for a day's takings, so that the total never shifts or clips as it grows.
    m_totalPayable->ensurePolished();
    // The style sheet's 14pt bold font takes effect when the label is polished. Measured before
    // that, the width would come from the default font and be too narrow.
    m_totalPayable->setMinimumWidth(
        m_totalPayable->fontMetrics().horizontalAdvance(QStringLiteral("99999.99")));
    m_totalPayable->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    m_chooseStep = step(QStringLiteral("1: ITEM?"));
    m_grid = new RowGrid({{st::Unique, QStringLiteral("Stock #")},
                          {st::StockDescription, QStringLiteral("Description")},
                          {st::Netcost, QStringLiteral("Cost")},
                          {st::Total, QStringLiteral("Total")}},
                         m_chooseStep);
    m_grid->setObjectName(QStringLiteral("DBGridStockAvailable"));
    m_grid->setToolTip(QStringLiteral("double click to select item that has been sold"));
    // RowGrid stretches its last column by default; here showSession stretches the description
    // instead.
    m_grid->horizontalHeader()->setStretchLastSection(false);
    m_barcode = new QLineEdit(m_chooseStep);
    m_barcode->setObjectName(QStringLiteral("edtBarCode"));
    m_barcodeOk = deskButton(m_chooseStep, "btnBarCodeOK", QStringLiteral("&OK"));
    clickOnEnter(m_barcode, m_barcodeOk);
    auto *reader = new QHBoxLayout;
    reader->addWidget(new QLabel(QStringLiteral("Bar Code Reader"), m_chooseStep));
    reader->addWidget(m_barcode);
    reader->addWidget(m_barcodeOk);
    auto *choose = new QVBoxLayout(m_chooseStep);
    choose->addWidget(m_grid);
    choose->addLayout(reader);

    QGroupBox *howMany = step(QStringLiteral("2: HOW MANY?"));
    m_price = deskLabel(howMany, "lblStockCost", QString());
    m_count = new CountBox(howMany);
    m_count->setObjectName(QStringLiteral("seStockCount"));
    m_of = deskLabel(howMany, "lblStockOf", QString());
    auto *countLayout = new QGridLayout(howMany);
    countLayout->addWidget(new QLabel(QStringLiteral("COST PER ITEM"), howMany), 0, 0);
    countLayout->addWidget(m_price, 0, 1);
    countLayout->addWidget(m_count, 1, 0);
    countLayout->addWidget(m_of, 1, 1);

    QGroupBox *discount = step(QStringLiteral("3: DISCOUNT"));
    m_noDiscount = new QRadioButton(QStringLiteral("NO DISCOUNT"), discount);
    m_noDiscount->setObjectName(QStringLiteral("rbNoDiscount"));
    m_discount = new QRadioButton(QStringLiteral("DISCOUNT"), discount);
    m_discount->setObjectName(QStringLiteral("rbDiscount"));
    auto *discountChoice = new QButtonGroup(discount);
    discountChoice->setObjectName(QStringLiteral("rgStockDiscount"));
    discountChoice->addButton(m_noDiscount);
    discountChoice->addButton(m_discount);
    m_discountBox = new AmountBox(QStringLiteral("edtStockDiscount"), discount);
    auto *discountLayout = new QVBoxLayout(discount);
    discountLayout->addWidget(m_noDiscount);
    discountLayout->addWidget(m_discount);
    discountLayout->addWidget(m_discountBox);

    QGroupBox *addStep = step(QStringLiteral("4: CLICK 'ADD'"));
    m_add = deskButton(addStep, "btnStockAdd", QStringLiteral("&Add"));
    m_cancel = deskButton(addStep, "btnAddStockCancel", QStringLiteral("&Cancel"));
    m_order = deskButton(this, "btnNonStock", QStringLiteral("&Order Stock"));
    m_order->setToolTip(QStringLiteral("order non-stock or out of stock items"));
    auto *addLayout = new QVBoxLayout(addStep);
    addLayout->addWidget(m_add);
    addLayout->addWidget(m_cancel);
    // These three steps are enabled together while an item is being entered, and the item step is
    // enabled the rest of the time, so only one side accepts input.
    m_entrySteps = {howMany, discount, addStep};
    m_back = deskButton(this, "btnSellStockClose", QStringLiteral("Go &Back"));

    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("CATEGORY SELECTOR:"), this));
    top->addWidget(m_categories);
    top->addStretch();
    top->addWidget(new QLabel(QStringLiteral("TOTAL PAYABLE"), this));
    top->addWidget(m_totalPayable);
    top->addSpacing(20);
    top->addWidget(new QLabel(QStringLiteral("ITEM(s) SOLD"), this));
    top->addWidget(m_itemsSold);
    auto *entry = new QHBoxLayout;
    for (QGroupBox *box : m_entrySteps)
        entry->addWidget(box, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_back);
    bottom->addStretch();
    bottom->addWidget(m_order);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title, 0, Qt::AlignHCenter);
    layout->addLayout(top);
    layout->addWidget(m_chooseStep, 1);
    layout->addLayout(entry);
    layout->addLayout(bottom);

    connect(m_grid, &QAbstractItemView::doubleClicked, this,
            &StockPage::DBGridStockAvailableDblClick);
    connect(m_barcodeOk, &QPushButton::clicked, this, &StockPage::btnBarCodeOKClick);
    // clicked comes only from the user, not from setChecked, so showSession can set both buttons
    // without calling this slot again.
    connect(m_noDiscount, &QRadioButton::clicked, this, &StockPage::rgStockDiscountClick);
    connect(m_discount, &QRadioButton::clicked, this, &StockPage::rgStockDiscountClick);
    // textEdited is not emitted by setText, so putting the session's text back during a repaint
    // does not count as typing.
    connect(m_discountBox, &QLineEdit::textEdited, this,
            [this] { m_session.setDiscount(m_discountBox->text(), m_discountBox->amount()); });
    // Unlike the signals above, valueChanged also fires for changes made by code, so showSession
    // has to block it.
    connect(m_count, &QSpinBox::valueChanged, this,
            [this](int count) { m_session.setCount(count); });
    connect(m_add, &QPushButton::clicked, this, &StockPage::btnStockAddClick);
    connect(m_cancel, &QPushButton::clicked, this, &StockPage::btnAddStockCancelClick);
    connect(m_back, &QPushButton::clicked, this, &StockPage::btnSellStockCloseClick);
    connect(m_order, &QPushButton::clicked, this, &StockPage::orderRequested);
    connect(m_categories, &QComboBox::activated, this, &StockPage::cbStockCodeChange);
    // Comes last because it touches the widgets created above; it brings the page in line with a
    // session that has not been opened yet.
    showSession();
}

QGroupBox *StockPage::step(const QString &title)
{
    auto *box = new QGroupBox(title, this);
    box->setStyleSheet(QStringLiteral("QGroupBox { font-weight: bold; }"));
    return box;
}

// Refilling the list can change its selection, so the repaint selects the session's category
// again. With no categories the selector stays disabled.
void StockPage::fillCategories(const PickerEntries &categories)
{
    fillPicker(*m_categories, AllStockCategories, AllStockCategories, categories);
    m_hasCategories = !categories.isEmpty();
    showSession();
}

// Messages come first, then the repaint, and the signal last, so the page already shows the
// session's new state when a listener reacts. Returns false when the sale goes back to booking,
// true when the page stays in use.
bool StockPage::follow(const StockTransition &transition)
{
    for (const Failure &message : transition.messages)
        showFailure(message);
    showSession();
    if (transition.backToBooking) {
        Q_EMIT backToBooking();
        return false;
    }
    return true;
}

// Redraws the page from the session alone, so it can be called after any change. Widgets are
// enabled before the focus is set at the end, because a disabled widget does not accept it.
void StockPage::showSession()
{
    const bool entering = m_session.entering();
    {
        const QSignalBlocker blocker(m_categories);
        // A category missing from the list gives -1, which max turns into 0, the entry for all
        // categories.
        m_categories->setCurrentIndex(
            std::max(0, m_categories->findText(m_session.category(), Qt::MatchExactly)));
    }
    m_categories->setEnabled(m_hasCategories && !entering);
    m_grid->setRows(m_session.items());
    // Has to follow setRows, which rebuilds the columns and loses their resize modes. Column 1 is
    // the description.
    m_grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_chooseStep->setEnabled(!entering);
    for (QGroupBox *box : m_entrySteps)
        box->setEnabled(entering);
    m_add->setVisible(entering);
    m_cancel->setVisible(entering);
    m_order->setVisible(!entering);
    m_order->setEnabled(!m_session.marker());
    m_back->setEnabled(!entering);
    {
        // Narrowing the range can change the value by itself: a count of 5 under a new maximum of
        // 3 becomes 3. Unblocked, that 3 would be written to the session before its own count is
        // read on the next line.
        const QSignalBlocker blocker(m_count);
        m_count->setRange(0, m_session.maximum());
        m_count->setValue(m_session.count());
    }
    const std::optional<Row> &item = m_session.item();
    // The stock total of the chosen item, such as "of 12 item(s)". Without an item both this text
    // and the price are empty.
    m_of->setText(item ? QStringLiteral("of ") + QString::number(item->integer(st::Total)) +
                             QStringLiteral(" item(s)")
                       : QString());
    m_price->setText(item ? amountText(item->money(st::Netcost)).trimmed() : QString());
    m_discount->setChecked(m_session.discounting());
    m_noDiscount->setChecked(!m_session.discounting());
    m_discountBox->setVisible(m_session.discounting());
    // The session keeps the discount as text as well as an amount, so a repaint brings back what
    // was typed.
    m_discountBox->setText(m_session.discountText());
    m_totalPayable->setText(amountText(m_session.totalPayable()).trimmed());
    m_itemsSold->setText(QString::number(m_session.itemsSold()));
    // The session decides whether the code has been dealt with; otherwise it stays in the box.
    if (m_session.clearsBarcode())
        m_barcode->clear();
    // During entry the count is the next thing to set. Otherwise the focus waits in the bar code
    // box, so that the next scan lands there.
    if (entering)
        m_count->setFocus();
    else
        m_barcode->setFocus();
}

// False means the session went straight back to booking; backToBooking has then already been
// emitted.
bool StockPage::btnSellStockClick(const Desk &desk)
{
    return follow(m_session.open(desk));
}

bool StockPage::openFromBarcode(const Desk &desk, const QString &code)
{
    // The code is put in the box first, so it is visible during any message and remains there
    // unless the session has it cleared.
    m_barcode->setText(code);
    return follow(m_session.openFromBarcode(desk, code));
}

// A deposit changes the total payable without a transition, so there is nothing to follow and the
// page is repainted directly.
void StockPage::orderFinished(Money deposit)
{
    m_session.addToTotalPayable(deposit);
    showSession();
}

void StockPage::DBGridStockAvailableDblClick()
{
    // The stock number is read out before the session is called. follow refills the grid, and the
    // row pointer is no longer valid after that.
    if (const Row *item = m_grid->selectedRow())
        follow(m_session.chooseItem(item->integer(st::Unique)));
}

void StockPage::btnBarCodeOKClick()
{
    follow(m_session.readBarcode(m_barcode->text()));
}

// Serves both radio buttons, so the choice is read from the DISCOUNT button instead of from the
// sender. The repaint makes the amount box visible, and only then does it get the focus.
void StockPage::rgStockDiscountClick()
{
    m_session.setDiscounting(m_discount->isChecked());
    showSession();
    if (m_session.discounting())
        m_discountBox->setFocus();
}

void StockPage::btnStockAddClick()
{
    const StockTransition added = m_session.add();
    // Sent before follow, so listeners hear of the sale ahead of any message box or a return to
    // booking.
    Q_EMIT saleWritten();
    follow(added);
}

void StockPage::btnAddStockCancelClick()
{
    follow(m_session.cancel());
}

void StockPage::btnSellStockCloseClick()
{
    follow(m_session.goBack());
}

void StockPage::cbStockCodeChange()
{
    // The category travels as its displayed text, the same text by which showSession finds it
    // again, so the two must match exactly.
    follow(m_session.setCategory(m_categories->currentText()));
}

} // namespace tolvane::cashbox
