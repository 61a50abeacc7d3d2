#pragma once

#include "storage/core/Result.h"

#include <QString>
#include <QStringList>

namespace tolvane::crash {

// The units of work whose all-or-nothing the crash check proves: each is prepared once in a
// template copy of the centre, then run in a child process that is killed at a random moment.
QStringList unitNames();

// A unit torn on purpose, run only when named: a sale whose count and account row are written
// in two transactions with a pause between them. It proves the check itself, which must find
// the database left between the two and fail.
QString tornUnitName();

// Writes what the unit works on into the open database (a session with class bookings and a
// hundred bookings to close, a till to pay, an owed fee, 500 proposals, a stock item to sell;
// for the restore, an archive of the folder as it is, then a change to the folder that the
// restore will undo; for the repair, 3,000 till rows, then the till's root page destroyed).
// False with a reason on stderr.
bool prepareUnit(const QString &unit, const QString &folder);

// Runs the unit once on the open database, saying "ready" (Markers.h) just before its work, so
// that a kill lands inside the work, not in the program's start.
bool runUnit(const QString &unit, const QString &folder);

// A unit made of several transactions (the promotion: one a member), which a kill may leave
// after any of them.
bool hasSteps(const QString &unit);

// A unit that mends a damaged file (the repair of a table whose root page is destroyed): the
// state before it is no state to be left in, and only the state after it counts.
bool startsDamaged(const QString &unit);

// What a program's start does to a folder that a unit left, killed or not: an interrupted
// restore is finished or dropped; after the repair, the next start's check, a day's ordinary
// work on the repaired table and a second repair of it, its root destroyed again. The failure
// names a file the recovery could not move.
Result<> recoverFolder(const QString &unit, const QString &folder);

} // namespace tolvane::crash
