#pragma once

#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace tolvane::utilities {

// A button of a page, found by its name.
QPushButton *button(QWidget *parent, const char *name, const QString &caption);

// A page's title: bold, centred, in the given size.
QLabel *heading(const QString &text, QWidget *parent, int pointSize = 16);

// A bold caption of a panel.
QLabel *bold(const QString &text, QWidget *parent);

} // namespace tolvane::utilities
