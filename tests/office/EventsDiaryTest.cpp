/*
 * Checks the events diary on its own, its month report as laid-out pages, and the diary page of
 * the control panel window. searchNow opens the chosen day's entry, or a new one if the day has
 * none; save, cancel and remove close it again, while a refused save leaves it open. A day is
 * stored as separate texts for year, month and day, with month and day in two digits. The window
 * test follows the same path through the controls, down to the printed report.
 */
#include "office/core/EventsDiary.h"

#include "OfficeFixture.h"
#include "office/ui/DiaryReport.h"
#include "platform/core/ReportLayout.h"
#include "storage/core/Fields.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTableView>

using namespace tolvane;
using namespace tolvane::test;
using office::EventsDiary;

namespace {

// Needs no window: the diary object and the report functions work directly on the test database.
class Diary : public ::testing::Test
{
protected:
    int rows() const { return db.scalar("SELECT count(*) FROM calender").toInt(); }
    // Month and day are passed as the diary stores them, "03" and not "3". DiaryDate is left out,
    // so entries added here are found by the three parts alone.
    void addEntry(const char *year, const char *month, const char *day, const char *info) const
    {
        db.exec("INSERT INTO calender (DiaryYear, DiaryMonth, DiaryDay, DiaryTitle, Info) "
                "VALUES (?, ?, ?, 'Event', ?)",
                {year, month, day, info});
    }

    TestDatabase db;
};

} // namespace

TEST_F(Diary, SearchNowCreatesTheDaysEntryAndOpensItAgainAfterSave)
{
    EventsDiary diary(QDate(2009, 3, 5));
    EXPECT_EQ(diary.entryTitle(), QStringLiteral("Event Diary for 05 MARCH 2009"));
    ASSERT_TRUE(diary.searchNow());
    EXPECT_TRUE(diary.entry().isNew());
    // A new entry's text already holds the day in words, and handing it back unchanged is what
    // puts "05 MARCH 2009" in the stored row.
    ASSERT_TRUE(diary.save(QStringLiteral("Grading"), diary.entry().text(fields::calender::Info)));
    EXPECT_FALSE(diary.isOpen());
    QSqlQuery row = db.exec("SELECT DiaryYear, DiaryMonth, DiaryDay, DiaryDate, DiaryTitle, Info "
                            "FROM calender");
    ASSERT_TRUE(row.next());
    EXPECT_EQ(
        QStringList({row.value(0).toString(), row.value(1).toString(), row.value(2).toString(),
                     row.value(3).toString(), row.value(4).toString(), row.value(5).toString()}),
        QStringList({"2009", "03", "05", "2009-03-05", "Grading", "05 MARCH 2009"}));

    ASSERT_TRUE(diary.searchNow());
    EXPECT_FALSE(diary.entry().isNew()) << "the day's entry is opened, not a second one";
    EXPECT_EQ(diary.entry().text(fields::calender::DiaryTitle), QStringLiteral("Grading"));
    ASSERT_TRUE(diary.save(QStringLiteral("Grading day"), QStringLiteral("Hall 2")));
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(db.scalar("SELECT Info FROM calender").toString(), QStringLiteral("Hall 2"));
}

TEST_F(Diary, BlankTitleCancelAndDeleteWriteNothingOrRemoveAtOnce)
{
    EventsDiary diary(QDate(2009, 3, 5));
    ASSERT_TRUE(diary.searchNow());
    // Spaces and a tab count as blank, so a title needs at least one visible character.
    const Result<> blank = diary.save(QStringLiteral("  \t "), QStringLiteral("text"));
    ASSERT_FALSE(blank);
    EXPECT_EQ(blank.failure().text(), QStringLiteral("Event Title cannot be blank [TL:L4484]"));
    EXPECT_TRUE(diary.isOpen()) << "the entry stays open";
    diary.cancel();
    EXPECT_FALSE(diary.isOpen());
    // Opening a new entry writes no row; that happens on save, so cancelling leaves the table
    // empty.
    EXPECT_EQ(rows(), 0);

    ASSERT_TRUE(diary.searchNow());
    EXPECT_TRUE(diary.remove()) << "a new entry is simply dropped";
    EXPECT_EQ(rows(), 0);

    // Two neighbouring days are stored so that the check below shows that only the chosen day's
    // row goes.
    addEntry("2009", "03", "05", "kept");
    addEntry("2009", "03", "06", "next day");
    ASSERT_TRUE(diary.searchNow());
    ASSERT_TRUE(diary.remove());
    EXPECT_FALSE(diary.isOpen());
    EXPECT_EQ(db.scalar("SELECT group_concat(DiaryDay) FROM calender").toString(),
              QStringLiteral("06"));
}

TEST_F(Diary, ChangingYearOrMonthNeverRunsIntoAnotherMonth)
{
    // A new year keeps the day where it exists and otherwise goes to the first: 29 February 2008
    // becomes 1 February in 2009 but stays the 29th in 2012. Choosing a month goes to the first,
    // even for the month already chosen. A listed day that the month lacks, such as 30 February,
    // changes nothing.
    const struct
    {
        QDate from;
        int year;  // 0: unchanged
        int month; // 0: unchanged
        const char *listedDay;
        QDate expected;
    } cases[] = {
        {QDate(2008, 2, 29), 2009, 0, nullptr, QDate(2009, 2, 1)},
        {QDate(2008, 2, 29), 2012, 0, nullptr, QDate(2012, 2, 29)},
        {QDate(2009, 6, 15), 2010, 0, nullptr, QDate(2010, 6, 15)},
        {QDate(2009, 1, 31), 0, 2, nullptr, QDate(2009, 2, 1)},
        {QDate(2009, 3, 17), 0, 3, nullptr, QDate(2009, 3, 1)},
        {QDate(2009, 3, 17), 0, 0, "07", QDate(2009, 3, 7)},
        {QDate(2009, 2, 17), 0, 0, "30", QDate(2009, 2, 17)},
    };
    for (const auto &c : cases) {
        // A new diary for each case, so that no change carries over into the next one.
        EventsDiary diary(c.from);
        if (c.year != 0)
            diary.setYear(c.year);
        if (c.month != 0)
            diary.chooseMonth(c.month);
        if (c.listedDay)
            diary.chooseListedDay(QLatin1StringView(c.listedDay));
        EXPECT_EQ(diary.day(), c.expected) << c.from.toString(Qt::ISODate).toStdString();
    }
}

TEST_F(Diary, MonthReportListsTheMonthByDayAndPrintsItsHeadingsWhenEmpty)
{
    // The later day is stored first, so the report has to sort. The last two rows share only the
    // year or only the month with the report and must stay out.
    addEntry("2009", "03", "12", "Club night\nHall 1");
    addEntry("2009", "03", "05", "05 MARCH 2009");
    addEntry("2009", "04", "01", "April");
    addEntry("2008", "03", "05", "Last year");

    const Result<office::DiaryMonthReport> march = office::diaryMonthReport(2009, 3);
    ASSERT_TRUE(march);
    EXPECT_EQ(march->title, QStringLiteral("Event Diary for MARCH 2009"));
    const report::ReportPages pages = *report::layoutReport(office::diaryReport(*march));
    const QStringList texts = pages.texts(0);
    EXPECT_EQ(texts.indexOf("Event Diary for MARCH 2009"), 0);
    EXPECT_LT(texts.indexOf("05"), texts.indexOf("12"));
    EXPECT_TRUE(texts.contains("Club night\nHall 1")) << "the text is printed as typed";
    EXPECT_FALSE(texts.contains("April"));
    EXPECT_FALSE(texts.contains("Last year"));

    // A long line typed in the entry's box is broken between words to stay inside its frame.
    const QString longLine = QStringLiteral("Bring your own kit and a packed lunch. ").repeated(6);
    office::DiaryMonthReport longEntry{march->title, {{QStringLiteral("21"), longLine}}};
    const QStringList wrapped = report::layoutReport(office::diaryReport(longEntry))->texts(0);
    // The title, two column headings and page number make four texts, and the entry adds its day
    // and its text. The text is the fifth, at index 4.
    ASSERT_EQ(wrapped.size(), 6);
    EXPECT_GT(wrapped[4].count(u'\n'), 0);
    // Each line break stands in place of a blank, so turning the breaks back into blanks must give
    // the typed line with nothing lost.
    EXPECT_EQ(QString(wrapped[4]).replace(u'\n', u' '), longLine);

    const Result<office::DiaryMonthReport> empty = office::diaryMonthReport(2009, 7);
    // A month without entries is a success with nothing to list, not a failure, and still prints
    // one page.
    ASSERT_TRUE(empty);
    const report::ReportPages blank = *report::layoutReport(office::diaryReport(*empty));
    ASSERT_EQ(blank.pages.size(), 1);
    EXPECT_EQ(blank.texts(0),
              QStringList({"Event Diary for JULY 2009", "DATE", "DESCRIPTION", "Page: 1"}));
}

namespace {

// Sends printed reports to a folder under the working directory, where the test can read them
// back.
class DiaryWindow : public OfficeFixture
{
protected:
    ScopedEnvironment reportSink{"TOLVANE_REPORT_DIR", (QDir::currentPath() + "/reports").toUtf8()};
};

} // namespace

TEST_F(DiaryWindow, AnEntryTypedOnTheChosenDayIsListedAndPrinted)
{
    auto window = showWindow();
    click(*window, "btnDiaryEDitEnable");
    auto *year = child<QSpinBox>(*window, "SpinEditDiaryYear");
    auto *months = child<QComboBox>(*window, "ComboBoxDiaryMonths");
    auto *calendar = child<QCalendarWidget>(*window, "Calendar1");
    year->setValue(2009);
    // The signal is sent by hand because setting the index in code does not emit activated. The
    // index counts from 0, so 2 is March, and the day goes to the first.
    Q_EMIT months->activated(2);
    EXPECT_EQ(calendar->selectedDate(), QDate(2009, 3, 1));
    calendar->setSelectedDate(QDate(2009, 3, 5));

    click(*window, "btnDiarySearch");
    EXPECT_EQ(child<QLabel>(*window, "lblDiaryBottomTitle")->text(),
              QStringLiteral("Event Diary for 05 MARCH 2009"));
    EXPECT_FALSE(calendar->isEnabled()) << "the day cannot change under the open entry";
    EXPECT_EQ(child<QPlainTextEdit>(*window, "memoDiaryInfo")->toPlainText(),
              QStringLiteral("05 MARCH 2009"));
    QTest::keyClicks(child<QLineEdit>(*window, "edtDiaryTitle"), QStringLiteral("Open day"));
    click(*window, "btnDiarySave");
    EXPECT_TRUE(calendar->isEnabled());
    auto *list = child<QTableView>(*window, "dbgDiary");
    // The list has to show the new entry straight after the save, without another search; column 1
    // holds the title.
    ASSERT_EQ(list->model()->rowCount(), 1);
    EXPECT_EQ(list->model()->index(0, 1).data().toString(), QStringLiteral("Open day"));

    click(*window, "btnDiaryPrint");
    // The report is read back from its text dump. The quotes in the searched texts make "05" match
    // a whole printed text and not just the start of "05 MARCH 2009".
    QFile dump(QDir::currentPath() + "/reports/001-diary.txt");
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(dump.readAll());
    for (const char *shown : {"\"Event Diary for MARCH 2009\"", "\"05\"", "\"05 MARCH 2009\""})
        EXPECT_TRUE(text.contains(QLatin1StringView(shown))) << shown;
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
}
