/*
 * Builds a page with a title and two buttons, centred between stretches, and passes each click on
 * as a signal. The page opens nothing itself; whoever connects to the signals decides what
 * follows.
 */
#include "scheduler/ui/HomePage.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tolvane::scheduler {

HomePage::HomePage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tsMain"));
    auto *title = new QLabel(QStringLiteral("Tolvane Scheduler"));
    QFont font = title->font();
    font.setPointSize(font.pointSize() * 2);
    font.setBold(true);
    title->setFont(font);
    title->setAlignment(Qt::AlignCenter);
    // The ampersand makes the next letter the button's shortcut: Alt+B here and Alt+S for the
    // other.
    auto *bookings = new QPushButton(QStringLiteral("Session &Bookings"));
    bookings->setObjectName(QStringLiteral("btnClassSched"));
    auto *editor = new QPushButton(QStringLiteral("&Session Editor"));
    editor->setObjectName(QStringLiteral("btnClassEdit"));
    for (QPushButton *button : {bookings, editor})
        button->setMinimumSize(220, 48);
    // The title and buttons were created without a parent; adding them to this layout makes the
    // page their owner.
    auto *layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(title);
    layout->addSpacing(24);
    layout->addWidget(bookings, 0, Qt::AlignHCenter);
    layout->addWidget(editor, 0, Qt::AlignHCenter);
    layout->addStretch();
    connect(bookings, &QPushButton::clicked, this, &HomePage::bookingsRequested);
    connect(editor, &QPushButton::clicked, this, &HomePage::schedulerRequested);
}

} // namespace tolvane::scheduler
