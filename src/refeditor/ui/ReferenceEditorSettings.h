#pragma once

#include "platform/core/TableModel.h"

#include <QList>
#include <QString>

namespace tolvane::refeditor {

// What one reference editor is called and what it says: its control names (the tests and
// anyone reading the window find the controls by them) and the messages of the window itself
// (the operations that store, delete and reorder say their own failures). An empty name
// leaves that control out.
struct ReferenceEditorSettings
{
    QString name;  // the page's object name
    QString title; // the bold title above the list; none when empty

    // The list: a table's rows in the order of a select, one column a field.
    TableId table;
    QList<TableModel::Column> columns; // empty: every field, titled with its name
    Select order;
    QString grid;
    QString navigator;

    // The browse buttons ADD, DELETE, EDIT and MOVE at the left, CLOSE at the right.
    struct Buttons
    {
        QString add, remove, edit, move, close;
    } buttons;
    // The table holds one row the installation seeds: ADD, DELETE and the navigator stay out
    // of use.
    bool oneFixedRow = false;
    // While an entry is open the browse buttons are hidden; otherwise they stay in sight,
    // disabled.
    bool hideButtonsWhileEntering = true;

    // The entry panel with its heading, Update, Save and Cancel.
    struct Entry
    {
        QString panel, heading, update, save, cancel;
        QString addingTitle, editingTitle;
        QString noRowToEdit;
        QString saveTag, updateTag; // the tags of the invalid-entries message
    } entry;

    struct Delete
    {
        QString noRow;
        QString question; // asked with No as the default button
    } remove;

    // The move panel, for rows kept in a numbered order; no MOVE when its title is empty.
    struct Move
    {
        QString title, list, buttonPrefix; // buttons prefix + "MoveUp", "MoveDown", "MoveOK"...
        QString noRow, noneSelectedUp, noneSelectedDown;
    } move;
};

} // namespace tolvane::refeditor
