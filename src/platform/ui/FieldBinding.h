#pragma once

#include "storage/core/Field.h"

#include <QString>

class QAbstractItemView;
class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;

namespace tolvane {

class CurrentRow;

// Binds an edit box to a field of the current row: the box shows the field whenever the row
// or the field changes (without emitting its own change signals), and what the user types
// goes into the row's buffer, to be posted or cancelled there. A line edit also takes the
// size of an Alpha field as its limit (see limitToField). A date edit shows its minimum date for an
// empty field. The binding lives as long as the box. Name the field by its constant; the name
// as text is for code not yet using the constants.
void bindField(CurrentRow &row, QLineEdit *edit, Field field);
void bindField(CurrentRow &row, QCheckBox *box, Field field);
void bindField(CurrentRow &row, QDateEdit *edit, Field field);
void bindField(CurrentRow &row, QPlainTextEdit *edit, Field field);
void bindField(CurrentRow &row, QLineEdit *edit, const QString &field);
void bindField(CurrentRow &row, QCheckBox *box, const QString &field);
void bindField(CurrentRow &row, QDateEdit *edit, const QString &field);
void bindField(CurrentRow &row, QPlainTextEdit *edit, const QString &field);

// Lets a box take at most the field's length, as the table definitions give it for an Alpha
// field and counted as the field counts it (characters, an emoji being one), cut only at the
// end of a whole character, so that nothing typed is cut later without a word nor stored
// broken. Every box whose text is stored in a field takes its length from here, never from a
// number of its own.
void limitToField(QLineEdit *edit, Field field);

// Keeps a grid's current line and the current row together: choosing a line moves the row
// (refused, and the line set back, while the row has changes), moving the row selects its
// line. The view must show the row's model.
void bindView(CurrentRow &row, QAbstractItemView *view);

} // namespace tolvane
