#pragma once

#include <QChar>
#include <QString>

// The code sets the desk writes and reads, named once so that no file spells a code itself.
namespace tolvane::cashbox {

// A booking's CbCode besides a fee category's own code.
namespace BookingCode {
inline const QString Owed = QStringLiteral("00");
inline const QString Guest = QStringLiteral("G");
inline const QString Unlisted = QStringLiteral("UN");
inline const QString Prepaid = QStringLiteral("PX");
} // namespace BookingCode

// The first character of a scanned bar code longer than eight characters.
namespace BarcodeKindDigit {
inline constexpr QChar Stock = u'9';
inline constexpr QChar Prepaid = u'8';
} // namespace BarcodeKindDigit

// An account row's TransType.
namespace TransTypeCode {
inline const QString Credit = QStringLiteral("C");
inline const QString Debit = QStringLiteral("D");
} // namespace TransTypeCode

// The register's day cell of a booking closed without a session of a known group.
inline const QString NoGroupDayCode = QStringLiteral("XX");

// A member's AgeStatus for a junior.
inline const QString JuniorAgeStatus = QStringLiteral("J");

} // namespace tolvane::cashbox
