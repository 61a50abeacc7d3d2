#pragma once

#include "cashbox/core/DaySessions.h"
#include "cashbox/core/DeskCodes.h"
#include "storage/core/Result.h"
#include "storage/core/Row.h"

#include <QString>
#include <functional>
#include <optional>

namespace tolvane::cashbox {

// The group a session's attendance is written under: the group whose Clubname is the
// session's caption (exactly, case and all), its number as the register's day code ("07",
// "12"); "XX" and group 0 when no session was chosen, no group has that name or the look-up
// fails.
struct RegisterGroup
{
    QString dayCode = NoGroupDayCode;
    qint32 group = 0;
};
RegisterGroup registerGroup(const std::optional<DaySession> &session);

// A member's register row of a month with one day cell; a new one is dated the month's first
// day.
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

// What the caller tells the user when the row cannot be looked for, changed or added.
struct RegisterMessages
{
    QString find;
    QString update;
    QString insert;
};

// Writes the day cell of the member's register row of the row's month (its texts as given):
// on the row he has, after changeExisting has made (or written) its own changes to it, or on a
// new row as described. The failing step's message, none on success.
Result<> writeRegisterDay(const NewRegisterRow &row,
                          const std::function<Result<>(Row &)> &changeExisting,
                          const RegisterMessages &messages);

} // namespace tolvane::cashbox
