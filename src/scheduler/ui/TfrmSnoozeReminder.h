#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;

namespace tolvane::scheduler {

class TSchedItem;
class TSchedServer;

// The window of one due reminder: the session's caption and notes, and Dismiss (the reminder
// off for good), Snooze (due again after the chosen time) and Open Item (the session editor on
// the session). Not modal, so that it can be used while the session editor is open; several
// can be open at once. It closes itself when its session is deleted.
class TfrmSnoozeReminder : public QWidget
{
    Q_OBJECT

public:
    using OpenItem = std::function<void(TSchedItem *)>;

    TfrmSnoozeReminder(TSchedItem *item, OpenItem openItem, QWidget *parent = nullptr);

    TSchedItem *item() const { return m_item; }

    void btDismissClick();
    void btSnoozeClick();
    void btOpenItemClick();

private:
    void ServerNotify(int code, TSchedItem *item);

    TSchedItem *m_item;
    QPointer<TSchedServer> m_server;
    OpenItem m_openItem;
    QLabel *m_caption;
    QLabel *m_subject;
    QComboBox *m_remind;
};

// Opens the reminder window for the item and sounds its reminder; the window frees itself
// when it closes.
TfrmSnoozeReminder *ShowReminder(TSchedItem *item, TfrmSnoozeReminder::OpenItem openItem);

} // namespace tolvane::scheduler
