#pragma once

#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace tolvane::cashbox {

// The small widgets every page of the cashbox builds the same way.

// A push button with its object name.
QPushButton *deskButton(QWidget *parent, const char *name, const QString &caption);
// A label with its object name and style.
QLabel *deskLabel(QWidget *parent, const char *name, const QString &text,
                  const QString &style = {});
// A page's or step's title, in the desk's heading style.
QLabel *pageTitle(QWidget *parent, const QString &text);

} // namespace tolvane::cashbox
