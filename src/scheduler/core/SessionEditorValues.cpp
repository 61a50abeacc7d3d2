/*
 * Turns what is typed in the session editor into checked values, and those into a session record.
 * checkSessionInput comes first and gives either complete values or the first problem found. The
 * question functions then look at checked values and return a text to confirm, or nullopt when
 * there is nothing to ask. newSessionRec fills a fresh record, while applySessionValues overwrites
 * an existing one. Times stay wall times throughout, except where the reminder question compares
 * with the clock.
 */
#include "scheduler/core/SessionEditorValues.h"

#include "platform/core/Formats.h"
#include "scheduler/core/SchedDateTime.h"

#include <QRegularExpression>

namespace tolvane::scheduler {

namespace {

QString notValid(const QString &text, const char *what)
{
    return QStringLiteral("'%1' is not a valid %2").arg(text, QLatin1String(what));
}

} // namespace

// Every kind other than skHolistic falls to the main hall.
RoomNumber roomOfKind(int kind)
{
    return kind == skHolistic ? rnHolisticRoom : rnMainHall;
}

QString editorDateText(const QDate &date)
{
    return formatDate(date);
}

QString editorTimeText(const QTime &time)
{
    return time.toString(QStringLiteral("HH:mm"));
}

// The pattern checks only the shape, and QTime checks the ranges: "25:10" matches but gives an
// invalid time, just as text that does not match does. Callers therefore need only isValid().
QTime parseEditorTime(const QString &text)
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(^\s*(\d{1,2}):(\d{2})(?::(\d{2}))?\s*$)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return {};
    return QTime(match.captured(1).toInt(), match.captured(2).toInt(),
                 match.captured(3).isEmpty() ? 0 : match.captured(3).toInt());
}

// Cuts at the first blank: the date stands before it, the time after it. A date alone means its
// midnight, but a time that cannot be read makes the whole value invalid instead of falling back
// to midnight.
QDateTime parseEditorDateTime(const QString &text)
{
    const QString trimmed = text.trimmed();
    const qsizetype space = trimmed.indexOf(QLatin1Char(' '));
    const QDate date = parseDate(space < 0 ? trimmed : trimmed.left(space));
    if (!date.isValid())
        return {};
    if (space < 0)
        return startOfDay(date);
    const QTime time = parseEditorTime(trimmed.mid(space + 1));
    return time.isValid() ? wallTime(date, time) : QDateTime();
}

// Tests whether a duration was read, not its value, so a text that parses as 0 is kept as typed.
QString checkedReminderText(const QString &text)
{
    return ParseDuration(text) ? text : FormatDuration(15);
}

// The checks run in a fixed order and stop at the first failure: keys, dates, times, recurrence,
// then the order of start and end. Values are returned only when all have passed.
Result<SessionValues> checkSessionInput(const SessionEditorInput &input)
{
    if (input.instructorKey == 0)
        return Failure::warning(QStringLiteral("Instructor has not been selected!"));
    if (input.groupKey == 0)
        return Failure::warning(QStringLiteral("Class type is null or has not been selected!"));

    const QDate startDate = parseDate(input.startDate);
    if (!startDate.isValid())
        return Failure::message(notValid(input.startDate, "date"));
    const QDate endDate = parseDate(input.endDate);
    if (!endDate.isValid())
        return Failure::message(notValid(input.endDate, "date"));
    // An all-day session keeps these midnights; its time fields are not read, so text left in them
    // cannot fail the check.
    QTime startTime(0, 0);
    QTime endTime(0, 0);
    if (!input.allDay) {
        startTime = parseEditorTime(input.startTime);
        if (!startTime.isValid())
            return Failure::message(notValid(input.startTime, "time"));
        endTime = parseEditorTime(input.endTime);
        if (!endTime.isValid())
            return Failure::message(notValid(input.endTime, "time"));
    }

    SessionValues values;
    if (input.recurrence) {
        SessionRecurrence recurrence;
        recurrence.pattern = input.pattern;
        recurrence.endAfter = input.endAfter;
        // Only the end that was chosen is parsed, so unreadable text in the other field does no
        // harm.
        if (input.endAfter) {
            bool ok = false;
            recurrence.occurrences = input.endAfterText.trimmed().toInt(&ok);
            if (!ok)
                return Failure::message(notValid(input.endAfterText, "integer value"));
        } else {
            recurrence.endBy = parseEditorDateTime(input.endByText);
            if (!recurrence.endBy.isValid())
                return Failure::message(notValid(input.endByText, "date and time"));
        }
        values.recurrence = recurrence;
    }

    const QDateTime start = wallTime(startDate, startTime);
    const QDateTime end = wallTime(endDate, endTime);
    // Compared before the all-day finish is moved on a day: an all-day session on one date has
    // equal ends here and must pass. A timed session of no length passes too.
    if (start > end)
        return Failure::warning(
            QStringLiteral("The end date you entered occurs before the start date"));

    // An all-day session runs from the first day's midnight to the midnight after its last.
    values.start = start;
    values.finish = input.allDay ? startOfDay(endDate.addDays(1)) : end;
    values.caption = input.caption;
    values.kind = input.kind;
    values.description = input.description;
    values.alarmEnabled = input.reminder;
    // Unreadable text gives 15 minutes, the same fallback that checkedReminderText shows.
    values.alarmAdvance = ParseDuration(input.reminderText).value_or(15);
    values.playSound = input.playSound;
    values.soundPath = input.soundPath;
    // A negative room means none was picked, and the kind decides; room 0 counts as picked.
    values.place = {input.room >= 0 ? input.room : int(roomOfKind(input.kind)),
                    input.instructorKey};
    return values;
}

// The start is a wall time, so it goes through instantOf before it is compared with the clock. A
// start equal to now raises no question.
std::optional<QString> reminderPassedQuestion(const SessionValues &values,
                                              const QString &captionBox, const QDateTime &now)
{
    if (!values.alarmEnabled || instantOf(values.start) >= now)
        return std::nullopt;
    return QStringLiteral(
               "The reminder for %1 cannot be set because its time has passed. Is this OK ?")
        .arg(captionBox);
}

std::optional<QString> longSessionQuestion(const SessionValues &values)
{
    // Exactly one year is still accepted: 1 March 2024 to 1 March 2025 asks nothing, a minute more
    // does.
    if (values.finish <= values.start.addYears(1))
        return std::nullopt;
    // The last day the calendar shows it on: an all-day session's finish is the midnight after.
    const QDate last = hasNoTimeOfDay(values.finish) ? values.finish.date().addDays(-1)
                                                     : values.finish.date();
    return QStringLiteral("The session ends on %1 \u2014 is that right?").arg(formatDate(last));
}

std::optional<QString> longSeriesQuestion(const SessionValues &values)
{
    if (!values.recurrence)
        return std::nullopt;
    // The count covers the whole series, so count - 1 is the index of its last session. Below 2
    // there is no later session to ask about.
    const int count = GetOccurrenceCount(*values.recurrence, values.start);
    if (count < 2)
        return std::nullopt;
    const QDateTime last = GetOccurrenceDate(values.recurrence->pattern, count - 1, values.start);
    if (last <= values.start.addYears(1))
        return std::nullopt;
    return QStringLiteral("This series has %1 sessions, up to %2 \u2014 is that right?")
        .arg(formatMask(QStringLiteral("#,##0"), double(count)), formatDate(last.date()));
}

// nextRecurId is used only for a series; otherwise the record keeps its default recurrence fields.
// The place in the values is not copied here, so the caller has to take it from them.
TSchedItemRec newSessionRec(const SessionValues &values, int nextRecurId)
{
    TSchedItemRec rec;
    rec.Start = values.start;
    rec.Finish = values.finish;
    rec.Caption = values.caption;
    rec.Description = values.description;
    rec.AlarmAdvance = values.alarmAdvance;
    rec.AlarmPlaySound = values.playSound;
    rec.AlarmSoundPath = values.soundPath;
    rec.AlarmEnabled = values.alarmEnabled;
    rec.Kind = values.kind;
    rec.Id = 0;
    rec.ImageIndex = 0;
    if (values.recurrence) {
        rec.RecurInfo = TSchedItemRecurInfo::riRecurrence;
        rec.RecurId = nextRecurId;
    }
    return rec;
}

// Leaves Id, ImageIndex, RecurInfo and RecurId alone, so an edited session keeps its identity and
// its tie to a series. A field added to the editor has to be copied both here and in
// newSessionRec.
void applySessionValues(TSchedItemRec &rec, const SessionValues &values)
{
    rec.Start = values.start;
    rec.Finish = values.finish;
    rec.Caption = values.caption;
    rec.Description = values.description;
    rec.AlarmPlaySound = values.playSound;
    rec.AlarmSoundPath = values.soundPath;
    rec.AlarmAdvance = values.alarmAdvance;
    rec.AlarmEnabled = values.alarmEnabled;
    rec.Kind = values.kind;
}

} // namespace tolvane::scheduler
