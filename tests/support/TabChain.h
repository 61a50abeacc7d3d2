#pragma once

#include <QStringList>

class QWidget;

namespace tolvane::test {

// The object names of the fields that Tab reaches inside `form`, from `first` on, once round
// the focus chain; fields of inner parts (a spin box's line edit) are left out.
QStringList tabChain(QWidget *form, QWidget *first);

} // namespace tolvane::test
