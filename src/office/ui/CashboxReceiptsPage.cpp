/*
 * Shows the archived tills one at a time and reprints the current one as a receipt. readArchive
 * runs the select into m_archive, and m_till marks one row of it. The navigator buttons move that
 * same m_till, whose rowChanged signal runs showTill to copy the row into the labels and the text
 * box. Printing takes the receipt number from m_till too, so it follows the till on screen. The
 * constructor only builds and connects, and the select waits for readArchive.
 */
#include "office/ui/CashboxReceiptsPage.h"

#include "office/core/CashboxReceipts.h"
#include "office/ui/ArchivedReceiptReport.h"
#include "platform/core/Clock.h"
#include "platform/core/Formats.h"
#include "platform/core/Messages.h"
#include "platform/ui/ShowReport.h"
#include "refeditor/ui/EditorWidgets.h"
#include "storage/core/Fields.h"
#include "storage/core/Table.h"

#include <QFont>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tolvane::office {

namespace till = fields::tillarchive;

namespace {

QFont courier()
{
    // The style hint makes Qt look for another typewriter font where Courier is not installed. The
    // columns are lined up with spaces, so a proportional font would break them.
    QFont font(QStringLiteral("Courier"));
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

} // namespace

// m_till is built on m_archive, so m_archive has to stay declared before it in the class.
CashboxReceiptsPage::CashboxReceiptsPage(QWidget *parent)
    : QWidget(parent),
      m_archive(Table(tables::tillarchive), {{till::TillUnique}, {till::TillDate}}),
      m_till(m_archive)
{
    setObjectName(QStringLiteral("tsCashboxReceipts"));
    const auto value = [this] {
        auto *label = new QLabel(this);
        label->setTextFormat(Qt::PlainText); // stored text, never markup
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
        label->setMinimumWidth(160);
        return label;
    };
    m_number = value();
    m_number->setObjectName(QStringLiteral("lblReceiptNumber"));
    m_date = value();
    m_date->setObjectName(QStringLiteral("lblReceiptDate"));
    m_time = value();
    m_items = value();
    auto *form = refeditor::makeForm();
    form->addRow(QStringLiteral("Receipt Number:"), m_number);
    form->addRow(QStringLiteral("Date:"), m_date);
    form->addRow(QStringLiteral("Time:"), m_time);
    form->addRow(QStringLiteral("Total Items Sold:"), m_items);

    auto *heading = new QLabel(
        QStringLiteral(
            "Description                                  Number of Items                      "
            "Total"),
        this);
    // The heading is spaced out in characters, so it needs the same font as m_lines to stand over
    // its columns.
    heading->setFont(courier());
    m_lines = new QPlainTextEdit(this);
    m_lines->setObjectName(QStringLiteral("memoItemData"));
    m_lines->setReadOnly(true);
    m_lines->setFont(courier());
    // The archived lines stay as the cashbox padded them: a long description pushes the rest
    // of its line to the right rather than onto the next.
    m_lines->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_lines->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto *note = new QLabel(QStringLiteral("IF THE ABOVE INFO DOES NOT APPEAR CORRECTLY FORMATTED "
                                           "PLEASE ENSURE YOU HAVE COURIER FONT INSTALLED"),
                            this);

    QPushButton *print = refeditor::makeButton(QStringLiteral("btnPrintReceipt"),
                                               QStringLiteral("Print Receipt"), this);
    QPushButton *back =
        refeditor::makeButton(QStringLiteral("btnReceiptsBack"), QStringLiteral("BACK"), this);
    back->setToolTip(QStringLiteral("change accounting datte"));
    connect(print, &QPushButton::clicked, this, &CashboxReceiptsPage::btnPrintReceiptClick);
    connect(back, &QPushButton::clicked, this, &CashboxReceiptsPage::backRequested);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(refeditor::makeNavigator(QStringLiteral("navReceipts"), m_till, this));
    buttons->addWidget(print);
    buttons->addStretch();
    buttons->addWidget(back);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(heading);
    layout->addWidget(m_lines, 1);
    layout->addWidget(note);
    layout->addLayout(buttons);
    // Connected last, because showTill writes through the label and text box pointers, which are
    // null until the lines above have set them.
    connect(&m_till, &CurrentRow::rowChanged, this, &CashboxReceiptsPage::showTill);
}

void CashboxReceiptsPage::readArchive()
{
    // A failed read is reported but does not end the method: the page is still refreshed from
    // whatever the model holds afterwards.
    if (const Result<> read = m_archive.setSelect(archivedTillOrder()); !read)
        showFailure(read.failure());
    m_till.first();
    // Called directly, so the page is refreshed whether or not first() makes m_till emit
    // rowChanged.
    showTill();
}

void CashboxReceiptsPage::showTill()
{
    const Row &row = m_till.row();
    // Without a row the number and the total are blanked here, while the date, time and lines show
    // what row() and the formatters give for that case.
    const bool shown = m_till.hasRow();
    m_number->setText(shown ? row.text(till::TillUnique) : QString());
    m_date->setText(formatDate(row.date(till::TillDate)));
    m_time->setText(formatTime(row.time(till::TillTime)));
    m_items->setText(shown ? row.text(till::TotalItems) : QString());
    // Lines stored with CR LF endings are cut to LF alone: "A\r\nB" becomes "A\nB".
    m_lines->setPlainText(row.text(till::ItemData).remove(u'\r'));
}

void CashboxReceiptsPage::btnPrintReceiptClick()
{
    // The receipt is fetched by till number and today's date, not put together from the texts on
    // the page. A failure here ends the method before any report is opened.
    const Result<ArchivedReceipt> receipt =
        archivedReceipt(m_till.row().integer(till::TillUnique), clock::today());
    if (!receipt) {
        showFailure(receipt.failure());
        return;
    }
    if (const Result<> shown = report::showReport(archivedReceiptReport(*receipt), this); !shown)
        showFailure(shown.failure().withMessage(
            QStringLiteral("Unable to set up and view receipt [TL:L11714]")));
}

} // namespace tolvane::office
