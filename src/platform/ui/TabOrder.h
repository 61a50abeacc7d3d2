#pragma once

class QWidget;

namespace tolvane {

// Makes Tab move through the fields of `form` in the order its layouts place them: down each
// column, the columns from left to right, into group boxes and stacked pages where they stand.
// Forms whose boxes are made in another order than they are shown call it once they are laid
// out, so that the keyboard follows what a person reads.
void setTabOrderFromLayout(QWidget *form);

} // namespace tolvane
