/*
 * Lets the standard delegate open the cell's editor, then limits it to the field behind the cell's
 * column.
 */
#include "desktop/ui/FieldEditorDelegate.h"

#include "desktop/core/GridModel.h"
#include "platform/ui/FieldBinding.h"

#include <QLineEdit>

namespace tolvane::desktop {

FieldEditorDelegate::FieldEditorDelegate(const GridModel &model, QObject *parent)
    : QStyledItemDelegate(parent), m_model(model)
{
}

QWidget *FieldEditorDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                           const QModelIndex &index) const
{
    QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
    // Other kinds of editor pass unchanged. The column number picks the field, so the index must
    // count columns as this model does.
    if (auto *line = qobject_cast<QLineEdit *>(editor); line && index.isValid())
        limitToField(line, m_model.columns().at(index.column()).field);
    return editor;
}

} // namespace tolvane::desktop
