#include "ReportBench.h"

#include "WorkCopy.h"
#include "platform/core/ReportLayout.h"
#include "platform/ui/PageView.h"
#include "platform/ui/ReportPainter.h"
#include "platform/ui/ReportPreview.h"
#include "reports/core/AccountReports.h"
#include "reports/core/MemberReports.h"
#include "reports/ui/AccountForms.h"
#include "reports/ui/MemberForms.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace tolvane::bench {

namespace {

// A listing is of one group: every member is put in the first group (set-up, not timed) so
// that the listing holds the whole centre.
reports::GroupChoice wholeCentre()
{
    Prepared group(
        QStringLiteral("SELECT ClubUnique, Clubname FROM groupnames ORDER BY 1 LIMIT 1"));
    QSqlQuery &row = group.run();
    if (!row.next())
        std::exit(1);
    const reports::GroupChoice chosen{row.value(0).toInt(), row.value(1).toString()};
    row.finish();
    Prepared move(QStringLiteral("UPDATE personaldetails SET Clubnumber = ?, Clubname = ?"));
    move.run({chosen.key, chosen.name});
    return chosen;
}

[[noreturn]] void listingFailed(const Failure &failure)
{
    std::fprintf(stderr, "bench: the member listing failed: %s\n", qPrintable(failure.text()));
    std::exit(1);
}

// The listing's data read and laid out into its pages.
report::ReportPages listingPages(const reports::GroupChoice &group)
{
    const Result<reports::MemberReport> data = reports::membersListReport(group, false);
    if (!data)
        listingFailed(data.failure());
    Result<report::ReportPages> pages = layoutReport(reports::memberListingForm(*data));
    if (!pages)
        listingFailed(pages.failure());
    return std::move(*pages);
}

void renderListing(const reports::GroupChoice &group, const QString &path)
{
    if (const auto written = writePdf(listingPages(group), path); !written)
        listingFailed(written.failure());
}

// The texts of a report's pages, each at its place, into a PDF: the drawing a floor does for
// the same pages and texts as the program, with one font and no layout.
void drawTexts(const report::ReportPages &pages, const QString &path)
{
    QPdfWriter pdf(path);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&pdf);
    const double unitsPerMm = pdf.resolution() / 25.4;
    for (qsizetype page = 0; page < pages.pages.size(); ++page) {
        if (page > 0)
            pdf.newPage();
        for (const report::PlacedItem &item : pages.pages[page].items) {
            if (item.kind != report::ItemKind::Text)
                continue;
            const QRectF &mm = item.rect;
            painter.drawText(QRectF(mm.x() * unitsPerMm, mm.y() * unitsPerMm,
                                    mm.width() * unitsPerMm, mm.height() * unitsPerMm),
                             int(item.alignment), item.text);
        }
    }
}

// The floor: the listing's columns read in raw SQL, and the listing's own pages of texts drawn.
void renderFloor(Prepared &query, const reports::GroupChoice &group,
                 const report::ReportPages &pages, const QString &path)
{
    QSqlQuery &rows = query.run({group.name});
    QList<QVariantList> members;
    while (rows.next())
        members.append({rows.value(0), rows.value(1), rows.value(2), rows.value(3),
                        rows.value(4), rows.value(5)});
    rows.finish();
    if (members.isEmpty())
        std::exit(1);
    drawTexts(pages, path);
}

} // namespace

Figure measureMemberListing(const QString &label, const QString &work, int runs)
{
    Prepared floorQuery(QStringLiteral(
        "SELECT PersonalUnique, Surname, Firstname, Address1, Postcode, Telephone FROM "
        "personaldetails WHERE Clubname = ? ORDER BY Surname COLLATE NOCASE, Firstname COLLATE "
        "NOCASE"));
    const QString ours = QDir(work).filePath(QStringLiteral("listing.pdf"));
    const QString floor = QDir(work).filePath(QStringLiteral("listing-floor.pdf"));
    const reports::GroupChoice group = wholeCentre();
    const report::ReportPages pages = listingPages(group);
    return {label, median(samples(runs, [&] { renderListing(group, ours); })),
            median(samples(runs, [&] { renderFloor(floorQuery, group, pages, floor); })),
            QStringLiteral("<= 2000 ms")};
}

namespace {

[[noreturn]] void reportFailed(const QString &why)
{
    std::fprintf(stderr, "bench: the accounts report failed: %s\n", qPrintable(why));
    std::exit(1);
}

// The centre's last full year.
int reportYear()
{
    return Prepared(QStringLiteral("SELECT MAX(AccountYear) FROM accounts")).value().toInt() - 1;
}

report::ReportDefinition yearForm(int year)
{
    const Result<reports::AccountReport> data = reports::accountsYearReport(year);
    if (!data)
        reportFailed(data.failure().text());
    return reports::accountsYearForm(*data);
}

// The preview's first page at the preview's own size, as the report program shows a report.
void showFirstPage(const report::ReportDefinition &form)
{
    report::ReportPreview preview(report::PagePlan(form).sequence(), {QStringLiteral("PDF")});
    preview.show();
    preview.findChild<report::PageView *>()->grab();
}

// The whole period the centre holds, its first month to its last.
std::pair<reports::ReportMonth, reports::ReportMonth> wholePeriod()
{
    Prepared range(QStringLiteral(
        "SELECT MIN(AccountYear || AccountMonth), MAX(AccountYear || AccountMonth) FROM accounts"));
    QSqlQuery &row = range.run();
    if (!row.next())
        reportFailed(QStringLiteral("no accounts"));
    const QString first = row.value(0).toString();
    const QString last = row.value(1).toString();
    row.finish();
    return {{first.mid(4).toInt(), first.left(4).toInt()},
            {last.mid(4).toInt(), last.left(4).toInt()}};
}

// What the user waits for: the data step, the layout and the first page.
void previewFirstPage(int year)
{
    showFirstPage(yearForm(year));
}

void previewPeriod(const reports::ReportMonth &from, const reports::ReportMonth &to)
{
    const Result<reports::AccountReport> data = reports::accountsPeriodReport(from, to);
    if (!data)
        reportFailed(data.failure().text());
    showFirstPage(reports::accountsPeriodForm(*data));
}

void yearToPdf(int year, const QString &path)
{
    const report::ReportDefinition form = yearForm(year);
    if (const auto written = report::writePdf(report::PagePlan(form).sequence(), path); !written)
        reportFailed(written.failure().text());
}

// The floor: the report's rows read in raw SQL in the report's order. Its first page counts the
// rows of each day and kind from the index that holds them, as the report counts its groups,
// and draws the one page's rows, a text line each; its PDF reads every row and draws the
// report's own pages of texts.
class FloorRows
{
public:
    // Every row of the table, or with a condition such as "WHERE AccountYear = ?".
    explicit FloorRows(const QString &condition)
        : m_rows(QStringLiteral("SELECT AccountDay, \"Transaction\", InvoiceNumber, TransType, "
                                "NumofStock, MoneyValue FROM accounts ") +
                 condition + QLatin1StringView(Order)),
          m_page(QStringLiteral("SELECT AccountDay, \"Transaction\", InvoiceNumber, TransType, "
                                "NumofStock, MoneyValue FROM accounts ") +
                 condition + QLatin1StringView(Order) + QStringLiteral(" LIMIT 60")),
          m_groups(QStringLiteral("SELECT COUNT(*) FROM accounts ") + condition +
                   QStringLiteral(" GROUP BY AccountYear COLLATE NOCASE, AccountMonth COLLATE "
                                  "NOCASE, AccountDay COLLATE NOCASE, TransType COLLATE NOCASE"))
    {
    }

    QStringList read(const QVariantList &values) { return read(m_rows, values); }

    static QStringList read(Prepared &query, const QVariantList &values)
    {
        QStringList lines;
        QSqlQuery &rows = query.run(values);
        while (rows.next())
            lines.append(rows.value(0).toString() + u' ' + rows.value(1).toString() + u' ' +
                         rows.value(2).toString() + u' ' + rows.value(3).toString() + u' ' +
                         rows.value(4).toString() + u' ' + rows.value(5).toString());
        rows.finish();
        return lines;
    }

    static void draw(QPaintDevice &device, QPainter &painter, const QStringList &lines, int from,
                     int to)
    {
        const int lineHeight = device.height() / 62;
        for (int line = from; line < to; ++line)
            painter.drawText(0, (line - from + 1) * lineHeight, lines[line]);
    }

    void firstPage(const QVariantList &values, const QSize &size)
    {
        QSqlQuery &groups = m_groups.run(values);
        int rows = 0;
        while (groups.next())
            rows += groups.value(0).toInt();
        groups.finish();
        const QStringList lines = read(m_page, values);
        QImage page(size, QImage::Format_ARGB32_Premultiplied);
        page.fill(Qt::white);
        QPainter painter(&page);
        draw(page, painter, lines, 0, int(std::min<qsizetype>(60, lines.size())));
    }

    // Every row read, and the report's own pages of texts drawn.
    void pdf(const QVariantList &values, const report::ReportPages &pages, const QString &path)
    {
        read(values);
        drawTexts(pages, path);
    }

private:
    static constexpr const char *Order =
        " ORDER BY TransType, AccountYear COLLATE NOCASE, AccountMonth COLLATE NOCASE, AccountDay "
        "COLLATE NOCASE, \"Unique\"";
    Prepared m_rows;
    Prepared m_page;
    Prepared m_groups;
};

} // namespace

QList<Figure> measureAccountsReport(const QString &label, const QString &work, int runs)
{
    const int year = reportYear();
    const report::ReportDefinition form = yearForm(year);
    const int pages = report::PagePlan(form).pageCount();
    const Result<report::ReportPages> yearPages = report::layoutReport(form);
    if (!yearPages)
        reportFailed(yearPages.failure().text());
    // The floor's page is the size the preview shows the first page at.
    QSize shown;
    {
        report::ReportPreview preview(report::PagePlan(form).sequence(), {QStringLiteral("PDF")});
        preview.show();
        shown = preview.findChild<report::PageView *>()->size();
    }
    const QString ours = QDir(work).filePath(QStringLiteral("accounts.pdf"));
    const QString floorFile = QDir(work).filePath(QStringLiteral("accounts-floor.pdf"));
    FloorRows floor(QStringLiteral("WHERE AccountYear = ? COLLATE NOCASE"));
    const QVariantList values = {QString::number(year)};
    const auto period = wholePeriod();
    const QString what =
        QStringLiteral("%1: one year's accounts report (%2 pages)").arg(label).arg(pages);
    return {{what + QStringLiteral(", to its first preview page"),
             median(samples(runs, [&] { previewFirstPage(year); })),
             median(samples(runs, [&] { floor.firstPage(values, shown); })),
             QStringLiteral("<= 1000 ms")},
            {what + QStringLiteral(", to a whole PDF"),
             median(samples(runs, [&] { yearToPdf(year, ours); })),
             median(samples(runs, [&] { floor.pdf(values, *yearPages, floorFile); })),
             QStringLiteral("half the page cost of before")},
            {label + QStringLiteral(": the whole period's accounts, to its first preview page"),
             median(samples(runs, [&period] { previewPeriod(period.first, period.second); })),
             median(samples(runs, [&] { FloorRows(QString()).firstPage({}, shown); })),
             QStringLiteral("<= 1000 ms")}};
}

} // namespace tolvane::bench
