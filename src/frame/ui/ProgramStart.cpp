#include "frame/ui/ProgramStart.h"

#include "frame/core/EmptyDatabase.h"
#include "platform/core/Messages.h"
#include "platform/ui/PlatformEnvironment.h"
#include "storage/core/Database.h"
#include "storage/core/QuickCheckAhead.h"
#include "storage/core/SqliteTableEngine.h"
#include "frame/ui/ClosingQuestion.h"
#include "frame/ui/TFormStatus.h"
#include "frame/ui/Tfrmsplash.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFontMetrics>
#include <QImageReader>
#include <cstdio>

namespace tolvane {

namespace {

// Frees the splash window on the main window's first paint, with the bar full. Any widget of
// the main window counts: a page that fills the window paints all of it, and the window's own
// background is then never painted.
class FirstPaint : public QObject
{
public:
    FirstPaint(QWidget *mainWindow, Tfrmsplash *splash)
        : QObject(mainWindow), m_mainWindow(mainWindow), m_splash(splash)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->window() == m_mainWindow) {
            QCoreApplication::instance()->removeEventFilter(this);
            if (m_splash) {
                m_splash->setBarPosition(100);
                m_splash->hide();
                delete m_splash;
            }
            deleteLater();
        }
        return false;
    }

private:
    QWidget *m_mainWindow;
    QPointer<Tfrmsplash> m_splash;
};

// On a large centre the main thread waits a good while for the check of the whole file. It
// loads meanwhile what making the first window would load for the first time otherwise: the
// application font, plain and bold, and the image readers its style's icons are read with.
void prepareWhileTheFileIsChecked()
{
    QFont font = QApplication::font();
    for (const bool bold : {false, true}) {
        font.setBold(bold);
        QFontMetrics(font).horizontalAdvance(QStringLiteral("File Help"));
    }
    QImageReader::supportedImageFormats();
}

} // namespace

void keepLocalTimeZone()
{
    // Stored times are local times, and every one read is placed in the local zone. Without TZ
    // the C library reads the zone file again for each of them (twice for each of the
    // scheduler's 20,000 sessions at its start); naming the file it reads by default lets it
    // keep the zone it read once. A TZ that is set already is left as it is.
    if (!qEnvironmentVariableIsSet("TZ"))
        qputenv("TZ", ":/etc/localtime");
}

ProgramStart::ProgramStart(ProgramIdentity identity, TableEngineFactory makeEngine)
    : m_identity(std::move(identity)), m_makeEngine(std::move(makeEngine))
{
}

ProgramStart::~ProgramStart()
{
    for (auto it = m_created.rbegin(); it != m_created.rend(); ++it)
        delete it->data();
    delete m_splash.data();
}

bool ProgramStart::start(const QList<StartStep> &steps)
{
    m_splash = new Tfrmsplash(m_identity.nameShown, m_identity.colour);
    m_splash->show();

    // Whatever went wrong, the user is told the same; the cause goes to standard error, where
    // whoever looks after the installation can read it.
    const auto checkFailed = [this](const QString &cause) {
        if (!cause.isEmpty())
            std::fprintf(stderr, "%s\n", qPrintable(cause));
        m_splash->hide();
        showError(m_identity.checkFailedMessage());
        delete m_splash.data();
        m_exitCode = ExitCode::TableCheckFailed;
        return false;
    };
    const QString dataFolder = QDir::current().filePath(QStringLiteral("data"));
    // An empty database file is a centre whose data was lost, not a new centre: a new one is
    // made only when the person says so, having been told where the latest copy is.
    if (const std::optional<EmptyDatabase> empty = emptyDatabase(dataFolder)) {
        m_splash->hide();
        if (!messages().confirm(emptyDatabaseQuestion(*empty), Answer::No, {},
                                MessageKind::Warning)) {
            std::fprintf(stderr, "The database file %s is empty\n", qPrintable(empty->file));
            delete m_splash.data();
            m_exitCode = ExitCode::TableCheckFailed;
            return false;
        }
        if (const Result<> removed = removeEmptyDatabase(*empty); !removed)
            return checkFailed(removed.failure().text());
        m_splash->show();
    }
    prepareWhileTheFileIsChecked();
    const TableCheckResult check =
        CheckTables(m_makeEngine, {false, dataFolder, &TableCheckProgress});
    // What a repair saved and where a restructure set rows aside is said whether or not the
    // check then passed.
    for (const QString &notice : check.notices())
        showWarning(notice);
    if (!check)
        return checkFailed(check.failure().text());

    // The engine leaves the tables as they are now; the program works on them through the one
    // connection from here on.
    if (const Result<QSqlDatabase> opened = openDatabase(dataFolder); !opened)
        return checkFailed(opened.failure().text());

    m_splash->repaint();
    m_splash->setBarPosition(m_identity.firstBarPosition);
    QCoreApplication::setApplicationName(m_identity.title);

    for (const StartStep &step : steps) {
        if (step.barPosition != StartStep::KeepBar && m_splash)
            m_splash->setBarPosition(step.barPosition);
        if (step.require && !step.require()) {
            delete m_splash.data();
            m_exitCode = step.failure;
            return false;
        }
        if (!step.create)
            continue;
        QObject *object = step.create();
        m_created.append(object);
        if (!m_mainWindow && object && object->isWidgetType())
            m_mainWindow = static_cast<QWidget *>(object);
    }
    if (m_mainWindow) {
        new FirstPaint(m_mainWindow, m_splash);
        installClosingQuestion(m_mainWindow, m_identity);
    }
    return true;
}

int ProgramStart::exec()
{
    if (!m_mainWindow)
        return exitCode();
    m_mainWindow->show();
    return QApplication::exec();
}

int runDatabaseProgram(const ProgramIdentity &identity, const TableEngineFactory &makeEngine,
                       const QList<StartStep> &steps)
{
    ProgramStart program(identity, makeEngine);
    if (!program.start(steps))
        return program.exitCode();
    return program.exec();
}

int runDatabaseProgram(const ProgramIdentity &identity, const QList<StartStep> &steps,
                       const std::shared_ptr<QuickCheckAhead> &quickCheck)
{
    return runDatabaseProgram(
        identity,
        [quickCheck] {
            auto engine = std::make_unique<SqliteTableEngine>();
            engine->useQuickCheckAhead(quickCheck);
            return engine;
        },
        steps);
}

int runProgram(int argc, char **argv, const ProgramIdentity &identity,
               const std::function<QList<StartStep>()> &makeSteps)
{
    keepLocalTimeZone();
    // The check of the whole file, the longest part of the start on a large centre, begins
    // before anything else and goes on while the application and the splash window are made.
    auto quickCheck =
        std::make_shared<QuickCheckAhead>(QDir::current().filePath(QStringLiteral("data")));
    QApplication application(argc, argv);
    if (const QStringList problems = installPlatformFromEnvironment(); !problems.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(problems.join(QLatin1Char('\n'))));
        return exitStatus(ExitCode::BadEnvironment);
    }
    return runDatabaseProgram(identity, makeSteps(), quickCheck);
}

} // namespace tolvane
