/*
 * Borrows an existing widget, shows it in a frameless popup window and gives it back when the
 * popup is destroyed. The constructor records the widget's parent, visibility and geometry for the
 * destructor to restore. ClosePopup and closeEvent share m_closed, so the accept callback runs at
 * most once: Enter, a double-click and a close from outside accept, Escape does not. Closing also
 * deletes the popup, so a pointer from ShowPopup must not be used after that.
 */
#include "scheduler/ui/TSchedPopup.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QSizeGrip>
#include <QVBoxLayout>

namespace tolvane::scheduler {

// The control must not be null. Its state is read in the initialisers because setParent below
// changes the parent and hides the control.
TSchedPopup::TSchedPopup(QWidget *control, CloseCallback onAccept, bool sizable)
    : QFrame(nullptr, Qt::Popup | Qt::FramelessWindowHint), m_control(control),
      m_savedParent(control->parentWidget()), m_hadParent(control->parentWidget() != nullptr),
      m_savedVisible(control->isVisible()), m_savedGeometry(control->geometry()),
      m_onAccept(std::move(onAccept))
{
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    const QSize size = control->size();
    control->setParent(this);
    layout->addWidget(control);
    control->setVisible(true);
    int grip = 0;
    if (sizable) {
        auto *sizeGrip = new QSizeGrip(this);
        layout->addWidget(sizeGrip, 0, Qt::AlignRight | Qt::AlignBottom);
        grip = sizeGrip->sizeHint().height();
    }
    // The 2 pixels are the frame's line on both sides; a size grip adds its own height.
    resize(size + QSize(2, 2 + grip));
    control->installEventFilter(this);
}

TSchedPopup::~TSchedPopup()
{
    if (!m_control)
        return;
    // The control goes back where it came from, as it was; when its owner went meanwhile, it
    // goes too.
    m_control->removeEventFilter(this);
    if (m_hadParent && !m_savedParent) {
        delete m_control;
        return;
    }
    // Left as a child, the control would be deleted along with the popup. setParent hides it, so
    // visibility is restored last.
    m_control->setParent(m_savedParent);
    m_control->setGeometry(m_savedGeometry);
    m_control->setVisible(m_savedVisible);
}

TSchedPopup *TSchedPopup::ShowPopup(QWidget *control, QWidget *relativeTo, const QPoint &pos,
                                    CloseCallback onAccept, bool sizable)
{
    auto *popup = new TSchedPopup(control, std::move(onAccept), sizable);
    // Without relativeTo, the position is taken as a global one.
    popup->move(relativeTo ? relativeTo->mapToGlobal(pos) : pos);
    popup->show();
    control->setFocus();
    return popup;
}

TSchedPopup *TSchedPopup::HostOf(const QWidget *control)
{
    // Only the direct parent counts, so the result is null once the control has been given back.
    return control ? qobject_cast<TSchedPopup *>(control->parentWidget()) : nullptr;
}

void TSchedPopup::ClosePopup(bool accepted)
{
    if (m_closed)
        return;
    // Set before the callback and close(), so closeEvent finds the matter settled and does not
    // accept as well.
    m_closed = true;
    if (accepted && m_onAccept && m_control)
        m_onAccept(m_control);
    QWidget *owner = m_savedParent;
    close();
    if (owner && owner->focusPolicy() != Qt::NoFocus)
        owner->setFocus();
}

void TSchedPopup::keyPressEvent(QKeyEvent *event)
{
    const bool plain =
        !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        ClosePopup(true);
        return;
    }
    // Caught before the base class, which closes a popup on Escape; closeEvent would then accept
    // the choice.
    if (event->key() == Qt::Key_Escape) {
        ClosePopup(false);
        return;
    }
    QFrame::keyPressEvent(event);
}

// Closed from outside (a click elsewhere): the choice shown is taken.
void TSchedPopup::closeEvent(QCloseEvent *event)
{
    if (!m_closed) {
        m_closed = true;
        if (m_onAccept && m_control)
            m_onAccept(m_control);
    }
    QFrame::closeEvent(event);
}

bool TSchedPopup::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_control && event->type() == QEvent::MouseButtonDblClick) {
        ClosePopup(true);
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace tolvane::scheduler
