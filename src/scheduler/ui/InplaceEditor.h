#pragma once

#include <QPlainTextEdit>

namespace tolvane::scheduler {

// The borderless box in which a caption is typed over its item: Enter accepts, Escape
// cancels, leaving it accepts, and Tab goes to the view instead of into the text.
class InplaceEditor : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit InplaceEditor(QWidget *view);

Q_SIGNALS:
    void accepted();
    void cancelled();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};

} // namespace tolvane::scheduler
