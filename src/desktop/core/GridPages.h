#pragma once

#include "storage/core/Fields.h"

#include <QList>
#include <QString>
#include <optional>

namespace tolvane::desktop {

// One column of a grid: the field it shows and its title (the field's name when empty).
struct GridColumn
{
    Field field;
    QString title = {};

    QString shownTitle() const { return title.isEmpty() ? field.name().toString() : title; }
};

// One page of the table desktop that shows a table in a grid: its tab, its heading, the
// table in the order of one of its indexes, and the columns. Pages of a member's history show
// only the rows whose memberField holds the current member's number.
struct GridPageSetup
{
    QString caption; // the tab's text, "Personal"
    QString name;    // the part of the controls' names after their kind: tsPersonal, DBGridPersonal
    QString heading; // "PERSONAL DETAILS"
    QString tableName; // the table component, "TablePersonal"
    TableId table;
    IndexId index; // the order
    QList<GridColumn> columns;
    bool gridEdits = true;                 // the diary grid only shows and selects rows
    std::optional<Field> memberField = {}; // the link to the current member
    bool memberBar = false;                // a second navigator over the members, with a name
    QString note = {};                     // a line of warning below the grid
    std::optional<Field> entryField = {};  // a text edited beside the grid (the diary's day)
    bool resetTagButton = false;           // the member page's "RESET TAG"
};

// The eighteen grid pages in the order of their tabs.
const QList<GridPageSetup> &gridPages();

// The tab position of the usage agreement among the grid pages (after "Invoices").
inline constexpr int agreementTabPosition = 14;

} // namespace tolvane::desktop
