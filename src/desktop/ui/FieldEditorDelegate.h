#pragma once

#include <QStyledItemDelegate>

namespace tolvane::desktop {

class GridModel;

// Opens a grid cell's editor that takes no more than its field keeps, so that a text is never
// cut without a word when its row is written.
class FieldEditorDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    FieldEditorDelegate(const GridModel &model, QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;

private:
    const GridModel &m_model;
};

} // namespace tolvane::desktop
