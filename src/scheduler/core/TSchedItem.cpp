#include "scheduler/core/TSchedItem.h"

#include "scheduler/core/TSchedServer.h"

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
    // Out of the day lists under the old times and back under the new ones, so that every day
    // list stays in time order and lists the item on exactly the days it now touches.
    TSchedServer *server = m_server;
    server->BeginUpdate();
    server->UnindexItemDays(this);
    field = value;
    server->IndexItemDays(this);
    Changed();
    server->EndUpdate();
}

template <typename T> void TSchedItem::setSeriesValue(T &field, const T &value)
{
    if (field == value)
        return;
    if (m_server)
        m_server->m_series.Remove(this);
    field = value;
    if (m_server)
        m_server->AddToSeries(this);
    Changed();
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
