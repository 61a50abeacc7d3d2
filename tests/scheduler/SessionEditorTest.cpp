/*
 * Tests the session editor from its setup to the stored row. A setup is made either for a new
 * session, from proposed times, or for an existing item; a dialog built on it is filled in through
 * its named controls and then accepted. Accepting checks the input and may ask a question, which
 * is answered from a list given beforehand. Nothing reaches the tables until the dialog's values
 * are passed to applySessionEditor, so a test that wants a stored row must call it after a
 * successful accept. The input checks are also tested directly, without a dialog.
 */
#include "SchedulerFixture.h"
#include "platform/core/Clock.h"
#include "platform/core/Messages.h"
#include "scheduler/core/TdmScheduler.h"
#include "scheduler/ui/SessionEditorRun.h"
#include "scheduler/ui/TFrmEditApt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::scheduler;
using namespace tolvane::scheduler::test;

namespace {

QDateTime at(int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2024, 3, day), QTime(hour, minute));
}

// The editor driven as a person would, through its controls' names.
struct Editor
{
    TFrmEditApt dialog;

    explicit Editor(const SessionEditorSetup &setup) : dialog(setup) {}

    // Looks a control up by object name and type together; if either does not match, the test
    // fails and names the control.
    template <typename W> W *get(const char *name)
    {
        W *widget = dialog.findChild<W *>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // setCurrentIndex alone does not emit activated, which Qt keeps for a choice made by the user,
    // so it is emitted by hand. The text must be one of the list's entries; a failed assertion
    // leaves pick but not the calling test.
    void pick(const char *box, const QString &text)
    {
        auto *combo = get<QComboBox>(box);
        const int index = combo->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        combo->setCurrentIndex(index);
        Q_EMIT combo->activated(index);
    }
    // The old text is selected first so that the keys replace it. editingFinished normally comes
    // with Enter or loss of focus, neither of which happens here, so it is emitted by hand.
    void type(const char *box, const QString &text)
    {
        auto *edit = get<QLineEdit>(box);
        edit->selectAll();
        QTest::keyClicks(edit, text);
        Q_EMIT edit->editingFinished();
    }
    QString text(const char *box) { return get<QLineEdit>(box)->text(); }
    // Calls accept directly, without running the dialog. An accept that is refused leaves the
    // result at its initial Rejected, which gives false.
    bool ok()
    {
        dialog.accept();
        return dialog.result() == QDialog::Accepted;
    }
};

// Judo belongs to Bo Marsh and Yoga to Ann Hale, so a test can tell an instructor brought by the
// group from one picked by hand. The clock stands at 1 March 9:00, ahead of the sessions used, so
// reminders are not yet past unless a test sets a later time.
struct EditorFixture : SchedulerFixture
{
    EditorFixture()
    {
        instructor(7, QStringLiteral("Ann Hale"));
        instructor(9, QStringLiteral("Bo Marsh"));
        group(3, QStringLiteral("Judo"), 9);
        group(4, QStringLiteral("Yoga"), 7);
    }
    // A ready new session: Judo with Ann, 10 March 18:00-19:00.
    SessionEditorSetup newSession(NewSessionTimes times = {at(10, 18), at(10, 19), false})
    {
        // No item means a new session; 15 is the interval in minutes by which the end follows the
        // start.
        return sessionEditorSetup(dm, nullptr, times, 15);
    }
    static void fillJudo(Editor &editor)
    {
        // The class has to be picked first: it sets Bo Marsh as the instructor, and the second
        // pick replaces that with Ann Hale.
        editor.pick("cbClass", QStringLiteral("Judo"));
        editor.pick("cbSelectInstructor", QStringLiteral("Ann Hale"));
    }

    TdmScheduler dm;
    clock::ScopedFixed now{at(1, 9)};
};

} // namespace

// Each case spoils a copy of one valid input and expects one message. The first two spoil several
// fields at once, and the message that comes back shows which check runs first. The valid input
// passing at the end shows that the failures came from the changes.
TEST(SessionEditor, ChecksRunInTheOrderTheUserIsTold)
{
    SessionEditorInput valid;
    valid.startDate = valid.endDate = QStringLiteral("10/03/2024");
    valid.startTime = QStringLiteral("18:00");
    valid.endTime = QStringLiteral("19:00");
    valid.groupKey = 3;
    valid.instructorKey = 7;
    valid.reminderText = QStringLiteral("15 minutes");
    struct Case
    {
        const char *name;
        std::function<void(SessionEditorInput &)> change;
        QString message;
    };
    const QList<Case> cases = {
        {"no instructor before anything else",
         [](SessionEditorInput &in) {
             in.instructorKey = 0;
             in.groupKey = 0;
             in.startDate = QStringLiteral("x");
         },
         QStringLiteral("Instructor has not been selected!")},
        {"no session type before the dates",
         [](SessionEditorInput &in) {
             in.groupKey = 0;
             in.startDate = QStringLiteral("x");
         },
         QStringLiteral("Class type is null or has not been selected!")},
        {"an impossible date", [](SessionEditorInput &in) { in.endDate = "31/02/2024"; },
         QStringLiteral("'31/02/2024' is not a valid date")},
        {"an unreadable time", [](SessionEditorInput &in) { in.startTime = "18h"; },
         QStringLiteral("'18h' is not a valid time")},
        {"end before start", [](SessionEditorInput &in) { in.endTime = "17:45"; },
         QStringLiteral("The end date you entered occurs before the start date")},
        {"a count that is no number",
         [](SessionEditorInput &in) {
             in.recurrence = true;
             in.endAfterText = "ten";
         },
         QStringLiteral("'ten' is not a valid integer value")},
        {"an unreadable end-by",
         [](SessionEditorInput &in) {
             in.recurrence = true;
             // With endAfter off, the end-by text is read in place of the count.
             in.endAfter = false;
             in.endByText = "";
         },
         QStringLiteral("'' is not a valid date and time")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SessionEditorInput input = valid;
        c.change(input);
        const Result<SessionValues> checked = checkSessionInput(input);
        ASSERT_FALSE(checked);
        EXPECT_EQ(checked.failure().text(), c.message);
    }
    EXPECT_TRUE(checkSessionInput(valid));
}

TEST(SessionEditor, AReminderWhoseTimeHasPassedIsAskedAbout)
{
    EditorFixture f;
    // 18:30 is half an hour after the session starts at 18:00, so a reminder set ahead of the
    // start is already past.
    const clock::ScopedFixed late(at(10, 18, 30));
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        ScopedRecordingMessages messages({answer});
        Editor editor(f.newSession());
        EditorFixture::fillJudo(editor);
        editor.get<QCheckBox>("chbReminder")->setChecked(true);
        EXPECT_EQ(editor.ok(), answer == Answer::Yes);
        EXPECT_EQ(messages.texts(),
                  QStringList{"The reminder for  cannot be set because its time has passed. "
                              "Is this OK ?"});
    }
}

TEST(SessionEditor, ASessionLongerThanAYearIsAskedAbout)
{
    struct Case
    {
        const char *endDate;
        Answer answer;
        const char *question; // nullptr: nothing is asked
    };
    // The session starts on 10 March 2024 at 18:00, and only the end date is typed, so the end
    // time stays 18:00. An end exactly one year later is still within the limit. With No as its
    // answer, an unexpected question there would make the accept fail.
    const Case cases[] = {
        {"10/03/2025", Answer::No, nullptr}, // 18:00 to 18:00 a year later
        {"31/12/9999", Answer::No, "The session ends on 31/12/9999 \u2014 is that right?"},
        {"10/03/2206", Answer::Yes, "The session ends on 10/03/2206 \u2014 is that right?"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.endDate);
        EditorFixture f;
        ScopedRecordingMessages messages({c.answer});
        Editor editor(f.newSession({at(10, 18), at(10, 18), false}));
        EditorFixture::fillJudo(editor);
        editor.type("edEndDate", QString::fromLatin1(c.endDate));
        EXPECT_EQ(editor.ok(), !c.question || c.answer == Answer::Yes);
        EXPECT_EQ(messages.texts(),
                  c.question ? QStringList{QString::fromUtf8(c.question)} : QStringList());
    }
}

// A series is asked about, with its count, when its sessions run on past a year after the
// first; No keeps the editor open.
TEST(SessionEditor, ASeriesRunningPastAYearIsAskedAboutWithItsCount)
{
    struct Case
    {
        const char *name;
        const char *pattern;
        const char *endAfter; // nullptr: End by 31/12/9999
        Answer answer;
        const char *question; // nullptr: nothing is asked
    };
    // The first session is on 10 March 2024. 53 weekly ones end 52 * 7 = 364 days later, on 9
    // March 2025, within the year. 60 end 413 days later, on 27 April 2025. A daily series to
    // 31/12/9999 runs for 2,913,104 days after the first, and with the first itself has 2,913,105
    // sessions.
    const Case cases[] = {
        {"a year of weeks", "rbWeekly", "53", Answer::No, nullptr},
        {"a day to 9999", "rbDaily", nullptr, Answer::No,
         "This series has 2,913,105 sessions, up to 31/12/9999 \u2014 is that right?"},
        {"sixty weeks", "rbWeekly", "60", Answer::Yes,
         "This series has 60 sessions, up to 27/04/2025 \u2014 is that right?"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EditorFixture f;
        ScopedRecordingMessages messages({c.answer});
        Editor editor(f.newSession({at(10, 0), at(10, 1), false}));
        EditorFixture::fillJudo(editor);
        editor.get<QCheckBox>("chbApptReccurence")->setChecked(true);
        editor.get<QRadioButton>(c.pattern)->setChecked(true);
        if (c.endAfter) {
            editor.type("edEndAfter", QString::fromLatin1(c.endAfter));
        } else {
            editor.get<QRadioButton>("rbEndBy")->setChecked(true);
            editor.type("edEndBy", QStringLiteral("31/12/9999"));
        }
        EXPECT_EQ(editor.ok(), !c.question || c.answer == Answer::Yes);
        EXPECT_EQ(messages.texts(),
                  c.question ? QStringList{QString::fromUtf8(c.question)} : QStringList());
        // Holds after Yes as well: accepting writes no rows, and applySessionEditor is not called
        // here.
        EXPECT_EQ(f.count("sched"), 0);
    }
}

TEST(SessionEditor, BadDateTextKeepsTheEditorOpenWithTheInputAsTyped)
{
    EditorFixture f;
    ScopedRecordingMessages messages;
    Editor editor(f.newSession());
    EditorFixture::fillJudo(editor);
    // The second character is the letter O, not a zero. The text has to survive both the end of
    // editing and the refused accept.
    editor.type("edStartDate", QStringLiteral("3O/03/2024"));
    EXPECT_FALSE(editor.ok());
    EXPECT_EQ(editor.text("edStartDate"), QStringLiteral("3O/03/2024"));
    EXPECT_EQ(messages.texts(), QStringList{"'3O/03/2024' is not a valid date"});
    EXPECT_EQ(f.count("sched"), 0);
}

// The room serves as both the index in the resource box and the ResourceID stored, so the two
// numberings must agree. An all-day session typed as 3 March to 3 March is stored from midnight to
// the next midnight, the end being exclusive.
TEST(SessionEditor, ANewSessionTakesTheRoomOfItsKindAndAllDayCoversWholeDays)
{
    struct Case
    {
        QString kind;
        bool allDay;
        int room;
        QString stored;
    };
    const QList<Case> cases = {
        {"Holistic", false, 2, "2024-03-10 18:00:00.000 2024-03-10 19:00:00.000"},
        {"Fitness", false, 1, "2024-03-10 18:00:00.000 2024-03-10 19:00:00.000"},
        {"Martial Arts", true, 1, "2024-03-03 00:00:00.000 2024-03-04 00:00:00.000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind.toStdString());
        EditorFixture f;
        Editor editor(f.newSession());
        EditorFixture::fillJudo(editor);
        editor.pick("cbShowTimeAs", c.kind);
        EXPECT_EQ(editor.get<QComboBox>("cbSelectResource")->currentIndex(), c.room);
        if (c.allDay) {
            editor.get<QCheckBox>("chbAllDayEvent")->setChecked(true);
            editor.type("edStartDate", QStringLiteral("03/03/2024"));
            editor.type("edEndDate", QStringLiteral("03/03/2024"));
        }
        ASSERT_TRUE(editor.ok());
        ASSERT_NE(applySessionEditor(f.dm, nullptr, editor.dialog.values()), nullptr);
        EXPECT_EQ(f.db.scalar("SELECT Start || ' ' || Finish FROM sched").toString(), c.stored);
        // 7 is Ann Hale, picked by hand; 9 here would mean that the group's own instructor had
        // won.
        EXPECT_EQ(f.db.scalar("SELECT ResourceID || ' ' || InstructorID FROM events").toString(),
                  QStringLiteral("%1 7").arg(c.room));
    }
}

TEST(SessionEditor, ANewSessionFromTheWeekOrMonthViewIsAllDay)
{
    EditorFixture f;
    // The 9:00 passed in does not reach the table: as an all-day session, 12 March is stored from
    // 0:00 to 0:00 on the 13th.
    Editor editor(f.newSession(newSessionOnDay(QDate(2024, 3, 12), QTime(9, 0), 15)));
    EXPECT_TRUE(editor.get<QCheckBox>("chbAllDayEvent")->isChecked());
    EditorFixture::fillJudo(editor);
    ASSERT_TRUE(editor.ok());
    ASSERT_NE(applySessionEditor(f.dm, nullptr, editor.dialog.values()), nullptr);
    EXPECT_EQ(f.db.scalar("SELECT Start || ' ' || Finish FROM sched").toString(),
              QStringLiteral("2024-03-12 00:00:00.000 2024-03-13 00:00:00.000"));
}

TEST(SessionEditor, ControlsFollowOneAnother)
{
    EditorFixture f;
    Editor editor(f.newSession());
    // A group brings its instructor; the prompt brings the instructor prompt.
    editor.pick("cbClass", QStringLiteral("Judo"));
    EXPECT_EQ(editor.get<QComboBox>("cbSelectInstructor")->currentText(),
              QStringLiteral("Bo Marsh"));
    editor.pick("cbClass", QStringLiteral("SELECT SESSION TYPE"));
    EXPECT_EQ(editor.get<QComboBox>("cbSelectInstructor")->currentIndex(), 0);
    // Leaving the start time puts the end one interval after it.
    editor.type("StartTimeEdit", QStringLiteral("20:30"));
    EXPECT_EQ(editor.text("EndTimeEdit"), QStringLiteral("20:45"));
    // An unreadable reminder text becomes "15 minutes"; a readable one stays.
    editor.get<QCheckBox>("chbReminder")->setChecked(true);
    auto *reminder = editor.get<QComboBox>("cbReminder");
    for (const auto &[typed, kept] :
         {std::pair{"2 hour", "2 hour"}, std::pair{"abc minutes", "15 minutes"}}) {
        // The box is a combo with an inner line edit, so type(), which looks for a QLineEdit by
        // name, is not used; its steps are repeated here.
        reminder->lineEdit()->selectAll();
        QTest::keyClicks(reminder->lineEdit(), QString::fromLatin1(typed));
        Q_EMIT reminder->lineEdit()->editingFinished();
        EXPECT_EQ(reminder->currentText(), QString::fromLatin1(kept));
    }
}

// The cases change one control, or none, and compare caption, times, alarm, room and instructor.
// Picking Yoga also brings its instructor, so 9 becomes 7 there, while the alarm stays on with its
// advance of 30.
TEST(SessionEditor, EditingAnExistingSessionKeepsWhatTheUserDidNotChange)
{
    struct Case
    {
        const char *name;
        std::function<void(Editor &)> change;
        QString sched;  // Caption Start Finish AlarmEnabled AlarmAdvance
        QString events; // ResourceID InstructorID
    };
    const QList<Case> cases = {
        {"OK alone on an all-day session", [](Editor &) {},
         "Judo 2024-03-03 00:00:00.000 2024-03-04 00:00:00.000 1 30", "1 9"},
        {"another caption keeps the reminder",
         [](Editor &e) { e.pick("cbClass", QStringLiteral("Yoga")); },
         "Yoga 2024-03-03 00:00:00.000 2024-03-04 00:00:00.000 1 30", "1 7"},
        {"only the instructor",
         [](Editor &e) { e.pick("cbSelectInstructor", QStringLiteral("Ann Hale")); },
         "Judo 2024-03-03 00:00:00.000 2024-03-04 00:00:00.000 1 30", "1 7"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EditorFixture f;
        // 24 * 60 minutes from midnight on 3 March end at 0:00 on 4 March. The editor takes this
        // for an all-day session and shows the last day covered, 3 March, as its end. Saving has
        // to add the day again, or each OK would shorten the session.
        SessionValues stored = sessionValues(at(3, 0), 24 * 60);
        stored.alarmEnabled = true;
        stored.alarmAdvance = 30;
        stored.place = {rnMainHall, 9};
        const Result<TSchedItem *> item = f.dm.CreateSessions(stored);
        ASSERT_TRUE(item);
        Editor editor(sessionEditorSetup(f.dm, *item, {}, 15));
        EXPECT_TRUE(editor.get<QCheckBox>("chbAllDayEvent")->isChecked());
        EXPECT_EQ(editor.text("edEndDate"), QStringLiteral("03/03/2024"));
        EXPECT_EQ(editor.get<QComboBox>("cbSelectInstructor")->currentText(),
                  QStringLiteral("Bo Marsh"));
        c.change(editor);
        ASSERT_TRUE(editor.ok());
        // The same pointer must come back: the item is edited in place, not replaced.
        ASSERT_EQ(applySessionEditor(f.dm, *item, editor.dialog.values()), *item);
        EXPECT_EQ(f.db.scalar("SELECT Caption || ' ' || Start || ' ' || Finish || ' ' || "
                              "AlarmEnabled || ' ' || AlarmAdvance FROM sched")
                      .toString(),
                  c.sched);
        EXPECT_EQ(f.db.scalar("SELECT ResourceID || ' ' || InstructorID FROM events").toString(),
                  c.events);
    }
}

TEST(SessionEditor, AStoredKindOutsideTheListKeepsItsKindAndRoomUnlessAnotherIsPicked)
{
    struct Case
    {
        const char *name;
        std::function<void(Editor &)> change;
        QString stored; // Kind ResourceID
    };
    const QList<Case> cases = {
        {"OK alone", [](Editor &) {}, "7 2"},
        {"another caption", [](Editor &e) { e.pick("cbClass", QStringLiteral("Yoga")); }, "7 2"},
        {"a kind picked", [](Editor &e) { e.pick("cbShowTimeAs", QStringLiteral("Fitness")); },
         "1 1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EditorFixture f;
        SessionValues stored = sessionValues(at(3, 18));
        stored.caption = QStringLiteral("Judo");
        // 7 matches no entry of the kind box, so the box shows an empty text, which must not be
        // written back as a kind. OK alone keeps kind 7 and room 2, and another caption changes
        // neither. Picking Fitness stores kind 1 and moves the session to room 1.
        stored.kind = 7;
        stored.place = {rnHolisticRoom, 9};
        const Result<TSchedItem *> item = f.dm.CreateSessions(stored);
        ASSERT_TRUE(item);
        Editor editor(sessionEditorSetup(f.dm, *item, {}, 15));
        EXPECT_EQ(editor.get<QComboBox>("cbShowTimeAs")->currentText(), QString());
        EXPECT_EQ(editor.get<QComboBox>("cbSelectResource")->currentText(),
                  QStringLiteral("The Holistic Room"));
        c.change(editor);
        ASSERT_TRUE(editor.ok());
        ASSERT_EQ(applySessionEditor(f.dm, *item, editor.dialog.values()), *item);
        EXPECT_EQ(f.db.scalar("SELECT s.Kind || ' ' || e.ResourceID FROM sched s "
                              "JOIN events e ON e.ScheduleID = s.Id")
                      .toString(),
                  c.stored);
    }
}

TEST(SessionEditor, BoxesFollowTheirStateHoweverItChanged)
{
    EditorFixture f;
    Editor editor(f.newSession());
    auto *pages = editor.get<QTabWidget>("PageControl1");
    auto *recurrence = editor.get<QCheckBox>("chbApptReccurence");
    EXPECT_FALSE(pages->isTabVisible(1));
    // Ticked without a click, as assistive technology does.
    recurrence->setChecked(true);
    // setChecked emits toggled but not clicked, so the page follows only if the editor reacts to
    // the change of state.
    EXPECT_TRUE(pages->isTabVisible(1));
    recurrence->setChecked(false);
    EXPECT_FALSE(pages->isTabVisible(1));
    auto *allDay = editor.get<QCheckBox>("chbAllDayEvent");
    allDay->setChecked(true);
    // isHidden is asked because the dialog is not shown in this test: isVisible would be false
    // whatever the box did.
    EXPECT_TRUE(editor.get<QLineEdit>("StartTimeEdit")->isHidden());
    editor.get<QRadioButton>("rbDaily")->setChecked(true);
    EXPECT_EQ(editor.dialog.findChild<QLabel *>(QStringLiteral("laUnit"))->text(),
              QStringLiteral("day(s)"));
}
