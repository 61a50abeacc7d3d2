#include "office/core/CashboxReceipts.h"

#include "OfficeFixture.h"
#include "support/PdfTools.h"

#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>

using namespace tolvane;
using namespace tolvane::test;

namespace {

// An archived line as the cashbox writes it: the description padded to 45 characters (a longer
// one is not cut), the count padded to 14, the amount in 8, then CR LF.
QString archivedLine(const QString &description, int count, const QString &amount)
{
    return description.leftJustified(45) + QString::number(count).leftJustified(14) +
           amount.rightJustified(8) + QStringLiteral("\r\n");
}

class CashboxReceipts : public OfficeFixture
{
protected:
    qint32 archive(const char *date, const char *time, const QString &lines, int items) const
    {
        db.exec("INSERT INTO tillarchive (TillPersonalUnique, TillDate, TillTime, TotalItems, "
                "ItemData) VALUES (0, ?, ?, ?, ?)",
                {date, time, items, lines});
        return db.scalar("SELECT last_insert_rowid()").toInt();
    }
    void openReceipts(const office::TfrmControlPanel &window) const
    {
        click(window, "btnAccountEditEnable");
        child<QTabWidget>(window, "PageControl3")->setCurrentIndex(1);
    }

    ScopedEnvironment reportSink{"TOLVANE_REPORT_DIR", (QDir::currentPath() + "/reports").toUtf8()};
};

} // namespace

TEST_F(CashboxReceipts, EmptyArchiveHasNoReceiptToPrint)
{
    const Result<office::ArchivedReceipt> none = office::archivedReceipt(1, QDate(2024, 3, 7));
    ASSERT_FALSE(none);
    EXPECT_EQ(none.failure().text(), QStringLiteral("No receipts to print. [TL:L11680]"));

    auto window = showWindow();
    openReceipts(*window);
    click(*window, "btnPrintReceipt");
    EXPECT_EQ(messages.texts(), QStringList{"No receipts to print. [TL:L11680]"});
    EXPECT_FALSE(QFile::exists(QDir::currentPath() + "/reports/001-receipt.pdf"));
}

TEST_F(CashboxReceipts, ReceiptPrintsTheBrowsedTillsLinesAsStored)
{
    db.exec("INSERT INTO clubnames (Clubname, CompanyReg, VATreg, Address1, Postcode) "
            "VALUES ('Vorn Centre', 'C123', 'GB99', '1 High St', 'VN1 2AB')");
    const QString longName = QStringLiteral("BLACK BELT EMBROIDERED WITH NAME AND CLUB BADGE");
    const QString lines = archivedLine(QStringLiteral("KARATE SUIT"), 2, QStringLiteral("49.00")) +
                          archivedLine(longName, 1, QStringLiteral("12.50"));
    // Archived later but keyed first: the browsing order is by date and time.
    const qint32 later = archive("2024-03-08", "10:00:00.000", QStringLiteral("other\r\n"), 1);
    const qint32 earlier = archive("2024-03-07", "18:30:00.000", lines, 3);
    ASSERT_LT(later, earlier);

    auto window = showWindow();
    openReceipts(*window);
    EXPECT_EQ(child<QLabel>(*window, "lblReceiptNumber")->text(), QString::number(earlier));
    EXPECT_EQ(child<QLabel>(*window, "lblReceiptDate")->text(), QStringLiteral("07/03/2024"));
    EXPECT_EQ(child<QPlainTextEdit>(*window, "memoItemData")->toPlainText(),
              QString(lines).remove(u'\r'));
    click(*window, "btnPrintReceipt");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();

    const QString text = pdfText(QDir::currentPath() + "/reports/001-receipt.pdf");
    // The text tool spreads the blanks between columns as it sees fit: compare the words.
    for (const QString &line : QString(lines).remove(u'\r').split(u'\n', Qt::SkipEmptyParts))
        EXPECT_TRUE(text.simplified().contains(line.simplified())) << line.toStdString();
    const QStringList printed = text.split(u'\n');
    const auto lineOf = [&printed](const QString &start) {
        for (const QString &line : printed)
            if (line.trimmed().startsWith(start))
                return line;
        return QString();
    };
    // The long description pushes its count and amount to the right of the others'.
    EXPECT_GT(lineOf(longName).indexOf(QStringLiteral("12.50")),
              lineOf(QStringLiteral("KARATE SUIT")).indexOf(QStringLiteral("49.00")));
    for (const char *shown :
         {"Vorn Centre", "SALES RECEIPT", "COMPANY NUMBER: C123", "VAT REGISTRATION: GB99",
          "1 High St,,,,VN1 2AB", "TRANSACTION DATE AND TIME: 07/03/2024 18:30:00",
          "PRODUCT DESCRIPTION", "ITEMS SOLD", "AMOUNT"})
        EXPECT_TRUE(text.contains(QLatin1StringView(shown))) << shown;
    EXPECT_TRUE(text.contains(QStringLiteral("RECEIPT NUMBER: %1").arg(earlier)));
    EXPECT_FALSE(text.contains(QStringLiteral("other")));
}
