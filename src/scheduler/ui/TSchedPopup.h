#pragma once

#include <QFrame>
#include <QPointer>
#include <QRect>
#include <functional>

namespace tolvane::scheduler {

// A frameless window that borrows a control (the calendar, a month selector) from its parent,
// shows it at a point and gives it back when it closes. Enter, a double click on the control
// or a click elsewhere accept; Escape cancels. Only an accepted popup calls its callback. A
// sizable popup has a grip in its corner.
class TSchedPopup : public QFrame
{
    Q_OBJECT

public:
    using CloseCallback = std::function<void(QWidget *control)>;

    // Shows `control` at `pos`, given in `relativeTo`'s client coordinates.
    static TSchedPopup *ShowPopup(QWidget *control, QWidget *relativeTo, const QPoint &pos,
                                  CloseCallback onAccept, bool sizable = false);
    // The open popup that hosts the control, if any.
    static TSchedPopup *HostOf(const QWidget *control);

    ~TSchedPopup() override;

    QWidget *Control() const { return m_control; }
    void ClosePopup(bool accepted);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TSchedPopup(QWidget *control, CloseCallback onAccept, bool sizable);

    QPointer<QWidget> m_control;
    QPointer<QWidget> m_savedParent;
    bool m_hadParent = false;
    bool m_savedVisible = false;
    QRect m_savedGeometry;
    CloseCallback m_onAccept;
    bool m_closed = false;
};

} // namespace tolvane::scheduler
