#pragma once

#include "storage/core/Result.h"
#include "storage/core/Row.h"
#include "storage/core/Select.h"

#include <QDate>
#include <QList>
#include <QString>

namespace tolvane::office {

// The events diary: one calender.DB entry per day, found by its day texts (year "yyyy", month
// and day "mm" and "dd"). The diary stands on a day, as its calendar shows it, and is either
// listing that day's month or open on the day's entry; while open the day cannot change, so
// that the entry is always written for the day it was opened on. The entry's Info is plain
// text wherever it is shown.
class EventsDiary
{
public:
    explicit EventsDiary(QDate day) : m_day(day) {}

    QDate day() const { return m_day; }
    bool isOpen() const { return m_open; }
    // The open entry: the day's stored row, or a new one not written yet.
    const Row &entry() const { return m_entry; }

    // The year spin: the same day and month in that year; a day the year does not have
    // (29 February) becomes the 1st of the month.
    void setYear(int year);
    // The month list: day 1 of that month, so that the 31st never runs into the next month.
    void chooseMonth(int month);
    // The calendar.
    void chooseDay(QDate day);
    // A row of the month's list: its DiaryDay in the shown month; a day the month does not
    // have leaves the diary where it is.
    void chooseListedDay(const QString &diaryDay);

    // "Event Diary for 05 MARCH 2009": the title over the open entry.
    QString entryTitle() const;

    // Opens the day's entry, or a new one whose Info begins as the day, the month's name and
    // the year.
    [[nodiscard]] Result<> searchNow();
    // Writes the open entry with this title and text and lists again. A blank title is refused
    // and the entry stays open; a failed write lists again with nothing written.
    [[nodiscard]] Result<> save(const QString &title, const QString &info);
    // Drops the open entry's changes, or the new entry.
    void cancel();
    // Deletes the open entry at once, without a question; a new entry is simply dropped.
    [[nodiscard]] Result<> remove();

private:
    void close();

    QDate m_day;
    bool m_open = false;
    Row m_entry;
};

// The entries of a month in day order: the diary's month list.
Select diaryMonth(int year, int month);

// The month's entries as the month report prints them.
struct DiaryMonthReport
{
    QString title; // "Event Diary for MARCH 2009"
    struct Entry
    {
        QString day; // DiaryDay as stored
        QString info;
    };
    QList<Entry> entries;
};
Result<DiaryMonthReport> diaryMonthReport(int year, int month);

} // namespace tolvane::office
