#pragma once

#include <QDateEdit>
#include <QPushButton>
#include <QString>
#include <QWidget>

namespace tolvane::members {

// A widget with its control name, as the editor's pages make them.
template <typename Widget> Widget *named(const char *name, QWidget *parent)
{
    auto *widget = new Widget(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

inline QPushButton *button(const QString &text, const char *name, QWidget *parent,
                           const QString &hint = {})
{
    auto *widget = named<QPushButton>(name, parent);
    widget->setText(text);
    widget->setToolTip(hint);
    return widget;
}

// A date box as the member forms show dates (DateBox): dd/MM/yyyy, with a calendar to pick
// from, a click selecting the part under it.
QDateEdit *dateBox(const char *name, QWidget *parent);

// Yellow for a bad entry, white for a good one.
void markEntry(QWidget *control, bool bad);
// The grids and memos: white while they can be used, silver or grey while they cannot.
void setGridColour(QWidget *grid, const char *colour);

} // namespace tolvane::members
