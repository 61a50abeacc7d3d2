#pragma once

#include "storage/core/PickerEntry.h"
#include "platform/core/TableModel.h"

#include <QList>
#include <QString>

class QAbstractItemModel;
class QAbstractItemView;
class QFormLayout;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableView;
class QWidget;

namespace tolvane {
class CurrentRow;
}

namespace tolvane::office {

// The parts the reference editors of the Utilities page are built from: a list over the
// table, its browse buttons and navigator, and the entry and move panels below it.

// A page title: bold, centred.
QLabel *makeTitle(const QString &text, QWidget *parent);
QPushButton *makeButton(const QString &name, const QString &text, QWidget *parent);
// A read-only list of whole rows over the model.
QTableView *makeGrid(const QString &name, QAbstractItemModel &model, QWidget *parent);
// The same over a table, kept on the current row.
QTableView *makeGrid(const QString &name, TableModel &model, CurrentRow &current, QWidget *parent);
// Browsing: the list teal and enabled; entering or moving: silver and disabled.
void showGridBrowsing(QAbstractItemView *grid, bool browsing);
// First, prior, next and last, named name + "First" and so on.
QWidget *makeNavigator(const QString &name, CurrentRow &current, QWidget *parent);
// The row under a list: the editor's buttons at the left, the navigator (when there is one) in
// the middle and CLOSE at the right.
QWidget *makeBrowseRow(const QList<QPushButton *> &buttons, QWidget *navigator, QPushButton *close,
                       QWidget *parent);
// An entry panel's buttons, at its right.
QHBoxLayout *makeEntryButtons(const QList<QPushButton *> &buttons);
// A framed panel with a bold title label above a form; the title label is returned too.
QFrame *makePanel(const QString &name, QLabel *&title, QFormLayout *&form, QWidget *parent);
// A move list with Move Up, Move Down, OK and Cancel (names prefix + "MoveUp" and so on).
QFrame *makeMovePanel(const QString &title, const QString &listName, const QString &prefix,
                      QListWidget *&list, QWidget *parent);
// The move list's entries, each keeping its row's key.
void fillMoveList(QListWidget *list, const PickerEntries &entries);
QList<qint32> moveListKeys(const QListWidget *list);
// Swaps the selected entry with its neighbour (step -1 up, +1 down), keeping it selected;
// false when no entry is selected. The first entry does not move up nor the last down.
bool moveSelectedEntry(QListWidget *list, int step);
// Every field of the table as a column titled with its name.
QList<TableModel::Column> everyField(const Table &table);
// A line edit as long as the field's Alpha size.
QLineEdit *makeFieldBox(const QString &name, const Table &table, QStringView field,
                        QWidget *parent);
// The entry panel's heading for adding (Save shown) or for editing (Update shown).
void showEntryHeading(QLabel *title, QPushButton *save, QPushButton *update, const QString &text,
                      bool adding);
// A box for an amount of money: a sign, digits and up to four decimals.
QLineEdit *makeAmountBox(const QString &name, QWidget *parent);

} // namespace tolvane::office
