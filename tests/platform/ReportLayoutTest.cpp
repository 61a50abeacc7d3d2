/*
 * Checks where the report layout puts bands, texts and frames, without painting anything. Each
 * test describes a report, lays it out with layoutReport, in one case also with PagePlan, and
 * reads back the placed items' texts, pages and rectangles in millimetres. Texts that depend on a
 * record are callbacks reading a shared index, which the layout moves through the setRecords
 * callback before it asks for them. The rows and that index must therefore live as long as pages
 * are still being made from the report. AccountsForm is shared by several tests, and its sum gives
 * expected balances worked out apart from the layout's totals.
 */
#include "platform/core/ReportLayout.h"

#include "platform/core/Formats.h"

#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::report;

namespace {

struct AccountRow
{
    QString type;
    int day = 0;
    Money amount;
};

// 50 rows: 30 credits and 20 debits, amounts in pence that differ from row to row.
QList<AccountRow> accountRows()
{
    QList<AccountRow> rows;
    // Money units here are hundredths of a penny: row 0 is 1000 * 100 units, or 10.00, and row 30,
    // the first debit, is -(1000 + 4110) * 100, or -51.10. The days run from 1 to 28 and start
    // again at row 28.
    for (int i = 0; i < 50; ++i)
        rows.append({i < 30 ? QStringLiteral("C") : QStringLiteral("D"), i % 28 + 1,
                     Money::fromUnits((i < 30 ? 1 : -1) * (1000 + i * 137) * 100)});
    return rows;
}

// A form like the month's accounts: title, page header with the page number, one group a
// transaction type whose footer shows the type and the group's balance, a grand total.
struct AccountsForm
{
    QList<AccountRow> rows = accountRows();
    // Index into rows of the record being laid out; the group key, the totals and the row texts
    // read it.
    int current = 0;
    ReportDefinition report;

    // The callbacks capture this, so they read the form they were made in: the report of a copied
    // form would go on reading the first form's rows and index.
    explicit AccountsForm(bool newPagePerGroup = false)
    {
        report.name = QStringLiteral("accounts");
        // The record count is passed as a plain number, so a test that adds rows later has to call
        // setRecords again.
        report.setRecords(int(rows.size()), [this](int i) { current = i; });
        report.title = Band(20);
        report.title.text({0, 0, 190, 10}, QStringLiteral("ACCOUNTS FOR MARCH"),
                          FontSpec::arial(20).boldened(), Qt::AlignCenter);
        report.pageHeader = Band(8);
        report.pageHeader.pageNumber({150, 0, 40, 6}, [](int page, int pages) {
            return QStringLiteral("Page %1 of %2").arg(page).arg(pages);
        });
        Group &group = report.addGroup([this] { return rows[current].type; }, newPagePerGroup);
        group.header = Band(8);
        group.header.text({0, 0, 30, 6}, QStringLiteral("DAY"));
        // A total given a group index starts afresh with each group of that level, and one without
        // runs through the whole report. The callbacks below keep references to both and read the
        // value only when the footer or the summary is placed.
        const Total &balance = report.addTotal([this] { return rows[current].amount; }, 0);
        const Total &overall = report.addTotal([this] { return rows[current].amount; });
        group.footer = Band(10);
        group.footer.text({0, 0, 190, 6}, [this, &balance] {
            return QStringLiteral("Balance %1: %2")
                .arg(rows[current].type, formatAmount(balance.value));
        });
        report.detail = Band(8);
        report.detail.text({0, 0, 20, 6}, [this] { return QString::number(rows[current].day); });
        report.detail.text(
            {150, 0, 40, 6}, [this] { return formatAmount(rows[current].amount); }, {},
            Qt::AlignRight | Qt::AlignVCenter);
        report.summary = Band(10);
        report.summary.text({0, 0, 190, 6},
                            [&overall] { return "Total " + formatAmount(overall.value); });
    }

    // An empty type adds up all the rows, which gives the grand total.
    Money sum(const QString &type) const
    {
        Money total;
        for (const AccountRow &row : rows)
            if (type.isEmpty() || row.type == type)
                total += row.amount;
        return total;
    }
};

qsizetype countOnPage(const ReportPages &pages, int page, const QString &text)
{
    return pages.texts(page).count(text);
}

// The pointers lead into pages, which must outlive them unchanged. onPages receives one page
// index, counted from 0, for each item found, in the same order as the result.
QList<const PlacedItem *> itemsStartingWith(const ReportPages &pages, const QString &prefix,
                                            QList<int> *onPages = nullptr)
{
    QList<const PlacedItem *> found;
    for (int page = 0; page < pages.pages.size(); ++page)
        for (const PlacedItem &item : pages.pages[page].items)
            if (item.kind == ItemKind::Text && item.text.startsWith(prefix)) {
                found.append(&item);
                if (onPages)
                    onPages->append(page);
            }
    return found;
}

} // namespace

TEST(ReportLayout, GroupsTitlePageNumbersAndSums)
{
    for (const bool newPagePerGroup : {false, true}) {
        SCOPED_TRACE(newPagePerGroup);
        AccountsForm form(newPagePerGroup);
        const ReportPages pages = *layoutReport(form.report);
        const int count = int(pages.pages.size());
        ASSERT_GE(count, 2);

        for (int page = 0; page < count; ++page) {
            EXPECT_EQ(countOnPage(pages, page, "ACCOUNTS FOR MARCH"), page == 0 ? 1 : 0);
            // The model counts pages from 0 and the printed number from 1. The total has to be
            // right on the first page too, before the later pages are reached in order.
            EXPECT_EQ(
                countOnPage(pages, page, QStringLiteral("Page %1 of %2").arg(page + 1).arg(count)),
                1);
        }

        // The footers read the last record of their own group, not the next group's first.
        QList<int> footerPages;
        const auto footers = itemsStartingWith(pages, "Balance ", &footerPages);
        ASSERT_EQ(footers.size(), 2);
        EXPECT_EQ(footers[0]->text, "Balance C: " + formatAmount(form.sum("C")));
        EXPECT_EQ(footers[1]->text, "Balance D: " + formatAmount(form.sum("D")));
        // A fixed figure, so that a mistake shared by sum and the layout would still show: rows 30
        // to 49 make 20 * 10.00 + 790 * 1.37 = 1,282.30, in brackets because it is negative.
        EXPECT_EQ(footers[1]->text, "Balance D: (1,282.30)");
        const auto totals = itemsStartingWith(pages, "Total ");
        ASSERT_EQ(totals.size(), 1);
        EXPECT_EQ(totals[0]->text, "Total " + formatAmount(form.sum({})));

        // Every row once, in order; with a page a group the debits start a page of their own.
        QList<int> headerPages;
        // Two headers for two groups, although the credits run onto a second page: a header is not
        // repeated unless repeatHeader is set.
        EXPECT_EQ(itemsStartingWith(pages, "DAY", &headerPages).size(), 2);
        if (newPagePerGroup) {
            EXPECT_GT(headerPages[1], footerPages[0]);
        }
        // No item may reach below the A4 height of 297 mm less the bottom margin of 10 mm; the
        // small allowance is for floating-point rounding.
        for (int page = 0; page < count; ++page)
            for (const PlacedItem &item : pages.pages[page].items)
                EXPECT_LE(item.rect.bottom(), 297 - 10 + 1e-6);
    }
}

TEST(ReportLayout, RepeatedGroupHeaderOpensEveryPageItsGroupRunsOnto)
{
    AccountsForm form;
    form.rows += accountRows().mid(0, 30); // a second run of credits, over two pages
    // The form's constructor set 50 records; without this call the 30 added rows would not be laid
    // out.
    form.report.setRecords(int(form.rows.size()), [&form](int i) { form.current = i; });
    form.report.groups[0].repeatHeader = true;
    const ReportPages pages = *layoutReport(form.report);
    // A page has 277 mm to fill. Page 1 takes 20 + 8 + 8 mm of title and headers and 30 rows of 8
    // mm, 276 in all, so the footer of 10 mm moves on. Page 2 reaches 212 mm with the next
    // credits' header and has room for 8 of their rows; the other 22 go to page 3.
    ASSERT_EQ(pages.pages.size(), 3);
    // Page 1: C opens; page 2: C's footer under a repeated header, D, the next C opens; page 3:
    // that C goes on under a repeated header.
    QStringList opening;
    // Takes the first text after the page number, wherever the page header's own item comes first.
    for (const ReportPage &page : pages.pages)
        opening << page.items.at(page.items.first().text.startsWith("Page") ? 1 : 0).text;
    EXPECT_EQ(opening, QStringList({"ACCOUNTS FOR MARCH", "DAY", "DAY"}));
    QList<int> headerPages;
    EXPECT_EQ(itemsStartingWith(pages, "DAY", &headerPages).size(), 5);
    EXPECT_EQ(headerPages, QList<int>({0, 1, 1, 1, 2}));
}

TEST(ReportLayout, LabelColumnsFillDownwards)
{
    // A two-column label sheet: 8 labels of 33.6 mm down each column, 16 a page.
    ReportDefinition report;
    // These margins leave 270 mm of height, room for 8 labels of 33.6 mm (268.8), and 202 mm of
    // width, which is two columns of 99 mm with 4 mm between them.
    report.page.marginsMm = QMarginsF(4, 13.5, 4, 13.5);
    report.columns = 2;
    report.columnSpacingMm = 4;
    int current = 0;
    report.setRecords(20, [&current](int i) { current = i; });
    report.detail = Band(33.6);
    report.detail.text({0, 2, 99, 6}, [&current] { return QString::number(current); });
    report.detail.barcode({14, 12, 70.9, 9.3}, [&current] {
        // Pads the number with zeros to 8 digits after the 9: record 16 becomes 900000016.
        return QStringLiteral("9%1").arg(current, 8, 10, QChar(u'0'));
    });

    const ReportPages pages = *layoutReport(report);
    ASSERT_EQ(pages.pages.size(), 2);
    // texts leaves out the bar codes, so this counts one text a label.
    EXPECT_EQ(pages.texts(0).size(), 16);
    EXPECT_EQ(pages.texts(1), QStringList({"16", "17", "18", "19"}));
    for (int page = 0; page < 2; ++page) {
        for (const PlacedItem &item : pages.pages[page].items) {
            if (item.kind != ItemKind::Text)
                continue;
            // The slot is the label's position on its own page. Label 9 is in slot 9, column 1 and
            // row 1, so x = 4 + 103 = 107 and y = 13.5 + 2 + 33.6 = 49.1.
            const int slot = item.text.toInt() - page * 16;
            EXPECT_NEAR(item.rect.x(), 4 + (slot / 8) * 103, 1e-6) << item.text.toStdString();
            EXPECT_NEAR(item.rect.y(), 13.5 + 2 + (slot % 8) * 33.6, 1e-6)
                << item.text.toStdString();
        }
    }
}

TEST(ReportLayout, TextOfSeveralLinesStretchesItsBand)
{
    ReportDefinition report;
    report.title = Band(10);
    // Mixes both kinds of line ending: a carriage return with its line feed has to count as one
    // break, which makes four lines.
    report.title
        .text({0, 2, 190, 5}, QStringLiteral("one\r\ntwo\r\nthree\r\nfour"), FontSpec::courier(12),
              Qt::AlignLeft | Qt::AlignTop)
        .stretch = true;
    report.summary = Band(5);
    report.summary.text({0, 0, 50, 5}, QStringLiteral("after"));

    const ReportPages pages = *layoutReport(report);
    const double memoHeight = 4 * FontSpec::courier(12).lineHeightMm();
    const auto &items = pages.pages[0].items;
    ASSERT_EQ(items.size(), 2);
    EXPECT_NEAR(items[0].rect.height(), memoHeight, 1e-6);
    // The summary starts below the top margin of 10 mm and the title's 10 mm, moved down by what
    // the text grew beyond its own 5 mm.
    EXPECT_NEAR(items[1].rect.y(), 10 + 10 + memoHeight - 5, 1e-6);
}

TEST(ReportLayout, FrameToTheBandsFootGrowsWithTheBand)
{
    ReportDefinition report;
    report.title = Band(10);
    // This frame ends at 1 + 9 = 10 mm, the band's foot, and so grows with it; the next one ends
    // at 6 mm and does not.
    report.title.frame({0, 1, 190, 9});
    report.title.frame({0, 1, 20, 5});
    report.title
        .text({20, 2, 170, 5}, QStringLiteral("one\ntwo\nthree"), FontSpec::arial(10),
              Qt::AlignLeft | Qt::AlignTop)
        .stretch = true;

    const ReportPages pages = *layoutReport(report);
    const double growth = 3 * FontSpec::arial(10).lineHeightMm() - 5;
    const auto &items = pages.pages[0].items;
    ASSERT_EQ(items.size(), 3);
    EXPECT_NEAR(items[0].rect.height(), 9 + growth, 1e-6) << "the band's frame";
    EXPECT_NEAR(items[1].rect.height(), 5, 1e-6) << "a frame short of the foot keeps its size";
}

TEST(ReportLayout, NestedGroupsCloseInnerFirstAndStartOnePage)
{
    struct Row
    {
        QString outer;
        int inner;
        int pence;
    };
    // The inner key is 2 on both sides of the change from A to B, so the inner group has to close
    // because the outer one does, not because its own key changed.
    const QList<Row> rows = {{"A", 1, 100}, {"A", 1, 250}, {"A", 2, 5}, {"B", 2, 7}};
    int current = 0;
    ReportDefinition report;
    report.setRecords(int(rows.size()), [&current](int i) { current = i; });
    Group &outer = report.addGroup([&] { return rows[current].outer; }, true);
    outer.header = Band(5);
    outer.header.text({0, 0, 50, 5}, [&] { return "head " + rows[current].outer; });
    Group &inner = report.addGroup([&] { return rows[current].inner; }, true);
    inner.header = Band(5);
    // Groups are numbered in the order they are added: 1 is the inner group and 0 the outer, for
    // totals as for report.groups.
    const Total &innerSum =
        report.addTotal([&] { return Money::fromUnits(rows[current].pence * 100); }, 1);
    const Total &outerSum =
        report.addTotal([&] { return Money::fromUnits(rows[current].pence * 100); }, 0);
    report.groups[1].footer = Band(5);
    report.groups[1].footer.text({0, 0, 50, 5}, [&] {
        return QStringLiteral("%1%2 %3")
            .arg(rows[current].outer)
            .arg(rows[current].inner)
            .arg(formatAmount(innerSum.value));
    });
    report.groups[0].footer = Band(5);
    report.groups[0].footer.text(
        {0, 0, 50, 5}, [&] { return rows[current].outer + " " + formatAmount(outerSum.value); });

    const ReportPages pages = *layoutReport(report);
    // Both groups ask for a new page when B begins, yet only one is started: a second would leave
    // an empty page and make four.
    ASSERT_EQ(pages.pages.size(), 3);
    EXPECT_EQ(pages.texts(0), QStringList({"head A", "A1 3.50"}));
    // A 3.55 is 1.00 + 2.50 + 0.05: the outer total runs on over the inner groups, while the inner
    // one starts again at 0.05.
    EXPECT_EQ(pages.texts(1), QStringList({"A2 0.05", "A 3.55"}));
    EXPECT_EQ(pages.texts(2), QStringList({"head B", "B2 0.07", "B 0.07"}));
}

// The preview reads a page when it is shown, in whatever order the user pages: a page read
// after a later one shows its own records, balances and page number, as when every page is read
// in order.
TEST(ReportLayout, APageReadOutOfOrderShowsWhatItShowsInOrder)
{
    AccountsForm form(true);
    const ReportPages inOrder = *layoutReport(form.report);
    ASSERT_GE(inOrder.pages.size(), 3);
    // The plan calls back into the form as pages are read, so the form has to outlive it.
    const PagePlan plan(form.report);
    ASSERT_EQ(plan.pageCount(), inOrder.pages.size());
    // Jumps back as well as forward and reads two pages twice, so that nothing left over from an
    // earlier read can go unnoticed.
    for (const int index : {2, 0, 1, 2, 0}) {
        SCOPED_TRACE(index);
        ReportPages alone;
        alone.pages.append(*plan.page(index));
        EXPECT_EQ(alone.pages[0].items.size(), inOrder.pages[index].items.size());
        EXPECT_EQ(alone.texts(0), inOrder.texts(index));
    }
    // The index just past the last page gives an empty page, not a failure.
    EXPECT_TRUE(plan.page(plan.pageCount())->items.isEmpty());
}
