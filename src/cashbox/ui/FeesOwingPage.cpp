/*
 * Lists one member's owed fees in a read-only grid and lets the selected one be paid or deleted.
 * showMember stores the desk and the member and loads the grid; the navigator buttons move the
 * current row, and that row decides which fee the actions take. Paying and deleting both return
 * how many fees remain, and afterChange uses that count to reload the grid or to leave the page.
 * The grid's current row is the only record of the selection, so each reload has to set it again.
 */
#include "cashbox/ui/FeesOwingPage.h"

#include "cashbox/core/FeesOwing.h"
#include "cashbox/ui/DeskWidgets.h"
#include "platform/core/Messages.h"
#include "platform/core/TableModel.h"
#include "storage/core/Fields.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace tolvane::cashbox {

FeesOwingPage::FeesOwingPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tsOwing"));
    QLabel *title = pageTitle(this, QStringLiteral("TRAINING FEES OWING"));
    m_firstname = deskLabel(this, "lblOwingFirstname", QString());
    m_surname = deskLabel(this, "lblOwingSurname", QString());

    // The model starts on an empty table and gets its rows from refresh(), once a member is known.
    m_fees = new TableModel(Table(tables::cbowing),
                            {{fields::cbowing::CbDay, QStringLiteral("Day")},
                             {fields::cbowing::CbMonth, QStringLiteral("Month")},
                             {fields::cbowing::CbYear, QStringLiteral("Year")},
                             {fields::cbowing::CbCode, QStringLiteral("Code")},
                             {fields::cbowing::CbMoneyValue, QStringLiteral("Fees")}},
                            this);
    m_grid = new QTableView;
    m_grid->setObjectName(QStringLiteral("gridOwing"));
    m_grid->setModel(m_fees);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->hide();

    auto *first = deskButton(this, "btnOwingFirst", QStringLiteral("|<"));
    auto *prior = deskButton(this, "btnOwingPrior", QStringLiteral("<"));
    auto *next = deskButton(this, "btnOwingNext", QStringLiteral(">"));
    auto *last = deskButton(this, "btnOwingLast", QStringLiteral(">|"));
    // The four buttons may ask for a row that does not exist, since moveTo ignores it. With 3 rows
    // and row 2 current, next asks for 3 and nothing moves; in an empty grid, last asks for -1.
    // With no current row, row() is -1, so next goes to row 0.
    connect(first, &QPushButton::clicked, this, [this] { moveTo(0); });
    connect(prior, &QPushButton::clicked, this,
            [this] { moveTo(m_grid->currentIndex().row() - 1); });
    connect(next, &QPushButton::clicked, this,
            [this] { moveTo(m_grid->currentIndex().row() + 1); });
    connect(last, &QPushButton::clicked, this, [this] { moveTo(m_fees->rowCount() - 1); });

    auto *pay = deskButton(this, "btnOwiingPay", QStringLiteral("PAY NOW"));
    auto *remove = deskButton(this, "btnOwingDelete", QStringLiteral("DELETE"));
    auto *close = deskButton(this, "btnOwingClose", QStringLiteral("BACK"));
    connect(pay, &QPushButton::clicked, this, &FeesOwingPage::btnOwiingPayClick);
    connect(remove, &QPushButton::clicked, this, &FeesOwingPage::btnOwingDeleteClick);
    connect(close, &QPushButton::clicked, this, &FeesOwingPage::btnOwingCloseClick);

    // These inner layouts have no parent yet; addLayout below hands them to the page's layout,
    // which also makes the grid a child of the page.
    auto *names = new QHBoxLayout;
    names->addWidget(m_firstname);
    names->addWidget(m_surname);
    names->addStretch();
    auto *navigator = new QHBoxLayout;
    for (QPushButton *move : {first, prior, next, last})
        navigator->addWidget(move);
    navigator->addStretch();
    auto *actions = new QHBoxLayout;
    actions->addWidget(pay);
    actions->addWidget(remove);
    actions->addStretch();
    actions->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title, 0, Qt::AlignHCenter);
    layout->addLayout(names);
    layout->addWidget(m_grid);
    layout->addLayout(navigator);
    layout->addLayout(actions);
}

void FeesOwingPage::showMember(const Desk &desk, qint32 member, const QString &firstname,
                               const QString &surname)
{
    // The desk and the member must be stored before refresh(), which reads the fees of m_member.
    m_desk = desk;
    m_member = member;
    m_firstname->setText(firstname);
    m_surname->setText(surname);
    refresh();
}

qint32 FeesOwingPage::selectedFee() const
{
    const int row = m_grid->currentIndex().row();
    // An invalid current index has row -1, so both an empty grid and a grid without a current row
    // give 0.
    return row >= 0 && row < m_fees->rowCount() ? m_fees->row(row).key() : 0;
}

void FeesOwingPage::refresh()
{
    if (const Result<> read = m_fees->setSelect(owedFeesOf(m_member)); !read)
        showError(read.failure().text());
    // Selects the first fee after each load, so the actions have a row to work on; with no rows
    // this does nothing.
    moveTo(0);
}

void FeesOwingPage::moveTo(int row)
{
    if (row >= 0 && row < m_fees->rowCount())
        m_grid->selectRow(row);
}

// Takes the number of fees the member still owes after a payment or a deletion. At 0 the page
// closes with back(false); with 2 left, the grid is read again and its first row selected.
void FeesOwingPage::afterChange(int remaining)
{
    if (remaining == 0) {
        Q_EMIT back(false);
        return;
    }
    refresh();
}

void FeesOwingPage::btnOwiingPayClick()
{
    const Result<int> paid = payOwedFee(m_desk, selectedFee());
    if (!paid) {
        showFailure(paid.failure());
        return;
    }
    // Raised before afterChange, which may leave the page, so listeners learn of the payment
    // before they are told to go back. A failed payment raises neither signal and leaves the grid
    // as it was.
    Q_EMIT feePaid();
    afterChange(*paid);
}

void FeesOwingPage::btnOwingDeleteClick()
{
    // The key is taken before the question is asked, so the answer applies to the fee that was
    // selected when DELETE was pressed.
    const qint32 fee = selectedFee();
    if (fee == 0) {
        showError(nothingToDeleteMessage());
        return;
    }
    if (!askYesNo(QStringLiteral("Are you sure you wish to remove the {fees owing} record?")))
        return;
    const Result<int> deleted = deleteOwedFee(fee);
    if (!deleted) {
        showFailure(deleted.failure());
        return;
    }
    afterChange(*deleted);
}

void FeesOwingPage::btnOwingCloseClick()
{
    // Judged by the rows now in the grid, without a new read: 2 rows give back(true), none
    // back(false).
    Q_EMIT back(m_fees->rowCount() > 0);
}

} // namespace tolvane::cashbox
