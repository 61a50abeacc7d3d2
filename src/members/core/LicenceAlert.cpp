/*
 * Derives a licence status from an expiry, turns the status into display text and proposes the
 * expiry of a new licence. Both status overloads meet in the one that takes text, so a stored date
 * goes by the same rules as a typed one.
 */
#include "members/core/LicenceAlert.h"

#include "members/core/TypedText.h"
#include "platform/core/Formats.h"

namespace tolvane::members {

LicenceAlert licenceAlert(const QString &expiryText, const QDateTime &now)
{
    const QString text = trimmed(expiryText);
    if (text.isEmpty())
        return LicenceAlert::NoLicence;
    const QDate expiry = parseDate(text);
    if (!expiry.isValid())
        return LicenceAlert::DecodeError;
    return expiry.startOfDay() < now ? LicenceAlert::OutOfDate : LicenceAlert::InDate;
}

LicenceAlert licenceAlert(QDate expiry, const QDateTime &now)
{
    return licenceAlert(formatDate(expiry), now);
}

QString licenceAlertText(LicenceAlert alert)
{
    switch (alert) {
    case LicenceAlert::InDate:
        return QStringLiteral("IN DATE");
    case LicenceAlert::OutOfDate:
        return QStringLiteral("OUT OF DATE");
    case LicenceAlert::NoLicence:
        return QStringLiteral("NO LICENCE");
    case LicenceAlert::DecodeError:
        return QStringLiteral("DECODE ERROR");
    }
    return {};
}

QDate proposedLicenceExpiry(QDate today)
{
    const int month = today.month();
    int day = today.day();
    // 29 February 2024 is capped to day 28 and gives 28 February 2025, a date that exists in every
    // year.
    if (month == 2 && day > 28)
        day = 28;
    if ((month == 4 || month == 6 || month == 9 || month == 11) && day > 30)
        day = 30;
    const QDate proposed(today.year() + 1, month, day);
    // An invalid today yields no valid date a year on and is handed back as it came.
    return proposed.isValid() ? proposed : today;
}

} // namespace tolvane::members
