/*
 * Sorts the text of the number box into a kind and a number, and answers the desk's small
 * questions about entries, places and licences from the values passed in, keeping no state.
 */
#include "cashbox/core/DeskEntry.h"

#include "cashbox/core/DeskCodes.h"
#include "storage/core/Fields.h"
#include "storage/core/Row.h"

namespace tolvane::cashbox {

DeskEntry DeskEntry::read(const QString &text)
{
    // The length counts spaces too, and exactly 8 characters still means typed by hand. Passing
    // this test also guarantees a first character for front().
    if (text.size() <= 8)
        return {Kind::Member, text, false};
    const QChar kind = text.front();
    const Kind read = kind == BarcodeKindDigit::Stock     ? Kind::Stock
                      : kind == BarcodeKindDigit::Prepaid ? Kind::Prepaid
                                                          : Kind::Member;
    return {read, text.mid(1), true};
}

std::optional<qint32> wholeNumber(const QString &text)
{
    bool ok = false;
    const qint32 number = text.trimmed().toInt(&ok);
    return ok ? std::optional<qint32>(number) : std::nullopt;
}

bool asksCapacityQuestion(const DeskEntry &entry, bool sessionChosen, int placesRemaining)
{
    return entry.scanned && entry.kind != DeskEntry::Kind::Stock && sessionChosen &&
           placesRemaining <= 1;
}

LicenceState licenceState(const Row &member, const QDateTime &now)
{
    const QDate expiry = member.date(fields::personaldetails::Licenceexpiry);
    if (!expiry.isValid())
        return LicenceState::None;
    // An expiry of 10 May becomes 10 May 00:00: at that exact midnight the licence is still in
    // date, a moment later it is expired.
    return QDateTime(expiry, QTime(0, 0)) < now ? LicenceState::Expired : LicenceState::InDate;
}

} // namespace tolvane::cashbox
