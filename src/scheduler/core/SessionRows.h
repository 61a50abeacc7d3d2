#pragma once

#include "storage/core/Result.h"

#include <functional>
#include <optional>

namespace tolvane {
class Table;
}

namespace tolvane::scheduler {

class TSchedServer;
struct TSchedItemRec;

// Where a session takes place and who leads it: its events.DB row's room (1 "Main Hall",
// 2 "The Holistic Room", 0 none) and instructor (InstructorUnique, 0 none).
struct SessionPlace
{
    int room = 0;
    int instructor = 0;
};

// Reads every session of sched.DB (through `sessions`, a table made for the connection to read
// on) in the order of their starts, handing each to take. Reading
// writes nothing: a session whose finish lies before its start is handed over the right way
// round and stored so only when it is saved, and a row whose start or finish is missing or
// unreadable stays in the table as it is and is not handed over. Returns how many rows were
// left out.
Result<int> readSessions(const Table &sessions,
                         const std::function<void(const TSchedItemRec &)> &take);
// Loads every session into the store, in one update of the store, so that the views lay
// themselves out once. Returns how many rows were left out.
Result<int> loadSessions(TSchedServer &server);
// What the start says when some sessions could not be loaded.
QString sessionsNotShownMessage(int count);

// Writes a new session: its sched.DB row and its events.DB row, both or neither. Returns the
// new row's Id; the caller gives it to the item.
Result<int> storeNewSession(const TSchedItemRec &rec, const SessionPlace &place);
// Writes the values of the session rec.Id that differ from `asRead` (what the store read or
// last wrote), on condition that the row still holds them as read: a change another program
// made to other fields stays, and when it changed one of these, or removed the session, nothing
// is written (DataError Changed, NotFound). Its events.DB start follows; the room and the
// instructor only when a place is given (the session editor's), so that moving a session in a
// view keeps them.
Result<> updateStoredSession(const TSchedItemRec &asRead, const TSchedItemRec &rec,
                             const std::optional<SessionPlace> &place);
// Deletes the session's two rows, each when it is found.
Result<> deleteStoredSession(int id);
// The room and instructor stored for the session; nullopt when it has no events.DB row.
Result<std::optional<SessionPlace>> storedPlace(int id);

} // namespace tolvane::scheduler
