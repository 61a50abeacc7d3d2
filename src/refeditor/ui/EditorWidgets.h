#pragma once

#include <QString>

class QAbstractItemView;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QWidget;

namespace tolvane {
class CurrentRow;
class Field;
class TableModel;
} // namespace tolvane

namespace tolvane::refeditor {

// The parts reference editors and the pages around them are built from.

// A page title: bold, centred.
QLabel *makeTitle(const QString &text, QWidget *parent);
QPushButton *makeButton(const QString &name, const QString &text, QWidget *parent);
// A read-only list of whole rows over the model, each column as wide as its field's longest
// value and its caption: sized once from the fields, so that showing thousands of rows
// measures none of them.
QTableView *makeGrid(const QString &name, TableModel &model, QWidget *parent);
// Browsing: the list teal and enabled; entering or moving: silver and disabled.
void showGridBrowsing(QAbstractItemView *grid, bool browsing);
// First, prior, next and last, named name + "First" and so on.
QWidget *makeNavigator(const QString &name, CurrentRow &current, QWidget *parent);
// A form whose labels stand right-aligned beside fields kept at their own size.
QFormLayout *makeForm();
// A line edit as long as the field's Alpha size.
QLineEdit *makeFieldBox(const QString &name, Field field, QWidget *parent);
// A line edit bound to a field of the current row.
QLineEdit *makeBoundBox(const QString &name, CurrentRow &row, Field field, QWidget *parent);
// A picker as wide as its longest entry (at least 24 characters).
QComboBox *makePicker(const QString &name, QWidget *parent);

} // namespace tolvane::refeditor
