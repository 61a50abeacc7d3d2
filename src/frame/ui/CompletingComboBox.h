#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <functional>

namespace tolvane {

// A combo box that completes what the user types from its own items: as soon as the typed
// text is the beginning of an item, the rest of that item is appended and selected, so that
// typing on overwrites the suggestion and Tab or Enter accepts it. After Backspace or Delete
// it does not complete, so that the user can shorten the text.
//
// The box is editable (drop-down style) when created; a box that is not editable (drop-down
// list style) never completes. Qt's own inline completer is switched off, so that nothing
// completes twice, and Enter never adds the text to the items.
class TCompletingComboBox : public QComboBox
{
    Q_OBJECT
    Q_PROPERTY(bool AutoComplete READ autoComplete WRITE setAutoComplete)
    Q_PROPERTY(bool CaseSensitive READ caseSensitive WRITE setCaseSensitive)

public:
    // Called before a completion is applied, with the index of the item used and the completed
    // text, which the handler may change.
    using TCompleteEvent =
        std::function<void(TCompletingComboBox *sender, int completeIndex, QString &newText)>;
    using TNotifyEvent = std::function<void(TCompletingComboBox *sender)>;
    // Called before the box looks at a key, with the key (a Qt::Key value) by reference: the
    // key the handler leaves decides whether it counts as Backspace or Delete. The key press
    // itself still reaches the edit part, as the typed character does on any platform.
    using TKeyEvent =
        std::function<void(TCompletingComboBox *sender, int &key, Qt::KeyboardModifiers shift)>;

    explicit TCompletingComboBox(QWidget *parent = nullptr);

    bool autoComplete() const { return m_autoComplete; }
    void setAutoComplete(bool on) { m_autoComplete = on; }
    bool caseSensitive() const { return m_caseSensitive; }
    void setCaseSensitive(bool on) { m_caseSensitive = on; }

    // The index of the first item that begins with the text, or -1.
    int FindCompletionIndex(const QString &text) const;

    TCompleteEvent OnComplete;
    // Fired exactly once after every change of the text by the user, completed or not.
    TNotifyEvent OnChange;
    TKeyEvent OnKeyDown;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void takeOverEditPart();
    void beforeItemsAdded();
    void afterItemsAdded();
    void editChanged();
    void itemChosen();
    void complete();
    void notifyChange();

    bool m_autoComplete = false;
    bool m_caseSensitive = false;
    // Set by every key press: true after Backspace or Delete, so that shortening the text
    // does not complete it again.
    bool m_skip = false;
    QPointer<QLineEdit> m_editPart; // cleared when QComboBox deletes it
    QString m_lastText;
    int m_indexBeforeAdding = -1;
    QString m_textBeforeAdding;
};

} // namespace tolvane
