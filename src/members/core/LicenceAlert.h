#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

namespace tolvane::members {

// The status of a member's current sports licence, shown on the summary page, never stored.
enum class LicenceAlert
{
    InDate,
    OutOfDate,
    NoLicence,
    DecodeError,
};

// From the expiry as the editor shows it (dd/mm/yyyy): no text is "NO LICENCE", a text that
// is no date "DECODE ERROR", an expiry before the present moment "OUT OF DATE" (the expiry
// counts from midnight, so on the expiry day itself the licence is already out of date).
LicenceAlert licenceAlert(const QString &expiryText, const QDateTime &now);
// The same for a stored expiry (an empty field has no licence).
LicenceAlert licenceAlert(QDate expiry, const QDateTime &now);

// "IN DATE", "OUT OF DATE", "NO LICENCE" or "DECODE ERROR".
QString licenceAlertText(LicenceAlert alert);

// The expiry proposed for a licence added today: the same day a year on, 28 February for a
// later day of February, the 30th for the 31st of a 30-day month.
QDate proposedLicenceExpiry(QDate today);

} // namespace tolvane::members
