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
// Enter or Return pressed in the field clicks the button, as in a dialog: the desk's pages live
// in the main window, where a default button alone does not answer Enter.
void clickOnEnter(QWidget *field, QPushButton *button);

} // namespace tolvane::cashbox
