#include "frame/ui/CompletingComboBox.h"

#include <QAbstractItemModel>
#include <QKeyEvent>
#include <QLineEdit>

namespace tolvane {

TCompletingComboBox::TCompletingComboBox(QWidget *parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    takeOverEditPart();
    connect(this, &QComboBox::activated, this, &TCompletingComboBox::itemChosen);
    connect(model(), &QAbstractItemModel::rowsAboutToBeInserted, this,
            &TCompletingComboBox::beforeItemsAdded);
    connect(model(), &QAbstractItemModel::rowsInserted, this,
            &TCompletingComboBox::afterItemsAdded);
}

int TCompletingComboBox::FindCompletionIndex(const QString &text) const
{
    const Qt::CaseSensitivity cs = m_caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (int index = 0; index < count(); ++index) {
        if (itemText(index).left(text.size()).compare(text, cs) == 0)
            return index;
    }
    return -1;
}

void TCompletingComboBox::keyPressEvent(QKeyEvent *event)
{
    takeOverEditPart();
    int key = event->key();
    if (OnKeyDown)
        OnKeyDown(this, key, event->modifiers());
    m_skip = key == Qt::Key_Backspace || key == Qt::Key_Delete;
    QComboBox::keyPressEvent(event);
}

// QComboBox makes a new edit part, with its own completer, whenever the box becomes
// editable; this takes each new one over before it sees a key.
void TCompletingComboBox::takeOverEditPart()
{
    QLineEdit *edit = lineEdit();
    if (!edit || edit == m_editPart)
        return;
    m_editPart = edit;
    setCompleter(nullptr);
    connect(edit, &QLineEdit::textEdited, this, &TCompletingComboBox::editChanged);
}

void TCompletingComboBox::beforeItemsAdded()
{
    m_indexBeforeAdding = currentIndex();
    m_textBeforeAdding = currentText();
}

// QComboBox selects the first item when a list is filled into an empty box, which would put
// the first town into an empty town box; filling the list leaves the text as it was.
void TCompletingComboBox::afterItemsAdded()
{
    if (m_indexBeforeAdding != -1 || currentIndex() == -1)
        return;
    setCurrentIndex(-1);
    if (isEditable())
        setEditText(m_textBeforeAdding);
}

void TCompletingComboBox::editChanged()
{
    complete();
    notifyChange();
}

// A whole item chosen from the list is the user's choice: it is not completed into a longer
// item, only reported when it changed the text.
void TCompletingComboBox::itemChosen()
{
    if (currentText() != m_lastText)
        notifyChange();
}

void TCompletingComboBox::complete()
{
    const QString text = currentText();
    if (!isEditable() || !m_autoComplete || m_skip || text.isEmpty())
        return;
    const int index = FindCompletionIndex(text);
    if (index < 0)
        return;
    const QString item = itemText(index);
    const qsizetype typed = text.size();
    if (item.size() == typed)
        return;
    QString newText = text + item.mid(typed);
    if (OnComplete)
        OnComplete(this, index, newText);
    // Setting the text from here raises no textEdited, so the completion is not completed
    // again.
    lineEdit()->setText(newText);
    lineEdit()->setSelection(int(typed), int(newText.size() - typed));
}

void TCompletingComboBox::notifyChange()
{
    m_lastText = currentText();
    if (OnChange)
        OnChange(this);
}

} // namespace tolvane
