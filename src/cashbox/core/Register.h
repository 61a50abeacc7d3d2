#pragma once

#include "cashbox/core/DaySessions.h"
#include "platform/core/DbResult.h"
#include "platform/core/Row.h"

#include <QString>
#include <optional>

namespace tolvane::cashbox {

// The group a session's attendance is written under: the group whose Clubname is the
// session's caption (exactly, case and all), its number as the register's day code ("07",
// "12"); "XX" and group 0 when no session was chosen, no group has that name or the look-up
// fails.
struct RegisterGroup
{
    QString dayCode = QStringLiteral("XX");
    qint32 group = 0;
};
RegisterGroup registerGroup(const std::optional<DaySession> &session);

// The name of the register's cell for a day of the month: "RegDetails_1" to "RegDetails_31".
QString registerDayField(int day);

// A member's register row of a month (texts "yyyy" and "mm"); nullopt when he has none.
DbExpected<std::optional<Row>> findRegisterRow(qint32 member, const QString &year,
                                               const QString &month);

// A member's new register row of a month, dated the month's first day, with one day cell.
struct NewRegisterRow
{
    qint32 member = 0;
    QString surname;
    QString firstname;
    QString year;
    QString month;
    qint32 group = 0;
    qint32 gradeTot = 0;
    int day = 0;
    QString dayCode;
};
DbExpected<qint32> addRegisterRow(const NewRegisterRow &row);

} // namespace tolvane::cashbox
