/*
 * Times the accounts page of the desktop grid against hand-written SQL on the same table. Each run
 * builds a new model, loads it and reads the cells of its first screen, then reads the last screen
 * from that same model, so scrolling starts from a grid already opened. The floor's statements are
 * created once before the loop and run again in each pass, and the medians become two figures.
 */
#include "GridBench.h"

#include "WorkCopy.h"
#include "desktop/core/GridModel.h"

#include <QSqlRecord>
#include <algorithm>
#include <cstdlib>
#include <memory>

namespace tolvane::bench {

namespace {

constexpr int ScreenRows = 40;

const desktop::GridPageSetup &accountsPage()
{
    const QList<desktop::GridPageSetup> &pages = desktop::gridPages();
    const auto found = std::find_if(pages.cbegin(), pages.cend(), [](const auto &page) {
        return page.table.position() == tables::accounts.position();
    });
    if (found == pages.cend())
        std::exit(1);
    return *found;
}

void showScreen(const desktop::GridModel &grid, int top)
{
    // The row count bounds the screen: a table of 25 rows opened at 0 is read from row 0 to row
    // 24.
    for (int row = top; row < std::min(top + ScreenRows, grid.rowCount()); ++row) {
        for (int column = 0; column < grid.columnCount(); ++column)
            grid.data(grid.index(row, column));
    }
}

void readFloorScreen(Prepared &query)
{
    QSqlQuery &rows = query.run({ScreenRows});
    while (rows.next()) {
        for (int column = 0; column < rows.record().count(); ++column)
            rows.value(column);
    }
    // Ends the read here, so that the statement holds no open result between samples.
    rows.finish();
}

} // namespace

QList<Figure> measureAccountsGrid(const QString &label, int runs)
{
    Prepared count(QStringLiteral("SELECT count(*) FROM accounts"));
    // The first screen in the grid's order, and the last read backwards from the end of the
    // index, as the cheapest known way to the same rows.
    Prepared screen(QStringLiteral(
        "SELECT * FROM accounts ORDER BY AccountYear COLLATE NOCASE, AccountMonth COLLATE NOCASE, "
        "AccountDay COLLATE NOCASE, \"Unique\" LIMIT ?"));
    Prepared end(QStringLiteral("SELECT * FROM accounts ORDER BY AccountYear COLLATE NOCASE DESC, "
                                "AccountMonth COLLATE NOCASE DESC, AccountDay COLLATE NOCASE DESC, "
                                "\"Unique\" DESC LIMIT ?"));
    QList<double> opened, openFloor, scrolled, scrollFloor;
    for (int i = 0; i < runs; ++i) {
        // Declared outside the timed lambda because the scroll sample uses it too; its destruction
        // at the end of the pass falls in no sample.
        std::unique_ptr<desktop::GridModel> grid;
        opened << samples(1, [&] {
                      grid = std::make_unique<desktop::GridModel>(accountsPage());
                      if (!grid->reload())
                          std::exit(1);
                      showScreen(*grid, 0);
                  }).first();
        // With 1000 rows this reads rows 960 to 999.
        scrolled << samples(1, [&] { showScreen(*grid, grid->rowCount() - ScreenRows); }).first();
        openFloor << samples(1, [&] {
                         count.value();
                         readFloorScreen(screen);
                     }).first();
        scrollFloor << samples(1, [&] { readFloorScreen(end); }).first();
    }
    return {{label + QStringLiteral(": opening"), median(opened), median(openFloor),
             QStringLiteral("<= 100 ms")},
            {label + QStringLiteral(": scrolling to the end"), median(scrolled),
             median(scrollFloor), QString()}};
}

} // namespace tolvane::bench
