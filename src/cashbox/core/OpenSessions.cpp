/*
 * Counts the desk group's cashbook rows for each calendar day before the desk's day and turns each
 * count into one line of text.
 */
#include "cashbox/core/OpenSessions.h"

#include "platform/core/Formats.h"
#include "storage/core/Table.h"

#include <QMap>

namespace tolvane::cashbox {

Result<QStringList> earlierOpenSessions(const Desk &desk)
{
    namespace cb = fields::cashbook;
    const Result<QList<QVariantList>> days =
        Table(tables::cashbook)
            .values(Select().where(cb::CbClubnumber, desk.group),
                    {cb::CbYear.index(), cb::CbMonth.index(), cb::CbDay.index()});
    if (!days)
        return days.failure();
    // Read as whole numbers, as the desk reads its own day's bookings: "5" and "05" are one day.
    QMap<QDate, int> open;
    for (const QVariantList &day : *days) {
        // A part that is not a number converts to 0, which makes the date invalid, so the check
        // below drops the row instead of failing the list.
        const QDate date(day.at(0).toString().trimmed().toInt(),
                         day.at(1).toString().trimmed().toInt(),
                         day.at(2).toString().trimmed().toInt());
        if (date.isValid() && date < desk.day)
            ++open[date];
    }
    QStringList notices;
    // QMap walks its keys in ascending order, so the days come out earliest first without a sort.
    for (auto it = open.cbegin(); it != open.cend(); ++it)
        notices.append(
            QStringLiteral("The session of %1 is still open: %2 %3")
                .arg(formatDate(it.key()))
                .arg(it.value())
                .arg(it.value() == 1 ? QStringLiteral("booking") : QStringLiteral("bookings")));
    return notices;
}

} // namespace tolvane::cashbox
