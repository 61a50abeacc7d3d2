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

    // The step's two buttons: the one that acts on the chosen row and the one that goes back,
    // laid out in this order, or the other way round when backFirst.
    ListStepPage(const char *page, const QString &title, QList<RowGrid::Column> columns,
                 const ButtonName &action, const ButtonName &back, bool backFirst,
                 QWidget *parent = nullptr);

    RowGrid *grid() const { return m_grid; }
    QPushButton *actionButton() const { return m_action; }
    QPushButton *backButton() const { return m_back; }

private:
    RowGrid *m_grid = nullptr;
    QPushButton *m_action = nullptr;
    QPushButton *m_back = nullptr;
};

} // namespace tolvane::cashbox
