#include "office/core/CashboxReceipts.h"

#include "OfficeFixture.h"
#include "support/PdfTools.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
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

// A description that fills its 45 characters keeps a gap before the count ("FEE 202" and the
// count "1" never read "FEE 2021"), and an amount of ten million or more ends inside the right
// margin. With TOLVANE_SCREENSHOT_DIR set the receipt is kept there to be looked at.
TEST_F(CashboxReceipts, ColumnsKeepAGapAndLargeAmountsStayOnThePaper)
{
    const QString fee45 = QStringLiteral("MEMBERSHIP AND LICENCE AND INSURANCE FEE 202");
    const QString lines =
        archivedLine(fee45, 1, QStringLiteral("£5.00")) +
        archivedLine(QStringLiteral("CLOSE"), 1, QStringLiteral("£12,345,678.00")) +
        archivedLine(QStringLiteral("YEAR"), 3, QStringLiteral("£99,999,999,999.99"));
    archive("2024-03-07", "18:30:00.000", lines, 5);
    auto window = showWindow();
    openReceipts(*window);
    click(*window, "btnPrintReceipt");
    ASSERT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    const QString pdf = QDir::currentPath() + "/reports/001-receipt.pdf";

    const QString text = pdfText(pdf).simplified();
    EXPECT_TRUE(text.contains(fee45 + QStringLiteral(" 1 £5.00"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("FEE 2021")));
    // Each amount's right edge, in points, against the right margin of 12.7 mm on A4.
    const QString boxes =
        runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    const double rightMargin = 595.28 - 12.7 * 72 / 25.4;
    for (const char *amount : {"£12,345,678.00", "£99,999,999,999.99"}) {
        const QRegularExpression word(
            QStringLiteral("xMax=\"([0-9.]+)\"[^>]*>%1<")
                .arg(QRegularExpression::escape(QString::fromUtf8(amount))));
        const QRegularExpressionMatch found = word.match(boxes);
        ASSERT_TRUE(found.hasMatch()) << amount;
        EXPECT_LE(found.captured(1).toDouble(), rightMargin) << amount;
    }
    const QString folder = qEnvironmentVariable("TOLVANE_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        QFile::copy(pdf, folder + QStringLiteral("/office-archived-receipt.pdf"));
}
