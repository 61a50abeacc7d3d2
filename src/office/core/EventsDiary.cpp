/*
 * Keeps a diary on one day and opens, writes or deletes that day's entry, which is found by its
 * year, month and day as text. searchNow fills m_entry and sets m_open; save, cancel and remove
 * work on that entry and end through close(). The functions that move the day do not look at
 * m_open, so callers must move it only while no entry is open. The month list and the month report
 * read the same table without the class.
 */
#include "office/core/EventsDiary.h"

#include "platform/core/Formats.h"
#include "platform/core/Trim.h"
#include "storage/core/Table.h"

namespace tolvane::office {

namespace cal = fields::calender;

namespace {

QString yearText(int year)
{
    return QString::number(year);
}

QString twoDigits(int number)
{
    // The padding matters because days and months are matched and sorted as text: 5 becomes "05",
    // which sorts before "10".
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

} // namespace

void EventsDiary::setYear(int year)
{
    const QDate moved(year, m_day.month(), m_day.day());
    // From 29 February 2024 to 2023 the moved date is invalid, so the diary goes to 1 February
    // 2023.
    m_day = moved.isValid() ? moved : QDate(year, m_day.month(), 1);
}

void EventsDiary::chooseMonth(int month)
{
    m_day = QDate(m_day.year(), month, 1);
}

void EventsDiary::chooseDay(QDate day)
{
    m_day = day;
}

void EventsDiary::chooseListedDay(const QString &diaryDay)
{
    bool ok = false;
    const int day = diaryDay.toInt(&ok);
    // Text that is no number gives day 0, which no month has, and "31" is no day of April; either
    // leaves m_day alone.
    const QDate chosen(m_day.year(), m_day.month(), day);
    if (ok && chosen.isValid())
        m_day = chosen;
}

QString EventsDiary::entryTitle() const
{
    return QStringLiteral("Event Diary for ") + twoDigits(m_day.day()) + u' ' +
           monthName(m_day.month()) + u' ' + yearText(m_day.year());
}

Result<> EventsDiary::searchNow()
{
    const Table diary(tables::calender);
    const QString year = yearText(m_day.year());
    const QString month = twoDigits(m_day.month());
    const QString day = twoDigits(m_day.day());
    const Result<std::optional<Row>> found =
        diary.findKey(indexes::calender::idxYMD, {year, month, day});
    if (!found)
        return found.failure().withMessage(QStringLiteral("Error setting EDIT mode [TL:L3764]"));
    if (*found) {
        m_entry = **found;
    } else {
        m_entry = diary.newRow();
        // The same three texts that the search used, so that the next search for this day finds
        // the row once it is saved.
        m_entry.set(cal::DiaryYear, year);
        m_entry.set(cal::DiaryMonth, month);
        m_entry.set(cal::DiaryDay, day);
        m_entry.set(cal::DiaryDate, m_day);
        m_entry.set(cal::Info, day + u' ' + monthName(m_day.month()) + u' ' + year);
    }
    m_open = true;
    return {};
}

Result<> EventsDiary::save(const QString &title, const QString &info)
{
    if (trimText(title).isEmpty())
        return Failure::message(QStringLiteral("Event Title cannot be blank [TL:L4484]"));
    m_entry.set(cal::DiaryTitle, title);
    m_entry.set(cal::Info, info);
    m_entry.set(cal::DiaryDate, m_day);
    const Result<qint32> posted = Table(tables::calender).post(m_entry);
    // Closes before the result is examined, so a failed write drops the entry too; only the blank
    // title above returns with it still open.
    close();
    if (!posted)
        return posted.failure().withMessage(
            QStringLiteral("Unable to update Diary Record [TL:L3720]"));
    return {};
}

void EventsDiary::cancel()
{
    close();
}

Result<> EventsDiary::remove()
{
    // The copy is needed because close() empties m_entry, while the key is still to be used for
    // the delete.
    const Row entry = m_entry;
    close();
    if (entry.isNew())
        return {};
    if (const Result<> removed = Table(tables::calender).remove(entry.key()); !removed)
        return removed.failure().withMessage(
            QStringLiteral("Unable to delete Diary Record [TL:L3706]"));
    return {};
}

void EventsDiary::close()
{
    m_open = false;
    m_entry = Row();
}

Select diaryMonth(int year, int month)
{
    return Select(indexes::calender::idxYMD)
        .where(cal::DiaryYear, yearText(year))
        .where(cal::DiaryMonth, twoDigits(month));
}

Result<DiaryMonthReport> diaryMonthReport(int year, int month)
{
    const Result<QList<Row>> rows = Table(tables::calender)
                                        .rows(Select()
                                                  .orderBy({cal::DiaryDay})
                                                  .where(cal::DiaryYear, yearText(year))
                                                  .where(cal::DiaryMonth, twoDigits(month)));
    if (!rows)
        return rows.failure().withMessage(
            QStringLiteral("Unable to set up and view diary report [TL:L3821]"));
    DiaryMonthReport report;
    report.title = QStringLiteral("Event Diary for ") + monthName(month) + u' ' + yearText(year);
    for (const Row &row : *rows)
        report.entries.append({row.text(cal::DiaryDay), row.text(cal::Info)});
    return report;
}

} // namespace tolvane::office
