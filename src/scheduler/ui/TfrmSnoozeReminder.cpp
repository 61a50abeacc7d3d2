/*
 * Shows one session's reminder in its own window and carries out the button that is clicked.
 * ShowReminder builds the window, starts the sound, then places and shows it. The session is held
 * as a plain pointer that ServerNotify clears when the server reports the deletion, so the button
 * handlers test it before use. Dismiss and Snooze close the window only once their change has been
 * accepted.
 */
#include "scheduler/ui/TfrmSnoozeReminder.h"

#include "platform/core/Clock.h"
#include "platform/core/Formats.h"
#include "platform/core/Messages.h"
#include "scheduler/core/NotSaved.h"
#include "scheduler/core/Snooze.h"
#include "scheduler/core/TSchedServer.h"
#include "scheduler/ui/QtReminderSound.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace tolvane::scheduler {

// The item must not be null, as its server is read in the initializer list. The server itself may
// be null.
TfrmSnoozeReminder::TfrmSnoozeReminder(TSchedItem *item, OpenItem openItem, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), m_item(item),
      m_server(item->Server()), m_openItem(std::move(openItem)), m_caption(new QLabel),
      m_subject(new QLabel), m_remind(new QComboBox)
{
    setObjectName(QStringLiteral("frmSnoozeReminder"));
    // close() leads to deletion, so the window has to be created with new, as ShowReminder does.
    setAttribute(Qt::WA_DeleteOnClose);
    // Closing the main window ends the program, whatever reminders are still open.
    setAttribute(Qt::WA_QuitOnClose, false);
    m_caption->setObjectName(QStringLiteral("laCaption"));
    QFont bold = m_caption->font();
    bold.setBold(true);
    m_caption->setFont(bold);
    m_subject->setObjectName(QStringLiteral("laSubject"));
    m_subject->setWordWrap(true);
    m_remind->setObjectName(QStringLiteral("cbTimeRemind"));
    // A time may be typed as well as picked, which is why btSnoozeClick reads the current text and
    // not the index. NoInsert keeps typed text out of the list, and without a completer a typed
    // "1" is not extended to an entry such as "10 minutes".
    m_remind->setEditable(true);
    m_remind->setInsertPolicy(QComboBox::NoInsert);
    m_remind->setCompleter(nullptr);
    m_remind->addItems({QStringLiteral("5 minutes"), QStringLiteral("10 minutes"),
                        QStringLiteral("15 minutes"), QStringLiteral("30 minutes"),
                        QStringLiteral("1 hour"), QStringLiteral("2 hour"),
                        QStringLiteral("4 hour"), QStringLiteral("8 hour"), QStringLiteral("1 day"),
                        QStringLiteral("2 days")});
    m_remind->setCurrentIndex(0);

    const auto button = [](const QString &text, const QString &name) {
        auto *b = new QPushButton(text);
        b->setObjectName(name);
        return b;
    };
    QPushButton *dismiss = button(QStringLiteral("Dismiss"), QStringLiteral("btDismiss"));
    QPushButton *snooze = button(QStringLiteral("Snooze"), QStringLiteral("btSnooze"));
    QPushButton *open = button(QStringLiteral("Open Item"), QStringLiteral("btOpenItem"));

    auto *top = new QHBoxLayout;
    auto *texts = new QVBoxLayout;
    texts->addWidget(m_caption);
    texts->addWidget(m_subject);
    texts->addStretch();
    top->addLayout(texts, 1);
    auto *topButtons = new QVBoxLayout;
    topButtons->addWidget(dismiss);
    topButtons->addWidget(open);
    topButtons->addStretch();
    top->addLayout(topButtons);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_remind, 1);
    bottom->addWidget(snooze);
    // Installing the outer layout on this window also makes the widgets in the nested layouts its
    // children, which is why they are created without a parent.
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(new QLabel(QStringLiteral("Click Snooze to be reminded again:")));
    layout->addLayout(bottom);
    resize(380, 170);

    connect(dismiss, &QPushButton::clicked, this, &TfrmSnoozeReminder::btDismissClick);
    connect(snooze, &QPushButton::clicked, this, &TfrmSnoozeReminder::btSnoozeClick);
    connect(open, &QPushButton::clicked, this, &TfrmSnoozeReminder::btOpenItemClick);
    if (m_server)
        connect(m_server, &TSchedServer::Notify, this, &TfrmSnoozeReminder::ServerNotify);

    // The title, caption and notes are read once, when the window is built.
    setWindowTitle(QStringLiteral("Reminder : %1 - %2")
                       .arg(formatDateTime(item->Start()), formatDateTime(item->Finish())));
    m_caption->setText(item->Caption());
    m_subject->setText(item->Description());
}

// The reminder is off once that is stored; a refused write leaves it on, and the window open.
void TfrmSnoozeReminder::btDismissClick()
{
    if (m_item && m_server) {
        // The flag is cleared on a copy of the record, and the server is asked to make the change;
        // this handler does not touch the item itself on that path.
        TSchedItemRec dismissed = m_item->Rec();
        dismissed.AlarmEnabled = false;
        if (const Result<> kept = m_server->ChangeItem(*m_item, dismissed); !kept) {
            showFailure(notSaved(QStringLiteral("The dismissal"), kept.failure()));
            return;
        }
    } else if (m_item) {
        // Without a server there is no write that could be refused, so the flag is set directly
        // and the window closes.
        m_item->SetAlarmEnabled(false);
    }
    close();
}

void TfrmSnoozeReminder::btSnoozeClick()
{
    if (m_item) {
        // The text is interpreted by snoozeReminder, which is also given the current time. On
        // failure the window stays open with the text still in the box, so that another time can
        // be entered.
        if (const Result<> snoozed = snoozeReminder(*m_item, m_remind->currentText(), clock::now());
            !snoozed) {
            showFailure(snoozed.failure());
            return;
        }
    }
    close();
}

void TfrmSnoozeReminder::btOpenItemClick()
{
    // The editor is modal: the window closes first, so that it is not left behind it.
    TSchedItem *item = m_item;
    // The item and the callback are copied to locals, so nothing after close() depends on the
    // members of a window that is on its way to being deleted.
    const OpenItem openItem = m_openItem;
    close();
    if (item && openItem)
        openItem(item);
}

// Each open reminder hears of every notification from its server, so the code and the item are
// both compared. The pointer is cleared before closing so that nothing can use the deleted
// session.
void TfrmSnoozeReminder::ServerNotify(int code, TSchedItem *item)
{
    if (code == ncItemDeleted && item == m_item) {
        m_item = nullptr;
        close();
    }
}

TfrmSnoozeReminder *ShowReminder(TSchedItem *item, TfrmSnoozeReminder::OpenItem openItem)
{
    // The window gets no parent and so stands on its own. A caller that keeps the returned pointer
    // must allow for the window deleting itself.
    auto *window = new TfrmSnoozeReminder(item, std::move(openItem));
    // The sound plays while the window is already up and the program goes on.
    soundReminder(reminderSound(), item->AlarmPlaySound(), item->AlarmSoundPath());
    // Moving it before show() makes the window appear in its place at once instead of jumping
    // there.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - window->rect().center());
    window->show();
    return window;
}

} // namespace tolvane::scheduler
