#pragma once

#include <QString>

class QLineEdit;

namespace tolvane {
class CurrentRow;
class Field;
} // namespace tolvane

namespace tolvane::office {

// Binds a post code box to its field: what is typed goes into the row, and when the box is
// left its text turns into capitals, in the box and in the row.
void bindPostCode(CurrentRow &row, QLineEdit *box, Field field);

} // namespace tolvane::office
