/*
 * Times a list model over the members against one SQL statement that returns the names in order.
 * Each run opens a new model, walks it screen by screen from the top, and deletes it before the
 * floor is read. That one floor statement serves both comparisons: its limit is a single screen
 * for the opening and the full member count for the scroll.
 */
#include "MemberListBench.h"

#include "WorkCopy.h"
#include "platform/core/TableModel.h"

namespace tolvane::bench {

namespace {

constexpr int ScreenRows = 40;

const QString FloorSql = QStringLiteral(
    "SELECT PersonalUnique, Surname, Firstname FROM personaldetails ORDER BY Surname COLLATE "
    "NOCASE, Firstname COLLATE NOCASE, PersonalUnique LIMIT ?");

TableModel *openList()
{
    namespace pd = fields::personaldetails;
    auto *model = new TableModel(Table(tables::personaldetails),
                                 {{pd::Surname}, {pd::Firstname}});
    if (!model->setSelect(Select(indexes::personaldetails::surnamefirstname)))
        std::exit(1);
    return model;
}

// What a view asks while it scrolls: the shown cells of each screen.
void scroll(const TableModel &model)
{
    // With 95 rows the screens start at 0, 40 and 80, and the last one ends at row 94.
    for (int top = 0; top < model.rowCount(); top += ScreenRows) {
        for (int row = top; row < qMin(top + ScreenRows, model.rowCount()); ++row) {
            for (int column = 0; column < model.columnCount(); ++column)
                model.data(model.index(row, column));
        }
    }
}

void readFloor(Prepared &query, int rows)
{
    QSqlQuery &read = query.run({rows});
    while (read.next()) {
        // Column 0, the key, only settles the order of equal names, so it is not read.
        read.value(1);
        read.value(2);
    }
    read.finish();
}

} // namespace

QList<Figure> measureMemberList(const QString &label, int runs)
{
    Prepared floorQuery(FloorSql);
    const int members =
        Prepared(QStringLiteral("SELECT count(*) FROM personaldetails")).value().toInt();
    QList<double> opened, openFloor, scrolled, scrollFloor;
    for (int i = 0; i < runs; ++i) {
        TableModel *model = nullptr;
        opened << samples(1, [&] { model = openList(); }).first();
        scrolled << samples(1, [&] { scroll(*model); }).first();
        // The caller owns the list from openList(), and freeing it here keeps that out of the
        // samples.
        delete model;
        openFloor << samples(1, [&] { readFloor(floorQuery, ScreenRows); }).first();
        scrollFloor << samples(1, [&] { readFloor(floorQuery, members); }).first();
    }
    return {{label + QStringLiteral(": opening"), median(opened), median(openFloor),
             QStringLiteral("<= 100 ms")},
            {label + QStringLiteral(": scrolling to the end"), median(scrolled),
             median(scrollFloor), QString()}};
}

} // namespace tolvane::bench
