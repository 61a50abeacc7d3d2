#include "ReportBench.h"

#include "WorkCopy.h"
#include "platform/core/ReportLayout.h"
#include "platform/ui/ReportPainter.h"
#include "reports/core/MemberReports.h"
#include "reports/ui/MemberForms.h"

#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <cstdio>
#include <cstdlib>

namespace tolvane::bench {

namespace {

// A listing is of one group: every member is put in the first group (set-up, not timed) so
// that the listing holds the whole centre.
reports::GroupChoice wholeCentre()
{
    Prepared group(QStringLiteral("SELECT ClubUnique, Clubname FROM groupnames ORDER BY 1 LIMIT 1"));
    QSqlQuery &row = group.run();
    if (!row.next())
        std::exit(1);
    const reports::GroupChoice chosen{row.value(0).toInt(), row.value(1).toString()};
    row.finish();
    Prepared move(QStringLiteral("UPDATE personaldetails SET Clubnumber = ?, Clubname = ?"));
    move.run({chosen.key, chosen.name});
    return chosen;
}

void renderListing(const reports::GroupChoice &group, const QString &path)
{
    const Result<reports::MemberReport> data = reports::membersListReport(group, false);
    QString error;
    if (!data || !writePdf(layoutReport(reports::memberListingForm(*data)), path, &error)) {
        std::fprintf(stderr, "bench: the member listing failed: %s\n",
                     qPrintable(data ? error : data.failure().text()));
        std::exit(1);
    }
}

// The floor: the listing's columns read in raw SQL, one line a member, 60 lines a page.
void renderFloor(Prepared &query, const reports::GroupChoice &group, const QString &path)
{
    QPdfWriter pdf(path);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&pdf);
    const int lineHeight = pdf.height() / 62;
    int line = 0;
    QSqlQuery &rows = query.run({group.name});
    while (rows.next()) {
        if (line == 60) {
            pdf.newPage();
            line = 0;
        }
        painter.drawText(0, ++line * lineHeight,
                         rows.value(0).toString() + u' ' + rows.value(1).toString() + u' ' +
                             rows.value(2).toString() + u' ' + rows.value(3).toString() + u' ' +
                             rows.value(4).toString() + u' ' + rows.value(5).toString());
    }
    rows.finish();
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
    return {label, median(samples(runs, [&] { renderListing(group, ours); })),
            median(samples(runs, [&] { renderFloor(floorQuery, group, floor); })),
            QStringLiteral("<= 2000 ms")};
}

} // namespace tolvane::bench
