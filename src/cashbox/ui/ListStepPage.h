#pragma once

#include "cashbox/ui/RowGrid.h"

#include <QWidget>

class QPushButton;

namespace tolvane::cashbox {

// A step that shows rows in a grid with its buttons: REGISTERED, PRE-REGISTERED and
// TILL CONTENTS.
class ListStepPage : public QWidget
{
    Q_OBJECT

public:
    struct ButtonName
    {
        const char *name;
        QString caption;
        QString hint;
    };

    ListStepPage(const char *page, const QString &title, QList<RowGrid::Column> columns,
                 const QList<ButtonName> &buttons, QWidget *parent = nullptr);

    RowGrid *grid() const { return m_grid; }
    QPushButton *button(const char *name) const;

private:
    RowGrid *m_grid = nullptr;
};

} // namespace tolvane::cashbox
