/*
 * Holds one session's values and passes its changes on to OnChange and, for an item in a store, to
 * the store's lists. Plain fields go through setValue, which compares, assigns and reports; times
 * and series fields go through helpers that also take the item out of the lists before the change
 * and put it back after. AssignStored does none of this, so its caller has to relist the item and
 * report the change.
 */
#include "scheduler/core/TSchedItem.h"

#include "scheduler/core/TSchedServer.h"

#include <utility>

namespace tolvane::scheduler {

TSchedItem::~TSchedItem()
{
    if (m_server)
        m_server->RemoveItem(this);
}

void TSchedItem::Changed()
{
    if (OnChange)
        OnChange(this);
}

TSchedItemRec TSchedItem::Rec() const
{
    // The values are positional and must follow the member order of TSchedItemRec, where Id comes
    // right after Kind, unlike in this class. Two swapped ints would still compile.
    return {m_start,          m_finish,         m_caption,    m_kind,      m_id,
            m_description,    m_alarmAdvance,   m_alarmEnabled, m_alarmPlaySound,
            m_alarmSoundPath, m_imageIndex,     m_recurInfo,  m_recurId};
}

template <typename T> void TSchedItem::setValue(T &field, const T &value)
{
    if (field == value)
        return;
    field = value;
    Changed();
}

void TSchedItem::setIndexedTime(QDateTime &field, const QDateTime &value)
{
    if (field == value)
        return;
    if (!m_server) {
        field = value;
        Changed();
        return;
    }
    // Out of the lists under the old times and back under the new ones, so that every day list
    // stays in time order and lists the item on exactly the days it now touches.
    TSchedServer *server = m_server;
    // The store is kept in a local because a handler of Changed may take the item out and null
    // m_server, and the update must end on the store it began on. An item freed by such a handler
    // lives until EndUpdate, so nothing here touches it afterwards.
    server->BeginUpdate();
    server->m_lists.Remove(this);
    field = value;
    server->m_lists.Insert(this);
    Changed();
    server->EndUpdate();
}

template <typename T> void TSchedItem::setSeriesValue(T &field, const T &value)
{
    if (field == value)
        return;
    // The lists still place the item by its old series values, so it leaves them before the field
    // changes.
    if (m_server)
        m_server->m_lists.Remove(this);
    field = value;
    if (m_server)
        m_server->m_lists.Insert(this);
    Changed();
}

// Leaves m_snoozeInterval as it is, since the record carries no snooze.
void TSchedItem::AssignStored(const TSchedItemRec &rec)
{
    m_start = rec.Start;
    m_finish = rec.Finish;
    m_caption = rec.Caption;
    m_kind = rec.Kind;
    m_id = rec.Id;
    m_description = rec.Description;
    m_alarmAdvance = rec.AlarmAdvance;
    m_alarmEnabled = rec.AlarmEnabled;
    m_alarmPlaySound = rec.AlarmPlaySound;
    m_alarmSoundPath = rec.AlarmSoundPath;
    m_imageIndex = rec.ImageIndex;
    m_recurInfo = rec.RecurInfo;
    m_recurId = rec.RecurId;
}

void TSchedItem::SetStart(const QDateTime &value)
{
    setIndexedTime(m_start, value);
}

void TSchedItem::SetFinish(const QDateTime &value)
{
    setIndexedTime(m_finish, value);
}

void TSchedItem::SetCaption(const QString &value)
{
    setValue(m_caption, value);
}

void TSchedItem::SetKind(int value)
{
    setValue(m_kind, value);
}

void TSchedItem::SetDescription(const QString &value)
{
    setValue(m_description, value);
}

void TSchedItem::SetAlarmAdvance(int value)
{
    setValue(m_alarmAdvance, value);
}

void TSchedItem::SetSnoozeInterval(int value)
{
    setValue(m_snoozeInterval, value);
}

void TSchedItem::SetAlarmEnabled(bool value)
{
    setValue(m_alarmEnabled, value);
}

void TSchedItem::SetImageIndex(int value)
{
    setValue(m_imageIndex, value);
}

void TSchedItem::SetRecurInfo(TSchedItemRecurInfo value)
{
    setSeriesValue(m_recurInfo, value);
}

void TSchedItem::SetRecurId(int value)
{
    setSeriesValue(m_recurId, value);
}

void TSchedItem::SetId(int value)
{
    // A new key moves nothing in the lists, so the plain setter is enough.
    setValue(m_id, value);
}

void TSchedItem::Assign(const TSchedItem &source)
{
    SetId(source.Id());
    SetStart(source.Start());
    SetFinish(source.Finish());
    SetCaption(source.Caption());
    SetKind(source.Kind());
    SetDescription(source.Description());
    SetAlarmAdvance(source.AlarmAdvance());
    SetAlarmEnabled(source.AlarmEnabled());
    SetAlarmPlaySound(source.AlarmPlaySound());
    SetAlarmSoundPath(source.AlarmSoundPath());
    SetImageIndex(source.ImageIndex());
    SetRecurInfo(source.RecurInfo());
}

// Meant for an item outside a store, as AddItemRec uses it: there the setters merely fill fields.
// On a listed item each differing time would relist it and report a change of its own.
void TSchedItem::AssignRec(const TSchedItemRec &rec)
{
    SetStart(rec.Start);
    SetFinish(rec.Finish);
    SetCaption(rec.Caption);
    SetKind(rec.Kind);
    SetId(rec.Id);
    SetDescription(rec.Description);
    SetAlarmAdvance(rec.AlarmAdvance);
    SetAlarmEnabled(rec.AlarmEnabled);
    SetAlarmPlaySound(rec.AlarmPlaySound);
    SetAlarmSoundPath(rec.AlarmSoundPath);
    SetImageIndex(rec.ImageIndex);
    SetRecurInfo(rec.RecurInfo);
    SetRecurId(rec.RecurId);
}

} // namespace tolvane::scheduler
