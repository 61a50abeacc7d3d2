/*
 * Reads the machine's zone as a bias and turns the difference of two biases into ruler slots.
 */
#include "scheduler/core/SchedTimeZone.h"

#include <QDateTime>
#include <QTimeZone>

namespace tolvane::scheduler {

bool IsAutoDaylightAdjust()
{
    return true;
}

TSchedTimeZoneInfo systemTimeZone()
{
    const QTimeZone zone = QTimeZone::systemTimeZone();
    const QDateTime now = QDateTime::currentDateTime();
    TSchedTimeZoneInfo info;
    // Qt gives seconds east of UTC, hence the sign change: one hour east is 3600, a Bias of -60.
    info.Bias = -zone.standardTimeOffset(now) / 60;
    info.StandardName = zone.displayName(QTimeZone::StandardTime);
    info.DaylightName = zone.displayName(QTimeZone::DaylightTime);
    info.DaylightBias = -zone.daylightTimeOffset(now) / 60;
    return info;
}

bool TSchedTimeZone::SetInfo(const TSchedTimeZoneInfo &info)
{
    if (info.Bias == Info.Bias)
        return false;
    Info = info;
    return true;
}

int TSchedTimeZone::SlotShift(int systemBias, int timeInterval) const
{
    // Biases 0 and -60 with 30-minute slots give 2. The division drops any part slot, and
    // timeInterval must not be 0.
    return (systemBias - Info.Bias) / timeInterval;
}

} // namespace tolvane::scheduler
