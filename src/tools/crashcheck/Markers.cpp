#include "tools/crashcheck/Markers.h"

#include "storage/core/Database.h"
#include "tools/crashcheck/Snapshot.h"

#include <QElapsedTimer>
#include <sqlite3.h>
#include <unistd.h>

namespace tolvane::crash {

namespace {

// SQLite's own checkpoint threshold, which a wal hook of our own replaces.
constexpr int AutoCheckpointPages = 1000;

bool written = false;
QStringList recorded;
QElapsedTimer sinceReady;
qint64 pausedNs = 0; // the time spent waiting for the checker, left out of every marker

// Unbuffered, so that a line written before a kill is there to read after it.
void say(const QByteArray &line)
{
    const QByteArray whole = line + '\n';
    qsizetype sent = 0;
    while (sent < whole.size()) {
        const ssize_t done =
            ::write(STDOUT_FILENO, whole.constData() + sent, size_t(whole.size() - sent));
        if (done <= 0)
            return;
        sent += done;
    }
}

void rowChanged(void *, int, const char *, const char *, sqlite3_int64)
{
    markWrite();
}

int committed(void *, sqlite3 *db, const char *name, int pages)
{
    markCommit();
    if (pages >= AutoCheckpointPages)
        sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    return SQLITE_OK;
}

// A marker with the microseconds since "ready", timed here rather than where the line is read,
// since the checker may read several lines at once.
void sayTimed(const QByteArray &word)
{
    say(word + ' ' + QByteArray::number((sinceReady.nsecsElapsed() - pausedNs) / 1000));
}

// Waits for the checker's line that it has seen "write" (or for the end of the input).
void awaitGo()
{
    QElapsedTimer waited;
    waited.start();
    char byte = 0;
    while (::read(STDIN_FILENO, &byte, 1) == 1 && byte != '\n') {
    }
    pausedNs += waited.nsecsElapsed();
}

} // namespace

void markReady()
{
    sinceReady.start();
    say(QByteArrayLiteral("ready"));
}

void markWrite()
{
    if (written)
        return;
    written = true;
    sayTimed(QByteArrayLiteral("write"));
    awaitGo();
}

void markCommit()
{
    sayTimed(QByteArrayLiteral("commit"));
}

void watchConnection()
{
    if (sqlite3 *db = storage::handleOf(database())) {
        sqlite3_update_hook(db, rowChanged, nullptr);
        sqlite3_wal_hook(db, committed, nullptr);
    }
}

void recordSteps(const QStringList &tables)
{
    recorded = tables;
}

void stepDone()
{
    if (recorded.isEmpty())
        return;
    QByteArray line = QByteArrayLiteral("state");
    const Snapshot state = hashTables(storage::handleOf(database()), recorded);
    for (auto table = state.cbegin(); table != state.cend(); ++table)
        line += ' ' + table.key().toUtf8() + '=' + table.value();
    say(line);
}

std::optional<QMap<QString, QByteArray>> stateOfLine(const QByteArray &line)
{
    const QList<QByteArray> words = line.trimmed().split(' ');
    if (words.first() != "state")
        return std::nullopt;
    QMap<QString, QByteArray> state;
    for (const QByteArray &word : words.mid(1)) {
        const qsizetype equals = word.lastIndexOf('=');
        state.insert(QString::fromUtf8(word.left(equals)), word.mid(equals + 1));
    }
    return state;
}

} // namespace tolvane::crash
