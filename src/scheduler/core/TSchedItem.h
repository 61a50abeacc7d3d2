#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

namespace tolvane::scheduler {

class TSchedServer;

enum class TSchedItemRecurInfo
{
    riNoRecurrence = 0,
    riRecurrence = 1,
    riCanceledRecurrence = 2,
};

// The values from which the store makes an item (a new item's reminder is not snoozed).
struct TSchedItemRec
{
    QDateTime Start;
    QDateTime Finish;
    QString Caption;
    int Kind = 0;
    int Id = 0;
    QString Description;
    int AlarmAdvance = 15;
    bool AlarmEnabled = true;
    bool AlarmPlaySound = false;
    QString AlarmSoundPath;
    int ImageIndex = 0;
    TSchedItemRecurInfo RecurInfo = TSchedItemRecurInfo::riNoRecurrence;
    int RecurId = 0;
};

// One scheduled session occurrence. Every setter compares first; an effective change raises
// OnChange, which the store takes over when the item joins it. A setter changes the item in
// memory only: an item of a store whose changes are to be stored changes through the store
// (TSchedServer::ChangeItem), which keeps them first.
class TSchedItem
{
public:
    TSchedItem() = default;
    // An item that belongs to a store leaves it first.
    virtual ~TSchedItem();
    TSchedItem(const TSchedItem &) = delete;
    TSchedItem &operator=(const TSchedItem &) = delete;

    const QDateTime &Start() const { return m_start; }
    const QDateTime &Finish() const { return m_finish; }
    const QString &Caption() const { return m_caption; }
    int Kind() const { return m_kind; }
    const QString &Description() const { return m_description; }
    int AlarmAdvance() const { return m_alarmAdvance; }
    int SnoozeInterval() const { return m_snoozeInterval; }
    bool AlarmEnabled() const { return m_alarmEnabled; }
    bool AlarmPlaySound() const { return m_alarmPlaySound; }
    const QString &AlarmSoundPath() const { return m_alarmSoundPath; }
    int ImageIndex() const { return m_imageIndex; }
    TSchedItemRecurInfo RecurInfo() const { return m_recurInfo; }
    int RecurId() const { return m_recurId; }
    int Id() const { return m_id; }
    TSchedServer *Server() const { return m_server; }
    // The values of the item, as a new item would be made from them.
    TSchedItemRec Rec() const;

    void SetStart(const QDateTime &value);
    void SetFinish(const QDateTime &value);
    void SetCaption(const QString &value);
    void SetKind(int value);
    void SetDescription(const QString &value);
    void SetAlarmAdvance(int value);
    // The snooze is not stored.
    void SetSnoozeInterval(int value);
    void SetAlarmEnabled(bool value);
    // The sound settings are plain values: setting them raises no change.
    void SetAlarmPlaySound(bool value) { m_alarmPlaySound = value; }
    void SetAlarmSoundPath(const QString &value) { m_alarmSoundPath = value; }
    void SetImageIndex(int value);
    void SetRecurInfo(TSchedItemRecurInfo value);
    void SetRecurId(int value);
    // The key the item is stored under.
    void SetId(int value);

    // Copies the values a new occurrence shares with this one, through the setters; the
    // snooze and the series number stay this item's own.
    void Assign(const TSchedItem &source);
    void AssignRec(const TSchedItemRec &rec);

    std::function<void(TSchedItem *)> OnChange;

private:
    friend class TSchedServer;

    void Changed();
    template <typename T> void setValue(T &field, const T &value);
    // Takes values that are stored already; the store lists the item anew around this.
    void AssignStored(const TSchedItemRec &rec);
    // Start, Finish, RecurInfo and RecurId decide where the store lists the item.
    void setIndexedTime(QDateTime &field, const QDateTime &value);
    template <typename T> void setSeriesValue(T &field, const T &value);

    QDateTime m_start;
    QDateTime m_finish;
    QString m_caption;
    int m_kind = 0;
    QString m_description;
    int m_alarmAdvance = 15;
    int m_snoozeInterval = 0;
    bool m_alarmEnabled = true;
    bool m_alarmPlaySound = false;
    QString m_alarmSoundPath;
    int m_imageIndex = 0;
    TSchedItemRecurInfo m_recurInfo = TSchedItemRecurInfo::riNoRecurrence;
    int m_recurId = 0;
    int m_id = 0;
    TSchedServer *m_server = nullptr;
};

} // namespace tolvane::scheduler
