#pragma once

#include <QList>
#include <QToolButton>
#include <QWidget>

namespace tolvane::desktop {

// The row of buttons under a grid: first, prior, next, last, insert, delete, edit, post,
// cancel and refresh, or only the first four where it steps through the members. It only
// asks; the grid it serves moves and writes.
class NavigatorBar : public QWidget
{
    Q_OBJECT

public:
    enum class Button
    {
        First,
        Prior,
        Next,
        Last,
        Insert,
        Delete,
        Edit,
        Post,
        Cancel,
        Refresh,
    };

    NavigatorBar(const QString &name, QList<Button> buttons, QWidget *parent = nullptr);

    static QList<Button> allButtons();
    static QList<Button> movingButtons();

    QToolButton *button(Button which) const;
    // Enables what makes sense now: moving while rows are shown, writing while a row is edited.
    void showState(bool editing, int position, int rows);

Q_SIGNALS:
    void clicked(tolvane::desktop::NavigatorBar::Button button);

private:
    QList<std::pair<Button, QToolButton *>> m_buttons;
};

} // namespace tolvane::desktop
