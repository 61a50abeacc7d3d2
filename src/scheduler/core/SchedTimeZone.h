#pragma once

#include <QString>

namespace tolvane::scheduler {

// Whether the system moves its clock for daylight saving by itself. Linux always follows the
// zone's rules and has no switch to turn the change off, so the answer is always yes.
bool IsAutoDaylightAdjust();

// A time zone as a bias: the minutes to add to its local time to get UTC (west is positive).
struct TSchedTimeZoneInfo
{
    int Bias = 0;
    QString StandardName;
    QString DaylightName;
    int DaylightBias = 0;

    friend bool operator==(const TSchedTimeZoneInfo &, const TSchedTimeZoneInfo &) = default;
};

// The zone of this machine.
TSchedTimeZoneInfo systemTimeZone();

// The day view's second time zone: a ruler beside the main one, shifted by the difference of
// the two zones.
struct TSchedTimeZone
{
    bool Visible = false;
    bool AdjustTimeZone = IsAutoDaylightAdjust();
    QString Caption;
    TSchedTimeZoneInfo Info = systemTimeZone();

    // A record of the same bias changes nothing, so that names alone never move the ruler.
    bool SetInfo(const TSchedTimeZoneInfo &info);
    // The slots by which the second ruler's hours stand below the main ruler's.
    int SlotShift(int systemBias, int timeInterval) const;

    friend bool operator==(const TSchedTimeZone &, const TSchedTimeZone &) = default;
};

} // namespace tolvane::scheduler
