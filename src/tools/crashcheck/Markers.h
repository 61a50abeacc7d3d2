#pragma once

#include <QByteArray>
#include <QMap>
#include <QStringList>
#include <optional>

namespace tolvane::crash {

// What a running unit tells the checker on its standard output, each a line as it happens:
// "ready" just before the unit starts, "write" at its first change to the database, "commit"
// after each transaction it commits (both followed by the microseconds since "ready"), and with a
// recorder set, "state ..." after each of its own steps. The checker times the lines of an
// uninterrupted run, and after a kill knows from them whether the unit had started writing.
// After "write" the unit waits for a line on its standard input, so that a kill timed from the
// write is timed from the moment the checker saw it, however late that was; the wait is left
// out of the times the markers give.
void markReady();
void markWrite();
void markCommit();

// Watches the open connection: its first changed row marks the write, each commit in the
// write-ahead log marks a commit (and the log is checkpointed as SQLite's own hook would).
void watchConnection();

// A unit made of several transactions (the promotion, one a member) calls stepDone after
// each; with tables to record, the child then prints their hashes as "state T=HASH ...".
void recordSteps(const QStringList &tables);
void stepDone();

// The hashes of a "state" line; none for any other line.
std::optional<QMap<QString, QByteArray>> stateOfLine(const QByteArray &line);

} // namespace tolvane::crash
