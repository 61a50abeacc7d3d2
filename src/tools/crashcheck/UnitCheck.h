#pragma once

#include "tools/crashcheck/Snapshot.h"

#include <QList>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

namespace tolvane::crash {

// Kills one unit of work again and again and checks the database after each kill.
//
// The unit is prepared once in a pristine copy of the centre; a trial copy is put back to it
// before every run by writing only the pages a run changed. Two uninterrupted runs give the
// state after the unit (they must agree) and the moments, counted from the child's "ready", of
// its first write and its last commit. Three kills in four are drawn inside that window, the
// rest anywhere from "ready" to a little past the commit. After each kill
// the folder is recovered as a program's start recovers it, and must pass PRAGMA quick_check (every
// tenth kill the full integrity check) and hold exactly the state before or after the unit; a unit
// made of several transactions may also hold the state after any of them, and a unit that mends
// a damaged file only the state after it.
class UnitCheck
{
public:
    UnitCheck(QString program, QString centre, QString work, int kills, quint32 seed);

    // Prints the unit's line; false when a kill left the database torn or in another state.
    bool check(const QString &unit);

private:
    bool fail(const char *why) const;
    // The pristine copy made and the unit prepared in it; the state before the unit.
    bool prepare();
    // The two uninterrupted runs: the state after the unit, the times of its write and, for a
    // unit made of several transactions, the states after each of them.
    bool timeRuns();
    // The tables whose state the unit changes.
    QStringList changedTables() const;
    // Whether a state found after a kill is one the unit may leave.
    bool allowed(const FolderState &found) const;
    // The kills, each followed by the verdict on the state it left; prints the unit's line.
    bool kill();
    QStringList runArguments() const;

    QString m_program;
    QString m_centre;
    QString m_work;
    int m_kills;
    QRandomGenerator m_random;
    // The unit being checked, its copies and what the runs found.
    QString m_unit;
    QString m_pristine;
    QString m_trial;
    FolderState m_before;
    FolderState m_after;
    QStringList m_changed;
    QList<Snapshot> m_steps;
    qint64 m_commitAt = 0;
    qint64 m_window = 0;
};

} // namespace tolvane::crash
