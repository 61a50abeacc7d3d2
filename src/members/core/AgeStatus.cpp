/*
 * Derives a member's junior or senior mark from calendar dates.
 */
#include "members/core/AgeStatus.h"

namespace tolvane::members {

QString ageStatus(QDate dateOfBirth, QDate today)
{
    const int years = today.year() - dateOfBirth.year();
    bool senior = years > 16;
    // Only the year of the 16th birthday needs month and day: born 20 May 2008, 19 May 2024 gives
    // "J", 20 May "S".
    if (years == 16) {
        if (today.month() != dateOfBirth.month())
            senior = today.month() > dateOfBirth.month();
        else
            senior = today.day() >= dateOfBirth.day();
    }
    return senior ? QStringLiteral("S") : QStringLiteral("J");
}

QString defaultGradeMark(const QString &ageStatus)
{
    return ageStatus == u"S" ? QStringLiteral("S") : QStringLiteral("J");
}

} // namespace tolvane::members
