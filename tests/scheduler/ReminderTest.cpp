#include "SchedulerFixture.h"
#include "platform/core/Clock.h"
#include "platform/core/Messages.h"
#include "scheduler/core/Snooze.h"
#include "scheduler/core/TdmScheduler.h"
#include "scheduler/ui/QtReminderSound.h"
#include "scheduler/ui/TFrmEditApt.h"
#include "scheduler/ui/TRemSndFrm.h"
#include "scheduler/ui/TfrmSnoozeReminder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::scheduler;
using namespace tolvane::scheduler::test;

namespace {

QDateTime at(int hour, int minute)
{
    return QDateTime(QDate(2024, 3, 10), QTime(hour, minute));
}

// Records what would have been played.
struct FakeSound : ReminderSound
{
    QStringList played;
    int beeps = 0;
    bool playable = true;

    bool play(const QString &path) override
    {
        played << path;
        return playable;
    }
    void beep() override { ++beeps; }
};

struct ScopedFakeSound : FakeSound
{
    ScopedFakeSound() { setReminderSound(this); }
    ~ScopedFakeSound() { setReminderSound(nullptr); }
};

TSchedItemRec tenOClock()
{
    TSchedItemRec rec;
    rec.Start = at(10, 0);
    rec.Finish = at(11, 0);
    rec.Caption = QStringLiteral("Judo");
    rec.AlarmAdvance = 15;
    rec.AlarmEnabled = true;
    return rec;
}

void closeWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

TEST(Reminders, SnoozingPutsTheReminderOffFromNow)
{
    struct Case
    {
        QString chosen;
        int interval;    // SnoozeInterval afterwards
        QString message; // on refusal
    };
    const QList<Case> cases = {
        {"10 minutes", 12, {}},
        {"1 hour", 62, {}},
        {"20", 2, {}},
        {"abc minutes", 0, "'abc minutes' is not a valid floating point value"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.chosen.toStdString());
        TSchedServer store;
        TSchedItem *item = *store.AddItemRec(tenOClock());
        const Result<> snoozed = snoozeReminder(*item, c.chosen, at(9, 47));
        EXPECT_EQ(snoozed.ok(), c.message.isEmpty());
        if (!snoozed) {
            EXPECT_EQ(snoozed.failure().text(), c.message);
        }
        EXPECT_EQ(item->SnoozeInterval(), c.interval);
    }
}

TEST(Reminders, ASnoozedReminderComesDueAgainAtTheChosenTime)
{
    clock::ScopedFixed now(at(9, 45));
    TSchedServer store;
    TSchedItem *item = *store.AddItemRec(tenOClock());
    QSignalSpy alarms(&store, &TSchedServer::OnAlarm);
    store.CheckAlarms();
    ASSERT_EQ(alarms.count(), 1);
    clock::setFixed(at(9, 47));
    store.CheckAlarms();
    ASSERT_TRUE(snoozeReminder(*item, QStringLiteral("10 minutes"), clock::now()));
    for (int minute = 48; minute <= 56; ++minute) {
        clock::setFixed(at(9, minute));
        store.CheckAlarms();
    }
    EXPECT_EQ(alarms.count(), 1);
    clock::setFixed(at(9, 57));
    store.CheckAlarms();
    EXPECT_EQ(alarms.count(), 2);
}

TEST(Reminders, TheWindowDismissesSnoozesAndClosesWithItsSession)
{
    SchedulerFixture f;
    TdmScheduler dm;
    ScopedFakeSound sound;
    ScopedRecordingMessages messages;
    const clock::ScopedFixed now(at(9, 47));
    TSchedItem *item = *dm.SchedServer1().AddItemRec(tenOClock());
    const int id = item->Id();

    // An unreadable snooze keeps the window open and the item as it was.
    QPointer<TfrmSnoozeReminder> window = ShowReminder(item, {});
    EXPECT_EQ(window->windowTitle(),
              QStringLiteral("Reminder : 10/03/2024 10:00:00 - 10/03/2024 11:00:00"));
    window->findChild<QComboBox *>("cbTimeRemind")->setEditText(QStringLiteral("x minutes"));
    window->btSnoozeClick();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(item->SnoozeInterval(), 0);
    EXPECT_EQ(messages.texts(), QStringList{"'x minutes' is not a valid floating point value"});

    // Dismiss switches the reminder off for good.
    window->btDismissClick();
    closeWindows();
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(f.db.scalar("SELECT AlarmEnabled FROM sched WHERE Id = ?", {id}).toInt(), 0);

    // Deleting the session closes its window; another session's window stays.
    TSchedItem *other = *dm.SchedServer1().AddItemRec(tenOClock());
    window = ShowReminder(item, {});
    QPointer<TfrmSnoozeReminder> otherWindow = ShowReminder(other, {});
    ASSERT_TRUE(dm.SchedServer1().FreeItem(item));
    closeWindows();
    EXPECT_TRUE(window.isNull());
    ASSERT_FALSE(otherWindow.isNull());
    EXPECT_TRUE(otherWindow->isVisible());
    otherWindow->close();
    closeWindows();
}

TEST(Reminders, TheSessionsSoundPlaysOnlyWhenItsSoundIsOn)
{
    struct Case
    {
        bool playSound;
        QString path;
        bool playable;
        QStringList played;
        int beeps;
    };
    const QString installed = QDir::current().filePath(QStringLiteral("reminder.wav"));
    const QList<Case> cases = {
        {true, "/sounds/gong.wav", true, {"/sounds/gong.wav"}, 0},
        {true, "", true, {installed}, 0},
        {true, "/sounds/gone.wav", false, {"/sounds/gone.wav"}, 1},
        {false, "/sounds/gong.wav", true, {}, 0},
    };
    TSchedServer store;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        ScopedFakeSound sound;
        sound.playable = c.playable;
        TSchedItemRec rec = tenOClock();
        rec.AlarmPlaySound = c.playSound;
        rec.AlarmSoundPath = c.path;
        QPointer<TfrmSnoozeReminder> window = ShowReminder(*store.AddItemRec(rec), {});
        EXPECT_EQ(sound.played, c.played);
        EXPECT_EQ(sound.beeps, c.beeps);
        window->close();
        closeWindows();
    }
}

TEST(Reminders, AReminderWindowIsUsableWhileTheSessionEditorIsOpen)
{
    SchedulerFixture f;
    TdmScheduler dm;
    ScopedFakeSound sound;
    QMainWindow main;
    main.show();
    SessionEditorSetup setup;
    setup.start = at(10, 0);
    setup.finish = at(11, 0);
    auto *editor = new TFrmEditApt(setup, &main);
    editor->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));

    TSchedItem *item = *dm.SchedServer1().AddItemRec(tenOClock());
    QPointer<TfrmSnoozeReminder> window = ShowReminder(item, {});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    auto *dismiss = window->findChild<QPushButton *>("btDismiss");
    // The click goes through the window system, which drops it on a blocked window.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      dismiss->mapTo(window, dismiss->rect().center()));
    EXPECT_FALSE(item->AlarmEnabled());
    editor->reject();
    delete editor;
    closeWindows();
}

TEST(Reminders, TheSoundDialogWritesBackOnlyOnOk)
{
    for (const char *button : {"OkButton", "CancelButton"}) {
        SCOPED_TRACE(button);
        bool playSound = false;
        QString path = QStringLiteral("/sounds/gong.wav");
        // The person at the dialog: ticks the box, which opens the file box, names another
        // file and presses the button.
        QTimer::singleShot(0, [button] {
            auto *dialog = qobject_cast<TRemSndFrm *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            auto *file = dialog->findChild<QLineEdit *>("SoundFileEdit");
            EXPECT_FALSE(file->isEnabled());
            dialog->findChild<QCheckBox *>("PlaySndCheck")->click();
            EXPECT_TRUE(file->isEnabled());
            file->setText(QStringLiteral("/sounds/bell.wav"));
            dialog->findChild<QPushButton *>(QLatin1String(button))->click();
        });
        const bool ok = EditReminderSound(playSound, path, nullptr);
        EXPECT_EQ(ok, QString(button) == "OkButton");
        EXPECT_EQ(playSound, ok);
        EXPECT_EQ(path,
                  ok ? QStringLiteral("/sounds/bell.wav") : QStringLiteral("/sounds/gong.wav"));
    }
}
