/*
 * Takes stock rows from a fixture database through the report queries and the form layout, then
 * looks at the result in one of two ways: as the items and texts placed on the pages, or as a PDF
 * whose bar codes are decoded again. Each test that queries the database builds its own
 * ReportsFixture first, and checks that the query succeeded before it uses the rows. The bar code
 * number itself is checked on its own, without a database.
 */
#include "reports/ui/StockForms.h"

#include "ReportsFixture.h"
#include "platform/ui/ReportPainter.h"
#include "reports/core/StockReports.h"
#include "support/PdfTools.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::reports;
using report::ItemKind;
using report::layoutReport;
using report::ReportPages;

namespace {

// Keeps the order and the duplicates of page.items, so a sheet with sixteen labels of one item
// gives sixteen equal texts.
QStringList barcodes(const report::ReportPage &page)
{
    QStringList texts;
    for (const report::PlacedItem &item : page.items) {
        if (item.kind == ItemKind::Barcode)
            texts << item.text;
    }
    return texts;
}

QStringList decodedFromPdf(const ReportPages &pages, int dotsPerInch)
{
    // The folder and the PDF in it are deleted when this object goes out of scope, so decoding has
    // to finish inside this function.
    QTemporaryDir folder;
    const QString file = folder.filePath("form.pdf");
    // ASSERT_TRUE returns without a value and would not compile here, so a failed write is
    // recorded and decoding still runs.
    EXPECT_TRUE(report::writePdf(pages, file));
    return test::decodeBarcodes(file, dotsPerInch);
}

} // namespace

TEST(StockBarcodes, NineCharactersOnReportSheets)
{
    // The text is a 9 followed by the key padded with zeros to eight digits: 42 becomes 9 and
    // 00000042. A key of nine digits is not cut, so 123456789 gives ten characters.
    const QList<std::pair<qint32, QString>> cases = {
        {42, "900000042"}, {1, "900000001"}, {12345678, "912345678"}, {123456789, "9123456789"}};
    for (const auto &[key, text] : cases)
        EXPECT_EQ(stockBarcodeText(key), text) << key;
}

TEST(StockLabelSheets, OneItemFillsOneSheetOfSixteenEveryTime)
{
    test::ReportsFixture fixture;
    fixture.stock(42, 1, "Red belt", 4.5);
    fixture.stock(43, 2, "Blue belt", 4.5);
    // The second run has to give the same single sheet, which shows that the first left nothing
    // behind that adds labels or pages.
    for (int run = 0; run < 2; ++run) {
        const Result<QList<StockLine>> items = barcodeReport(BarcodeKind::Labels, 42);
        ASSERT_TRUE(items);
        const ReportPages pages = *layoutReport(labelSheetForm(*items, LabelSheet::OneItem));
        ASSERT_EQ(pages.pages.size(), 1) << run;
        // Comparing the whole list also proves that item 43 stayed off the sheet.
        EXPECT_EQ(barcodes(pages.pages[0]), QStringList(16, "900000042"));
        EXPECT_EQ(pages.texts(0).count("Red belt"), 16);
        EXPECT_EQ(pages.texts(0).count("4.50"), 16);
    }
}

TEST(StockLabelSheets, AllItemsFillTheColumnsDownwardsSixteenASheet)
{
    test::ReportsFixture fixture;
    for (int item = 1; item <= 20; ++item)
        fixture.stock(100 + item, item, QStringLiteral("Item %1").arg(item), item);
    // Item 0 asks for all items: 20 labels make one sheet of 16 and one of 4.
    const Result<QList<StockLine>> items = barcodeReport(BarcodeKind::Labels, 0);
    ASSERT_TRUE(items);
    const ReportPages pages = *layoutReport(labelSheetForm(*items, LabelSheet::AllItems));
    ASSERT_EQ(pages.pages.size(), 2);
    EXPECT_EQ(barcodes(pages.pages[0]).size(), 16);
    EXPECT_EQ(barcodes(pages.pages[1]).size(), 4);
    // Down the first column, then the second: item 9 heads the right column.
    QList<QRectF> places;
    for (const report::PlacedItem &item : pages.pages[0].items) {
        if (item.kind == ItemKind::Barcode)
            places << item.rect;
    }
    EXPECT_LT(places[0].left(), places[8].left());
    EXPECT_DOUBLE_EQ(places[0].top(), places[8].top());
    EXPECT_DOUBLE_EQ(places[0].left(), places[7].left());
    // Eight labels fit between the sheet's margins.
    EXPECT_LE(places[7].bottom(), 297 - 13.5);
}

// One whole page read at a scanner's 300 dpi proves that a scanner reads a printed form; the
// other forms are read at a lower resolution.
TEST(StockBarcodeForms, EveryFormsBarCodesDecode)
{
    test::ReportsFixture fixture;
    fixture.stock(42, 1, "Red belt", 4.5);
    fixture.stock(123456789, 2, "Long key", 1);
    struct Case
    {
        BarcodeKind kind;
        // Each case sets a value, so the dereference in the loop is valid; 0 stands for all items.
        std::optional<qint32> item;
        QStringList expected;
        int dotsPerInch;
    };
    const QList<Case> cases = {
        {BarcodeKind::A4Paper, 0, {"900000042", "9123456789"}, 300},
        {BarcodeKind::LargeBars, 0, {"900000042", "9123456789"}, 150},
        {BarcodeKind::Labels, 0, {"900000042", "9123456789"}, 150},
        {BarcodeKind::Labels, 42, {"900000042"}, 150},
    };
    for (const Case &c : cases) {
        const Result<QList<StockLine>> items = barcodeReport(c.kind, c.item);
        ASSERT_TRUE(items);
        const report::ReportDefinition form =
            c.kind == BarcodeKind::Labels
                ? labelSheetForm(*items, *c.item == 0 ? LabelSheet::AllItems : LabelSheet::OneItem)
                : barcodeListForm(*items, c.kind);
        QStringList decoded = decodedFromPdf(*layoutReport(form), c.dotsPerInch);
        // The first of each number stays in its place, so the order still has to match.
        decoded.removeDuplicates(); // the sixteen labels of one item carry one number
        EXPECT_EQ(decoded, c.expected) << form.name.toStdString();
    }
}

TEST(StockListForm, PricesInTheAmountMask)
{
    test::ReportsFixture fixture;
    fixture.stock(42, 1, "Red belt", 1234.5);
    const Result<QList<StockLine>> items = stockListReport();
    ASSERT_TRUE(items);
    // The list is searched for whole texts, so "1,234.50" must be printed as a text of its own,
    // with the thousands comma and two decimals.
    const QStringList texts = layoutReport(stockListForm(*items))->texts(0);
    EXPECT_TRUE(texts.contains("STOCK LISTING"));
    EXPECT_TRUE(texts.contains("1,234.50"));
    EXPECT_TRUE(texts.contains("IN STOCK"));
    EXPECT_TRUE(texts.contains("Page: 1"));
}

// A count that was never stored prints empty; a stored 0 prints "0".
TEST(StockListForm, AMissingCountPrintsEmpty)
{
    test::ReportsFixture fixture;
    fixture.stock(42, 1, "Red belt", 4.5, 0, 7);
    fixture.stock(43, 2, "Blue belt", 4.5, 0, 0);
    fixture.stock(44, 3, "Green belt", 4.5, 0, 0);
    // The count is cleared by SQL after the row exists; the column name is quoted because UNIQUE
    // is an SQL keyword.
    fixture.db.exec("UPDATE stock SET Total = NULL WHERE \"Unique\" = 44");
    const Result<QList<StockLine>> items = stockListReport();
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 3);
    EXPECT_EQ(items->at(0).total, 7);
    EXPECT_EQ(items->at(1).total, 0);
    EXPECT_EQ(items->at(2).total, std::nullopt);
    const QStringList texts = layoutReport(stockListForm(*items))->texts(0);
    EXPECT_EQ(texts.count("7"), 1);
    // Whole texts are counted, so a price such as "4.50" does not match. Only the blue belt may
    // print "0"; a second one would mean that the NULL had become a number.
    EXPECT_EQ(texts.count("0"), 1) << texts.join(u'|').toStdString();
}
