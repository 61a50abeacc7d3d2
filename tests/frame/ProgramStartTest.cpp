/*
 * Runs whole program starts in a temporary installation and checks what the user meets and in what
 * order: table check, messages, start steps, main window, end of the splash. Most tests set up
 * ScreenAwareMessages, build a ProgramStart from a program's identity and an engine factory, point
 * program at it and call start() with a list of steps. FakeTableEngine plays a scripted check and
 * fills log, while the steps note in made what they create; two tests use SqliteTableEngine on a
 * real database instead. The last test stands apart and covers keepLocalTimeZone.
 */
#include "frame/ui/ProgramStart.h"

#include "frame/ui/ClosingQuestion.h"
#include "frame/ui/PrinterCheck.h"
#include "support/ScopedEnvironment.h"

#include "support/FakeTableEngine.h"
#include "platform/core/Messages.h"
#include "storage/core/Database.h"
#include "storage/core/SqliteTableEngine.h"
#include "storage/core/Storage.h"
#include "storage/core/TableDefinition.h"
#include "frame/ui/TFormStatus.h"
#include "frame/ui/Tfrmsplash.h"
#include "support/TempInstallation.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>
#include <QTimeZone>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace tolvane;
using namespace tolvane::test;

namespace {

// Records each message together with what was on screen when it came.
class ScreenAwareMessages : public RecordingMessages
{
public:
    // Registers itself as the message service until it is destroyed, which leaves no service set,
    // so two of these must not overlap. Declared before the ProgramStart in a test, it outlives
    // it. The answers are used up in order: {No, Yes} refuses the first question and accepts the
    // second.
    explicit ScreenAwareMessages(QList<Answer> answers = {}) : RecordingMessages(std::move(answers))
    {
        setMessageService(this);
    }
    ~ScreenAwareMessages() override { setMessageService(nullptr); }

    // Notes the screen before recording the message, so entry i of both lists belongs to the same
    // call of show().
    void show(MessageKind kind, const QString &text, const QString &caption) override
    {
        progressWindowUp << (FormStatus() != nullptr);
        splashVisible << anyVisibleSplash();
        RecordingMessages::show(kind, text, caption);
    }

    // Searches the application's top-level windows and does not ask ProgramStart, so a splash
    // still up after splash() has become null is found as well.
    static bool anyVisibleSplash()
    {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::any_of(windows.begin(), windows.end(), [](QWidget *window) {
            return qobject_cast<Tfrmsplash *>(window) && window->isVisible();
        });
    }

    QList<bool> progressWindowUp;
    QList<bool> splashVisible;
};

// Gives each test a fresh installation, log and list of made objects, and builds the steps that
// fill that list.
class ProgramStartTest : public ::testing::Test
{
protected:
    // start() gives the application a title, such as Tolvane Central, that outlives the
    // ProgramStart. Putting the old name back keeps it out of the next test; the repair question
    // expected below has the program file's name instead.
    ~ProgramStartTest() override { QCoreApplication::setApplicationName(m_applicationName); }

    // Every window the test program makes notes the splash bar it was made at.
    StartStep window(const char *name)
    {
        // The lambda runs during start(), not here, so barNow() gives the position at that step.
        // It keeps the bare name pointer, which suits string literals.
        return StartStep::make([this, name] {
            made << QStringLiteral("%1 at %2").arg(QLatin1StringView(name)).arg(barNow());
            auto *widget = new QWidget;
            widget->setObjectName(QLatin1StringView(name));
            return widget;
        });
    }
    StartStep dataModule()
    {
        return StartStep::make([this] {
            made << QStringLiteral("data module at %1").arg(barNow());
            return new QObject;
        });
    }
    // The data module is made with the bar at 20 and both windows at 30; the bar then goes to 90
    // with nothing left to make.
    QList<StartStep> testProgram()
    {
        return {StartStep::bar(20), dataModule(),     StartStep::bar(30),
                window("main"),     window("report"), StartStep::bar(90)};
    }

    TempInstallation installation;
    std::shared_ptr<EngineLog> log = std::make_shared<EngineLog>();
    QStringList made;
    // Read by barNow() when a step makes something, so it must point at the ProgramStart before
    // start() runs. It stays null in the test that goes through runDatabaseProgram, where no step
    // may run.
    ProgramStart *program = nullptr;

private:
    // -1 stands for no splash, so a window made after the splash had gone would be listed as "main
    // at -1".
    int barNow() const { return program->splash() ? program->splash()->barPosition() : -1; }

    QString m_applicationName = QCoreApplication::applicationName();
};

} // namespace

TEST_F(ProgramStartTest, HealthyStartMovesTheBarAndTheFirstPaintFreesTheSplash)
{
    ScreenAwareMessages messages;
    ProgramStart start(programs::memberOffice(),
                       FakeTableEngine::factory(log, {.reports = healthyRun()}));
    program = &start;

    // A data module made before the first bar step sees the program's first position.
    QList<StartStep> steps = testProgram();
    steps.prepend(dataModule());
    ASSERT_TRUE(start.start(steps));
    EXPECT_EQ(start.exitCode(), 0);
    EXPECT_TRUE(messages.entries().isEmpty());
    EXPECT_EQ(log->options.flag, QVariant(false));
    EXPECT_EQ(log->options.dataFolder, installation.dataPath());
    EXPECT_EQ(FormStatus(), nullptr);
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Tolvane Central"));

    EXPECT_EQ(made,
              (QStringList{QStringLiteral("data module at 10"), QStringLiteral("data module at 20"),
                           QStringLiteral("main at 30"), QStringLiteral("report at 30")}));
    ASSERT_NE(start.mainWindow(), nullptr);
    EXPECT_EQ(start.mainWindow()->objectName(), QStringLiteral("main"));

    Tfrmsplash *splash = start.splash();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(splash->barPosition(), 90);
    // The first paint frees the splash, so the final 100 can no longer be read from the bar
    // itself. The spy keeps the signal: from 90 to 100 there must be exactly one change, and a
    // later paint must add none.
    QSignalSpy bar(splash->findChild<QProgressBar *>(QStringLiteral("ProgressBar1")),
                   &QProgressBar::valueChanged);

    start.mainWindow()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(start.mainWindow()));
    start.mainWindow()->repaint();
    ASSERT_EQ(bar.count(), 1);
    EXPECT_EQ(bar.first().first().toInt(), 100);
    EXPECT_EQ(start.splash(), nullptr);
    EXPECT_FALSE(ScreenAwareMessages::anyVisibleSplash());

    start.mainWindow()->repaint();
    EXPECT_EQ(bar.count(), 1);
    EXPECT_EQ(start.splash(), nullptr);
}

TEST_F(ProgramStartTest, AMainWindowCoveredByItsChildrenStillClosesTheSplash)
{
    // A page with its own background filling the whole window paints it all: the window's own
    // background is never painted.
    ScreenAwareMessages messages;
    ProgramStart start(programs::tableDesktop(),
                       FakeTableEngine::factory(log, {.reports = healthyRun()}));
    program = &start;
    // There is no bar step and no repaint() in this test: showing the window and handling its
    // events has to be enough to end the splash.
    ASSERT_TRUE(start.start({StartStep::make([] {
        auto *window = new QMainWindow;
        auto *page = new QWidget;
        page->setAutoFillBackground(true);
        window->setCentralWidget(page);
        return window;
    })}));
    start.mainWindow()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(start.mainWindow()));
    QCoreApplication::processEvents();
    EXPECT_EQ(start.splash(), nullptr);
}

TEST_F(ProgramStartTest, FailedCheckShowsOneMessageAndEndsBeforeAnyWindow)
{
    struct Case
    {
        const char *name;
        ProgramIdentity identity;
        EngineScript script;
        QList<Answer> answers;
        QStringList messages;
    };
    const QString office = QStringLiteral("There was a problem checking tables [splash:046]");
    QList<TableCheckInfo> corrupted = healthyRun();
    // Replaces the seventh report, index 6, so that the check meets a damaged table part-way and
    // asks the question below.
    corrupted[6] = {TableCheckInfo::Corrupted, 37, 6, QStringLiteral("cbextras.DB"), {}};
    const QString question =
        QStringLiteral(
            "Table cbextras seems to be corrupted. %1 is now going to try to fix it. CAUTION: "
            "it's strongly advisable to back the table up before procceeding.\n\n"
            "Do you wish to procceed?")
            // The title is set only after the check: the question names the program file.
            .arg(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
    const QString tableError = QStringLiteral("Table sched.DB is missing fields");
    // Five ways to fail. An error text from the engine fails the check even when the reports were
    // healthy, and an exception during the run ends the same way. In the refused repair, the
    // answer No stops the check and the text comes from errorWhenStopped. Earlier messages, such
    // as the notice Saved, keep their place before the final error.
    const Case cases[] = {
        {"engine error text",
         programs::memberOffice(),
         {.reports = healthyRun(), .errorText = tableError},
         {},
         {office}},
        {"repair refused",
         programs::cashbox(),
         {.reports = corrupted,
          .errorWhenStopped = QStringLiteral("Table cbextras.DB is corrupted")},
         {Answer::No},
         {question, QStringLiteral("Operation terminated by user"), office}},
        {"scheduler",
         programs::scheduler(),
         {.reports = healthyRun(), .errorText = tableError},
         {},
         {QStringLiteral("There was a problem checking tables [splash:045]")}},
        {"repaired, then failed",
         programs::memberOffice(),
         {.reports = healthyRun(), .errorText = tableError, .notices = {QStringLiteral("Saved")}},
         {},
         {QStringLiteral("Saved"), office}},
        {"exception mid-run",
         programs::reports(),
         {.reports = healthyRun(), .throwIn = QStringLiteral("run"), .throwBeforeReport = 10},
         {},
         {office}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScreenAwareMessages messages(c.answers);
        made.clear();
        const int exitCode =
            runDatabaseProgram(c.identity, FakeTableEngine::factory(log, c.script), testProgram());

        EXPECT_EQ(exitCode, exitStatus(ExitCode::TableCheckFailed));
        EXPECT_EQ(messages.texts(), c.messages);
        EXPECT_EQ(messages.entries().last().kind, MessageKind::Error);
        // The final error must come when the progress window and the splash are already gone, so
        // neither can cover it.
        EXPECT_FALSE(messages.progressWindowUp.last());
        EXPECT_FALSE(messages.splashVisible.last());
        EXPECT_TRUE(made.isEmpty());
        EXPECT_EQ(FormStatus(), nullptr);
        // Asks for deleted windows, not just hidden ones. The list covers the whole process, so a
        // widget left behind by an earlier test would show up here too.
        EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
    }
}

// A repair is never silent: what each repaired table kept is said before the program goes on.
TEST_F(ProgramStartTest, EachRepairIsToldBeforeTheFirstWindow)
{
    ScreenAwareMessages messages;
    const QStringList notices{QStringLiteral("The table accounts was damaged ..."),
                              QStringLiteral("The table register was damaged ...")};
    ProgramStart start(programs::memberOffice(),
                       FakeTableEngine::factory(log, {.reports = healthyRun(), .notices = notices}));
    program = &start;

    ASSERT_TRUE(start.start(testProgram()));
    EXPECT_EQ(messages.texts(), notices);
    for (const auto &entry : messages.entries())
        EXPECT_EQ(entry.kind, MessageKind::Warning);
    // One entry for each notice, both false: the progress window has gone before the first warning
    // comes.
    EXPECT_EQ(messages.progressWindowUp, (QList<bool>{false, false}));
    EXPECT_EQ(made.size(), 3);
}

TEST_F(ProgramStartTest, CancelLeavingNoErrorTextLetsTheProgramStart)
{
    ScreenAwareMessages messages;
    EngineScript script{.reports = healthyRun()};
    // The click arrives as an event while the engine works, as a user's would.
    script.beforeReport = [](int n) {
        if (n == 3) {
            QPushButton *cancel =
                FormStatus()->findChild<QPushButton *>(QStringLiteral("BitBtnCancel"));
            // Queued, the click waits until events are processed. A direct call would run inside
            // this hook and would not show that the check handles events while the engine works.
            QMetaObject::invokeMethod(cancel, &QPushButton::click, Qt::QueuedConnection);
        }
    };
    ProgramStart start(programs::utilities(), FakeTableEngine::factory(log, script));
    program = &start;

    ASSERT_TRUE(start.start(testProgram()));
    // The engine is told to go on at index 2 and to stop at 3 and 4, so a cancelled check stays
    // cancelled. The last report is still Finish.
    EXPECT_EQ(log->answers.mid(2, 3), (QList<bool>{true, false, false}));
    EXPECT_EQ(log->sent.last(), TableCheckInfo::Finish);
    // The script leaves no error text, so stopping early does not count as a failure. The refused
    // repair among the failing cases ends the program because its script leaves one.
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Operation terminated by user")});
    ASSERT_NE(start.mainWindow(), nullptr);
}

TEST_F(ProgramStartTest, AFailedStartUpCheckEndsTheProgramBeforeTheNextWindow)
{
    ScreenAwareMessages messages;
    ProgramStart start(programs::memberOffice(),
                       FakeTableEngine::factory(log, {.reports = healthyRun()}));
    program = &start;
    // The check stands between the data module and the window, so the module is already made when
    // it fails and the window is not. It shows its own message, and start() adds no other.
    const QList<StartStep> steps = {StartStep::bar(20), dataModule(), StartStep::check([] {
                                        showError(QStringLiteral("no printers"));
                                        return false;
                                    }),
                                    window("main")};

    EXPECT_FALSE(start.start(steps));
    EXPECT_NE(start.exitCode(), 0);
    EXPECT_EQ(made, QStringList{QStringLiteral("data module at 20")});
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("no printers")});
    EXPECT_EQ(start.mainWindow(), nullptr);
    EXPECT_FALSE(ScreenAwareMessages::anyVisibleSplash());
}

TEST_F(ProgramStartTest, TheSuitesOwnEngineMakesTheTablesBeforeTheFirstWindow)
{
    ScreenAwareMessages messages;
    {
        // The inner scope destroys the query and the ProgramStart before closeDatabase(), as a
        // query still alive would hold on to the connection.
        ProgramStart start(programs::cashbox(),
                           [] { return std::make_unique<SqliteTableEngine>(); });
        program = &start;
        ASSERT_TRUE(start.start(testProgram()));
        EXPECT_TRUE(messages.entries().isEmpty());
        EXPECT_EQ(made.first(), QStringLiteral("data module at 20"));
        // The program works on the tables the check made, through the one connection.
        QSqlQuery tables(database());
        // SQLite keeps its own tables under names beginning with sqlite; without them the
        // program's 37 remain.
        ASSERT_TRUE(tables.exec(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = "
                                               "'table' AND name NOT LIKE 'sqlite%'")));
        ASSERT_TRUE(tables.next());
        EXPECT_EQ(tables.value(0).toInt(), 37);
        EXPECT_EQ(QFileInfo(database().databaseName()).canonicalFilePath(),
                  QFileInfo(installation.filePath(QStringLiteral("data/tolvane.db")))
                      .canonicalFilePath());
    }
    closeDatabase();
}

TEST_F(ProgramStartTest, EachFailedStartUpCheckEndsWithTheCodeOfItsCause)
{
    const auto refuse = [] { return false; };
    struct Case
    {
        const char *name;
        StartStep check;
        ExitCode code;
    };
    ScopedEnvironment noPrinters("TOLVANE_PRINTERS", QByteArray());
    const QList<Case> cases = {
        {"no printer", printerCheck(), ExitCode::NoPrinter},
        {"another check", StartStep::check(refuse), ExitCode::StartCheckFailed},
        {"tables not opened", StartStep::check(refuse, ExitCode::TablesNotOpened),
         ExitCode::TablesNotOpened},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScreenAwareMessages messages;
        ProgramStart start(programs::cashbox(),
                           FakeTableEngine::factory(log, {.reports = healthyRun()}));
        program = &start;
        EXPECT_FALSE(start.start({StartStep::bar(20), c.check, window("main")}));
        EXPECT_EQ(start.exitCode(), exitStatus(c.code));
    }
}

TEST_F(ProgramStartTest, TheMainWindowAsksTheProgramsClosingQuestion)
{
    // The main window is a plain QWidget without closing code, so the question comes from the
    // program start. On No, close() returns false and the window stays; the second attempt asks
    // again and gets Yes.
    ScreenAwareMessages messages({Answer::No, Answer::Yes});
    ProgramStart start(programs::memberOffice(),
                       FakeTableEngine::factory(log, {.reports = healthyRun()}));
    program = &start;
    ASSERT_TRUE(start.start(testProgram()));
    QWidget *main = start.mainWindow();
    main->show();

    EXPECT_FALSE(main->close());
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(main->close());
    ASSERT_EQ(messages.entries().size(), 2);
    EXPECT_EQ(messages.texts().first(), QStringLiteral("Close ZE Ziravud?"));
    EXPECT_EQ(messages.entries().first().defaultButton, Answer::No);
}

TEST_F(ProgramStartTest, AFailedCheckNamesItsCauseOnStandardErrorNotInTheBox)
{
    ScreenAwareMessages messages;
    const QString cause = QStringLiteral("Unable to write data/tolvane.db: the folder is read-only");
    const QString errors = installation.filePath(QStringLiteral("stderr.txt"));
    // Text still buffered belongs to the real stderr and must go out before the stream is reopened
    // on the file; dup keeps the real one for later.
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    ASSERT_NE(std::freopen(qPrintable(errors), "w", stderr), nullptr);
    ProgramStart start(programs::memberOffice(),
                       FakeTableEngine::factory(log, {.reports = healthyRun(), .errorText = cause}));
    program = &start;
    // The result is kept and checked later: an ASSERT here would leave the function with stderr
    // still going to the file.
    const bool started = start.start(testProgram());
    // Buffered text must reach the file before the descriptor is switched back, or it would be
    // lacking when the file is read below.
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);

    EXPECT_FALSE(started);
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("There was a problem checking tables [splash:046]")});
    QFile written(errors);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromLocal8Bit(written.readAll()).contains(cause));
}

// An empty database file is a centre whose data was lost: the start says so and where the
// latest copy is, and makes a new database only on Yes.
TEST_F(ProgramStartTest, AnEmptyDatabaseFileIsReplacedOnlyWhenThePersonSaysSo)
{
    const QString file = installation.filePath(QStringLiteral("data/tolvane.db"));
    ASSERT_TRUE(QDir().mkpath(installation.filePath(QStringLiteral("data/backup"))));
    // The day is padded to two digits, giving 20261201 and 20261217. The modification times agree
    // with the names, so the 17th is the latest by either measure. Inside this loop made is the
    // backup file and hides the fixture's list.
    for (const int day : {1, 17}) {
        QFile made(installation.filePath(
            QStringLiteral("data/backup/tolvane-202612%1-180000.db").arg(day, 2, 10, QChar(u'0'))));
        ASSERT_TRUE(made.open(QIODevice::ReadWrite));
        made.write("copy");
        // Written out first, so that closing the file leaves the time set here.
        ASSERT_TRUE(made.flush());
        ASSERT_TRUE(made.setFileTime(QDateTime(QDate(2026, 12, day), QTime(18, 0)),
                                     QFileDevice::FileModificationTime));
    }
    const QString question =
        QStringLiteral("The database file data/tolvane.db is empty: the centre's data is not in "
                       "it. The latest backup copy is data/backup/tolvane-20261217-180000.db.\n\n"
                       "Make a new, empty database in its place?");
    // Each round begins with a fresh empty file and removes it at the end, so the Yes round does
    // not meet what the No round left.
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        SCOPED_TRACE(answer == Answer::Yes ? "Yes" : "No");
        QFile empty(file);
        ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
        empty.close();
        ScreenAwareMessages messages({answer});
        // A log for this round alone, so that calls tells whether this start reached the engine:
        // on No it must not have.
        auto engineLog = std::make_shared<EngineLog>();
        ProgramStart start(programs::memberOffice(),
                           FakeTableEngine::factory(engineLog, {.reports = healthyRun()}));
        program = &start;
        const bool started = start.start(testProgram());
        ASSERT_EQ(messages.entries().size(), 1);
        EXPECT_EQ(messages.texts().first(), question);
        EXPECT_TRUE(messages.entries().first().question);
        EXPECT_EQ(messages.entries().first().defaultButton, Answer::No);
        EXPECT_EQ(started, answer == Answer::Yes);
        EXPECT_EQ(engineLog->calls.isEmpty(), answer == Answer::No);
        if (answer == Answer::No) {
            EXPECT_EQ(start.exitCode(), exitStatus(ExitCode::TableCheckFailed));
            EXPECT_EQ(QFileInfo(file).size(), 0);
        }
        closeDatabase();
        QFile::remove(file);
    }
}

TEST_F(ProgramStartTest, RowsARestructureSetAsideAreNamedOnceAndTheProgramGoesOn)
{
    // A database of an older version, whose sched table took a start time no program can read.
    ASSERT_TRUE(openDatabase(installation.dataPath()));
    {
        QSqlQuery older(database());
        QString create = storage::createTableSql(*findTable(u"sched"));
        // In SQL, NULL = x comes to NULL where NULL IS x is false, and SQLite lets a CHECK that
        // comes to NULL pass. With = the older table therefore accepts '18/12/2026 12:00', which
        // the current rules refuse.
        create.replace(QStringLiteral("') IS "), QStringLiteral("') = "));
        ASSERT_TRUE(older.exec(create));
        ASSERT_TRUE(older.exec(QStringLiteral(
            "INSERT INTO sched (Start, Finish, Caption) VALUES ('2026-12-18 11:00:00.000', "
            "'2026-12-18 12:00:00.000', 'Judo'), ('18/12/2026 12:00', "
            "'2026-12-18 13:00:00.000', 'Karate')")));
    }
    // Closed so that the start below opens the file itself, as it would a database left by an
    // earlier run.
    closeDatabase();

    ScreenAwareMessages messages;
    {
        ProgramStart start(programs::scheduler(),
                           [] { return std::make_unique<SqliteTableEngine>(); });
        program = &start;
        ASSERT_TRUE(start.start(testProgram()));
        QSqlQuery aside(database());
        // An underscore matches any one character in LIKE, so each is escaped to be taken
        // literally. The end of the table's name is not fixed here, so the whole name is read from
        // the schema.
        ASSERT_TRUE(aside.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE name LIKE "
                                              "'sched\\_\\_kept\\_%' ESCAPE '\\'")));
        ASSERT_TRUE(aside.next());
        const QString side = aside.value(0).toString();
        EXPECT_EQ(messages.texts(),
                  QStringList{QStringLiteral("1 row of the table sched did not meet its rules and "
                                             "was set aside in the table %1.")
                                  .arg(side)});
        ASSERT_TRUE(aside.exec(QStringLiteral("SELECT Caption FROM \"%1\"").arg(side)));
        ASSERT_TRUE(aside.next());
        EXPECT_EQ(aside.value(0).toString(), QStringLiteral("Karate"));
        // Judo alone is left in sched: the row set aside was moved, not copied.
        ASSERT_TRUE(aside.exec(QStringLiteral("SELECT Caption FROM sched")));
        ASSERT_TRUE(aside.next());
        EXPECT_EQ(aside.value(0).toString(), QStringLiteral("Judo"));
        EXPECT_FALSE(aside.next());
    }
    closeDatabase();
}

TEST(LocalTimeZone, KeepingItLeavesTheZoneAndEveryLocalTimeAsTheyWere)
{
    const QDateTime summer(QDate(2026, 7, 1), QTime(12, 0));
    const QDateTime winter(QDate(2026, 12, 18), QTime(12, 0));
    // One round has TZ unset and one names a zone. In London noon is 11:00 UTC on 1 July and 12:00
    // UTC on 18 December, so keeping a single offset for the whole year would break one of the two
    // comparisons.
    for (const std::optional<QByteArray> &tz :
         {std::optional<QByteArray>(), std::optional<QByteArray>("Europe/London")}) {
        SCOPED_TRACE(tz.value_or("(unset)").toStdString());
        const ScopedEnvironment zone("TZ", tz);
        const QByteArray id = QTimeZone::systemTimeZoneId();
        const QDateTime summerBefore(summer.date(), summer.time());
        const QDateTime winterBefore(winter.date(), winter.time());
        keepLocalTimeZone();
        EXPECT_EQ(QTimeZone::systemTimeZoneId(), id);
        EXPECT_EQ(QDateTime(summer.date(), summer.time()).toMSecsSinceEpoch(),
                  summerBefore.toMSecsSinceEpoch());
        EXPECT_EQ(QDateTime(winter.date(), winter.time()).toMSecsSinceEpoch(),
                  winterBefore.toMSecsSinceEpoch());
        // A TZ that was set must keep its value. In the unset round the variable is not checked,
        // so keepLocalTimeZone() is free to set it as long as the zone and the times stay the
        // same.
        if (tz) {
            EXPECT_EQ(qgetenv("TZ"), *tz);
        }
    }
}
