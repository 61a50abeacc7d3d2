#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace tolvane {
class Row;
}

namespace tolvane::cashbox {

// What was typed or scanned into the booking number box. An entry longer than 8 characters
// is a bar code whose first character gives its kind: "9" a stock item, "8" a prepaid ticket,
// anything else a member card; the rest is the item's Unique or the member number. A shorter
// entry is a member number typed by hand.
struct DeskEntry
{
    enum class Kind
    {
        Member,
        Prepaid,
        Stock,
    };

    Kind kind = Kind::Member;
    QString number; // the entry without its kind character
    bool scanned = false;

    static DeskEntry read(const QString &text);
};

// A whole number within 32 bits; nullopt for anything else ("abc", "8000000042").
std::optional<qint32> wholeNumber(const QString &text);

// The capacity question is asked only for a scanned member or prepaid card while a session is
// chosen and at most one place is left.
bool asksCapacityQuestion(const DeskEntry &entry, bool sessionChosen, int placesRemaining);

enum class LicenceState
{
    InDate,
    Expired,
    None,
};

// The member's licence at this moment: an expiry before the present moment is expired, so the
// expiry day itself already counts as expired.
LicenceState licenceState(const Row &member, const QDateTime &now);

} // namespace tolvane::cashbox
