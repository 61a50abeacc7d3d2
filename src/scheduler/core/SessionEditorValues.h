#pragma once

#include "scheduler/core/SessionRecurrence.h"
#include "scheduler/core/SessionRows.h"
#include "scheduler/core/TSchedItem.h"
#include "storage/core/Result.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace tolvane::scheduler {

// The session kinds (Kind of sched.DB), in the order of the editor's list.
enum SessionKindCode
{
    skMartialArts = 0,
    skFitness = 1,
    skRelaxation = 2,
    skOther = 3,
    skHolistic = 4,
};

// Rooms (ResourceID of events.DB).
enum RoomNumber
{
    rnNone = 0,
    rnMainHall = 1,
    rnHolisticRoom = 2,
};

// The room a session of the kind takes place in.
RoomNumber roomOfKind(int kind);

// What the session editor holds when the user presses OK: dates and times as typed, the keys
// of the picked group and instructor (0 for a prompt), and the rest as shown.
struct SessionEditorInput
{
    QString startDate;
    QString startTime;
    QString endDate;
    QString endTime;
    bool allDay = false;
    int groupKey = 0;
    QString caption; // the picked group's name
    int instructorKey = 0;
    int kind = skMartialArts;
    // The stored room, kept with a stored kind the editor's list lacks; -1 for the kind's room.
    int room = -1;
    QString description;
    bool reminder = false;
    QString reminderText;
    bool playSound = false;
    QString soundPath;
    // Only for a new session with its recurrence box ticked.
    bool recurrence = false;
    RecurrencePattern pattern = RecurrencePattern::Weekly;
    bool endAfter = true;
    QString endAfterText;
    QString endByText;
};

// The input read and checked: the times as stored and the recurrence, if any.
struct SessionValues
{
    QDateTime start;
    QDateTime finish;
    QString caption;
    int kind = skMartialArts;
    QString description;
    bool alarmEnabled = false;
    int alarmAdvance = 15;
    bool playSound = false;
    QString soundPath;
    SessionPlace place;
    std::optional<SessionRecurrence> recurrence;
};

// Dates as the editor shows them (dd/mm/yyyy) and times (hh:mm).
QString editorDateText(const QDate &date);
QString editorTimeText(const QTime &time);
// A time typed as h:mm or h:mm:ss; invalid otherwise.
QTime parseEditorTime(const QString &text);
// A date and time typed as a date, optionally followed by a time.
QDateTime parseEditorDateTime(const QString &text);

// The reminder text as the editor keeps it when the user leaves it: an unreadable number
// becomes "15 minutes".
QString checkedReminderText(const QString &text);

// Checks the input in the order the user is told: the instructor, the session type, then that
// every date, time and number can be read, then that the start is not after the end. The
// first failure is returned and the editor stays open with the input as typed.
Result<SessionValues> checkSessionInput(const SessionEditorInput &input);
// The question asked when a reminder is set for a session that has already started; nullopt
// when there is nothing to ask. `captionBox` is the caption shown (empty for a new session).
std::optional<QString> reminderPassedQuestion(const SessionValues &values,
                                              const QString &captionBox, const QDateTime &now);
// The question asked before saving a session that lasts longer than a year, most likely a
// year typed wrong (9999, or 2206 for 2026); nullopt when there is nothing to ask.
std::optional<QString> longSessionQuestion(const SessionValues &values);

// The question asked before saving a series whose occurrences run on for more than a year
// after the first, most likely an end typed wrong (31/12/9999), with how many sessions it
// would write; nullopt when there is nothing to ask.
std::optional<QString> longSeriesQuestion(const SessionValues &values);

// The values of a new session (its first occurrence) with the store's next series number
// when it repeats.
TSchedItemRec newSessionRec(const SessionValues &values, int nextRecurId);
// Gives an existing session's values the editor's; its series stays as it is.
void applySessionValues(TSchedItemRec &rec, const SessionValues &values);

} // namespace tolvane::scheduler
