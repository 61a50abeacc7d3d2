/*
 * Times a click in the real accounts tab until the sheet is drawn, and compares it with SQL and
 * plain painting of the same month. The tab is shown once and kept for all runs. Each run chooses
 * a month, clicks, lets the events run and grabs the tab; a floor sheet then takes its font,
 * header and row sizes from the grid as it now stands. The back button is clicked before the next
 * run. A missing widget or an empty sheet ends the program.
 */
#include "MonthSheetBench.h"

#include "WorkCopy.h"
#include "office/ui/AccountsTab.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QHeaderView>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSqlRecord>
#include <QTableView>
#include <QTest>
#include <cstdio>
#include <cstdlib>

namespace tolvane::bench {

namespace {

[[noreturn]] void failed(const char *what)
{
    std::fprintf(stderr, "bench: %s\n", what);
    std::exit(1);
}

template <typename Widget> Widget *child(const QWidget &parent, const char *name)
{
    auto *found = parent.findChild<Widget *>(QLatin1StringView(name));
    if (!found)
        failed(name);
    return found;
}

// The month's rows in the sheet's order, every column read as text, and the texts of the rows
// that fit the grid drawn in cells of the grid's sizes.
class FloorSheet
{
public:
    // Keeps only a reference, so the grid must outlive this object.
    explicit FloorSheet(const QTableView &grid) : m_grid(grid) {}

    void show(int year, int month)
    {
        QSqlQuery &rows = m_rows.run({QString::number(year), twoDigits(month)});
        QList<QStringList> texts;
        const int columns = rows.record().count();
        while (rows.next()) {
            QStringList row;
            for (int column = 0; column < columns; ++column)
                row << rows.value(column).toString();
            texts << row;
        }
        rows.finish();
        // Run for its cost alone: the total is fetched but not drawn.
        m_balance.run({QString::number(year), twoDigits(month)}).next();
        QPixmap pixmap(m_grid.size());
        pixmap.fill(Qt::white);
        QPainter painter(&pixmap);
        painter.setFont(m_grid.font());
        const QHeaderView &header = *m_grid.horizontalHeader();
        const int rowHeight = m_grid.verticalHeader()->defaultSectionSize();
        // The extra row covers one cut off at the bottom edge: a height of 610 with rows of 30
        // gives 21, or fewer if the month has fewer.
        const int shown = std::min<qsizetype>(texts.size(), m_grid.height() / rowHeight + 1);
        for (int row = 0; row < shown; ++row) {
            int x = 0;
            for (int column = 0; column < header.count(); ++column) {
                const QRect cell(x, header.height() + row * rowHeight, header.sectionSize(column),
                                 rowHeight);
                painter.drawRect(cell);
                // value() gives an empty string when the grid has more columns than the query.
                painter.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter,
                                 texts[row].value(column));
                x += cell.width();
            }
        }
    }

private:
    static QString twoDigits(int number)
    {
        // Month 3 becomes 03, since the month is compared as text.
        return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
    }

    // Shared by both statements, so that the rows and the sum cover the same month; the year binds
    // first, then the month.
    static constexpr const char *Month =
        " FROM accounts WHERE AccountYear = ? COLLATE NOCASE AND AccountMonth = ? COLLATE NOCASE";
    const QTableView &m_grid;
    Prepared m_rows{QStringLiteral("SELECT *") + QLatin1StringView(Month) +
                    QStringLiteral(" ORDER BY AccountDay COLLATE NOCASE, \"Unique\"")};
    Prepared m_balance{QStringLiteral("SELECT SUM(MoneyValue)") + QLatin1StringView(Month)};
};

} // namespace

QList<Figure> measureMonthSheetClick(const QString &label, int runs)
{
    const int year =
        Prepared(QStringLiteral("SELECT MAX(AccountYear) FROM accounts")).value().toInt();
    office::AccountsTab tab;
    tab.resize(1000, 700);
    tab.show();
    auto *view = child<QPushButton>(tab, "btnSetUpAccounts");
    auto *back = child<QPushButton>(tab, "btnSwitchAccount");
    const auto *grid = child<QTableView>(tab, "DBGridAccounts");
    QList<double> clicks, floors;
    for (int i = 0; i < runs; ++i) {
        // Runs 0 to 11 take months 1 to 12, and run 12 starts at 1 again.
        const int month = i % 12 + 1;
        tab.chooseMonth(year, month);
        clicks << samples(1, [&] {
                      QTest::mouseClick(view, Qt::LeftButton);
                      QCoreApplication::processEvents();
                      tab.grab();
                  }).first();
        if (grid->model()->rowCount() == 0)
            failed("the month sheet showed no rows");
        // Built before the sample starts, so that only show() is timed.
        FloorSheet floor(*grid);
        floors << samples(1, [&] { floor.show(year, month); }).first();
        QTest::mouseClick(back, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    return {{label + QStringLiteral(": accounts month sheet, click to painted"), median(clicks),
             median(floors), QStringLiteral("<= 50 ms, <= 2x, flat")}};
}

} // namespace tolvane::bench
