/*
 * Checks the scheduler's date arithmetic, its date, time and duration texts, the second time zone
 * and the set of selected dates. Where many inputs matter, a test walks a table of rows and uses
 * EXPECT, so one failing row does not hide those after it. The duration tests share one row type
 * and depend on the default locale, which belongs to the whole process, so the test that switches
 * it must put it back. The selected dates are checked through their bounds, their count and the
 * number of change notifications.
 */
#include "scheduler/core/SchedDateTime.h"

#include "scheduler/core/SchedDateTimeFormat.h"
#include "scheduler/core/SchedTimeZone.h"
#include "scheduler/core/TSchedSelDates.h"

#include <gtest/gtest.h>

using namespace tolvane::scheduler;

namespace {

// No value in `minutes` means the text must be refused, which differs from 0, a successful parse
// that yields no minutes.
struct Parse
{
    const char *text;
    std::optional<int> minutes;
};

} // namespace

TEST(SchedDateTime, WeekStartsAndWeekNumbers)
{
    struct Case
    {
        TSchedFirstDayOfWeek firstDay;
        QDate date;
        QDate weekStart;
        int week;
    };
    // Week 1 is the week holding 1 January, so the number depends on the first weekday. With
    // Saturday first, week 1 of 2024 starts on 30 December 2023; 9 March is 70 days later, which
    // makes it the start of week 11.
    const QList<Case> cases = {
        {dwMonday, QDate(2007, 1, 7), QDate(2007, 1, 1), 1},
        {dwSunday, QDate(2007, 1, 7), QDate(2007, 1, 7), 2},
        // The week that holds 1 January 2008 is week 1, even for 31 December.
        {dwMonday, QDate(2007, 12, 31), QDate(2007, 12, 31), 1},
        {dwMonday, QDate(2007, 12, 30), QDate(2007, 12, 24), 52},
        // A Sunday: its week began on 26 December 2005 and holds 1 January.
        {dwMonday, QDate(2006, 1, 1), QDate(2005, 12, 26), 1},
        {dwMonday, QDate(2006, 1, 2), QDate(2006, 1, 2), 2},
        {dwSaturday, QDate(2024, 3, 13), QDate(2024, 3, 9), 11},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(StartOfWeekDay(c.firstDay, c.date), c.weekStart)
            << c.date.toString().toStdString();
        EXPECT_EQ(EndOfWeekDay(c.firstDay, c.date), c.weekStart.addDays(6));
        EXPECT_EQ(WeekOfYear(c.firstDay, c.date), c.week) << c.date.toString().toStdString();
    }
    // The date-time form moves only the date and keeps the time of day.
    EXPECT_EQ(StartOfWeekDay(dwMonday, QDateTime(QDate(2007, 1, 7), QTime(9, 30))),
              QDateTime(QDate(2007, 1, 1), QTime(9, 30)));
}

TEST(SchedDateTime, TimePartsAndTheNextYear)
{
    struct Part
    {
        const char *text;
        int part;
        const char *expected;
    };
    // Parts count from 0: hours, minutes, seconds, then the am/pm mark. A missing third or fourth
    // part reads "00", and a known mark goes to part 3 even when the seconds are left out. "xm" is
    // no such mark, so it stays where it stands, as part 2. An index outside 0 to 3 gives an empty
    // text.
    const QList<Part> parts = {
        {"9:30", 0, "9"},
        {"9:30", 1, "30"},
        {"9:30", 2, "00"},
        {"9:30", 3, "00"},
        {"9:30 pm", 2, "00"},
        {"9:30 pm", 3, "pm"},
        {"9:30:15 AM", 2, "15"},
        {"9:30:15 AM", 3, "AM"},
        {"9 30 15", 2, "15"},
        {"9:30:15:PM", 3, "PM"},
        {"9:30 xm", 2, "xm"},
        {"9:30 xm", 3, "00"},
        {"", 0, ""},
        {"9:30", 4, ""},
        {"9:30", -1, ""},
    };
    for (const Part &p : parts)
        EXPECT_EQ(GetTimePart(QString::fromLatin1(p.text), p.part), QString::fromLatin1(p.expected))
            << p.text << " part " << p.part;

    // The calendar date is kept rather than a fixed number of days added: this step crosses 29
    // February 2024 and so spans 366 days.
    EXPECT_EQ(IncYear(QDateTime(QDate(2023, 3, 10), QTime(9, 30))),
              QDateTime(QDate(2024, 3, 10), QTime(9, 30)));
    EXPECT_EQ(IncYear(QDateTime(QDate(2023, 2, 28), QTime(0, 0))),
              QDateTime(QDate(2024, 2, 28), QTime(0, 0)));
    // 29 February has no counterpart in 2025; the result is empty instead of sliding to a
    // neighbouring day.
    EXPECT_FALSE(IncYear(QDateTime(QDate(2024, 2, 29), QTime(8, 0))).has_value());
}

TEST(SchedDateTime, SecondTimeZone)
{
    // No machine here can switch the clock change off.
    EXPECT_TRUE(IsAutoDaylightAdjust());
    TSchedTimeZone zone;
    EXPECT_TRUE(zone.AdjustTimeZone);
    EXPECT_FALSE(zone.Visible);

    // A known bias replaces whatever the machine's own zone supplied, so the comparisons below do
    // not depend on it.
    zone.Info.Bias = 0;
    TSchedTimeZoneInfo renamed = zone.Info;
    renamed.StandardName = QStringLiteral("Elsewhere");
    // SetInfo returns whether it took the new zone. A different name with the same bias does not
    // count as a change, and the old name stays.
    EXPECT_FALSE(zone.SetInfo(renamed));
    EXPECT_NE(zone.Info.StandardName, QStringLiteral("Elsewhere"));

    // An hour east of a machine on UTC: its hours stand two 30-minute slots further on.
    TSchedTimeZoneInfo east;
    // Bias is the number of minutes to add to local time to reach UTC, so zones to the east are
    // negative.
    east.Bias = -60;
    EXPECT_TRUE(zone.SetInfo(east));
    EXPECT_EQ(zone.SlotShift(0, 30), 2);
    EXPECT_EQ(zone.SlotShift(0, 60), 1);
    // The shift is the first argument less the zone's bias, divided by the slot length: (-120 +
    // 60) / 15 = -4.
    EXPECT_EQ(zone.SlotShift(-120, 15), -4);
}

TEST(SchedDateTime, DateAndTimeTextsFollowTheirFormats)
{
    const QDate day(2024, 3, 10);
    const QDateTime start(day, QTime(9, 5));
    const QDateTime finish(day, QTime(13, 30));
    const TSchedDateTimeFormat builtIn;
    // The header texts run from the longest to the shortest and end with the bare day number.
    EXPECT_EQ(builtIn.DayHeaderTexts(day),
              QStringList({"Sunday, March 10", "Sun, March 10", "Sun, Mar 10", "Mar 10", "10"}));
    EXPECT_EQ(builtIn.IntermediateDate(day), QStringLiteral("March 10"));
    EXPECT_EQ(builtIn.HintDate(day), QStringLiteral("Sunday, 10 March 2024"));
    // The space at the end belongs to the expected text.
    EXPECT_EQ(builtIn.TimeRange(start, finish), QStringLiteral("9:05 - 13:30 "));

    TSchedDateTimeFormat own;
    own.LongDateFmt = QStringLiteral("dddd d/M");
    own.IntermediateDateFmt = QStringLiteral("d MMMM");
    own.ShortDateFmt = QStringLiteral("ddd d");
    own.CompactDateFmt = QStringLiteral("dd/MM");
    own.TimeFmt = QStringLiteral("h:mm ap");
    // Each text begins with a capital, whatever its format writes.
    EXPECT_EQ(own.DayHeaderTexts(day),
              QStringList({"Sunday 10/3", "10 March", "Sun 10", "10/03", "10"}));
    EXPECT_EQ(own.IntermediateDate(day), QStringLiteral("10 March"));
    EXPECT_EQ(own.HintDate(day), QStringLiteral("Sunday 10/3"));
    EXPECT_EQ(own.TimeRange(start, finish), QStringLiteral("9:05 am - 1:30 pm "));
    // With the mark in front, the capital falls on it: "am 9:05" becomes "Am 9:05", while "9:05
    // am" above starts with a digit and keeps its small letters.
    own.TimeFmt = QStringLiteral("ap h:mm");
    EXPECT_EQ(own.Time(QTime(9, 5)), QStringLiteral("Am 9:05"));
}

TEST(SchedDateTime, DurationTexts)
{
    // Units may be shortened and letter case is ignored: "3 w" is 3 * 7 * 1440 = 30240. A number
    // without a unit parses as 0, but a unit without a number is refused.
    const QList<Parse> parses = {
        {"0.5 days", 720},  {"1.5 hours", 90}, {"2 hour", 120},
        {"15 minutes", 15}, {"1 hour", 60},    {"1 DAY", 1440},
        {"3 w", 30240},     {"20", 0},         {"abc minutes", std::nullopt},
        {"10 min", 10},
    };
    for (const Parse &p : parses)
        EXPECT_EQ(ParseDuration(QString::fromLatin1(p.text)), p.minutes) << p.text;

    struct Format
    {
        int minutes;
        const char *text;
    };
    // The rows agree with taking the largest unit that gives a whole or half count: 720 is half a
    // day, whereas 100 minutes is neither a whole nor a half number of hours and stays in minutes.
    // Zero is written in minutes, and only a count of exactly 1 takes the singular.
    const QList<Format> formats = {
        {720, "0.5 days"}, {90, "1.5 hours"},    {60, "1 hour"},    {15, "15 minutes"},
        {1440, "1 day"},   {15120, "1.5 weeks"}, {0, "0 minutes"},  {2880, "2 days"},
        {180, "3 hours"},  {1, "1 minute"},      {10080, "1 week"}, {100, "100 minutes"},
    };
    for (const Format &f : formats)
        EXPECT_EQ(FormatDuration(f.minutes), QString::fromLatin1(f.text)) << f.minutes;
}

TEST(SchedDateTime, DurationsUseTheSystemsDecimalSeparatorAsWellAsAPoint)
{
    // A default-constructed QLocale holds the current default, kept here to be restored at the
    // end.
    const QLocale before;
    const struct
    {
        QLocale::Language language;
        const char *formatted;
        QList<Parse> parses;
    } cases[] = {
        {QLocale::German, "1,5 hours", {{"1,5 hours", 90}, {"1.5 hours", 90}, {"0,5 days", 720}}},
        {QLocale::English, "1.5 hours", {{"1.5 hours", 90}, {"1,5 hours", std::nullopt}}},
    };
    for (const auto &c : cases) {
        QLocale::setDefault(QLocale(c.language));
        EXPECT_EQ(FormatDuration(90), QString::fromLatin1(c.formatted)) << c.language;
        for (const Parse &p : c.parses)
            EXPECT_EQ(ParseDuration(QString::fromLatin1(p.text)), p.minutes) << p.text;
    }
    QLocale::setDefault(before);
}

TEST(SchedDateTime, SelectedDatesKeepTheirBoundsAndNotifyOncePerUpdate)
{
    TSchedSelDates dates;
    int changes = 0;
    dates.OnChange = [&changes] { ++changes; };
    dates.Select(true, QDate(2024, 3, 10));
    dates.Select(true, QDate(2024, 3, 15));
    // Added between the two bounds, so neither may move.
    dates.Select(true, QDate(2024, 3, 12));
    EXPECT_EQ(dates.FirstDate(), QDate(2024, 3, 10));
    EXPECT_EQ(dates.LastDate(), QDate(2024, 3, 15));
    // Removing the last date must bring the bound back to the 12th, the nearest date still
    // selected, not merely to the day before.
    dates.Select(false, QDate(2024, 3, 15));
    EXPECT_EQ(dates.FirstDate(), QDate(2024, 3, 10));
    EXPECT_EQ(dates.LastDate(), QDate(2024, 3, 12));
    EXPECT_EQ(dates.Count(), 2);
    EXPECT_EQ(changes, 4);

    // A whole week across the new year, in one change; a later year lies in another block.
    changes = 0;
    const TSchedWeekDays workDays =
        weekDaySet({dwMonday, dwTuesday, dwWednesday, dwThursday, dwFriday});
    // The week replaces the March 2024 dates instead of joining them, hence the count of 5 below.
    // 1 January 2026 is a Thursday, so its working days run from 29 December to 2 January.
    dates.SelectWeek(workDays, dwMonday, QDate(2026, 1, 1));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(dates.FirstDate(), QDate(2025, 12, 29));
    EXPECT_EQ(dates.LastDate(), QDate(2026, 1, 2));
    EXPECT_EQ(dates.Count(), 5);
    EXPECT_TRUE(dates.IsWeekSelection(dwMonday, workDays));
    // With weeks starting on Wednesday, the same five dates fall into two weeks, split between 30
    // and 31 December.
    EXPECT_FALSE(dates.IsWeekSelection(dwWednesday, workDays));

    dates.ClearDates();
    EXPECT_EQ(dates.Count(), 0);
    // An empty selection reports invalid dates as its bounds, so check isValid() before using
    // them.
    EXPECT_FALSE(dates.FirstDate().isValid());
    EXPECT_FALSE(dates.LastDate().isValid());
}
