/*
 * Makes the forms' date boxes and recolours entry backgrounds.
 */
#include "members/ui/FormParts.h"

#include "members/ui/DateBox.h"

#include <QPalette>

namespace tolvane::members {

QDateEdit *dateBox(const char *name, QWidget *parent)
{
    return named<DateBox>(name, parent);
}

void markEntry(QWidget *control, bool bad)
{
    // Works on a copy of the widget's palette, so colours other than Base stay as they were.
    QPalette palette = control->palette();
    palette.setColor(QPalette::Base, bad ? QColor(Qt::yellow) : QColor(Qt::white));
    control->setPalette(palette);
}

void setGridColour(QWidget *grid, const char *colour)
{
    QPalette palette = grid->palette();
    palette.setColor(QPalette::Base, QColor(QLatin1String(colour)));
    grid->setPalette(palette);
}

} // namespace tolvane::members
