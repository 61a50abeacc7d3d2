#pragma once

#include <QRandomGenerator>
#include <QString>

namespace tolvane::crash {

// Kills one unit of work again and again and checks the database after each kill.
//
// The unit is prepared once in a pristine copy of the centre; a trial copy is put back to it
// before every run by writing only the pages a run changed. Two uninterrupted runs give the
// state after the unit (they must agree); five give the moments, counted from the child's
// "ready", of its first write and its last commit (the medians). Three kills in four are drawn
// inside that window, the rest anywhere from "ready" to a little past the commit. After each kill
// the folder is recovered as a program's start recovers it, and must pass PRAGMA quick_check (every
// tenth kill the full integrity check) and hold exactly the state before or after the unit; a unit
// made of several transactions may also hold the state after any of them.
class UnitCheck
{
public:
    UnitCheck(QString program, QString centre, QString work, int kills, quint32 seed);

    // Prints the unit's line; false when a kill left the database torn or in another state.
    bool check(const QString &unit);

private:
    QString m_program;
    QString m_centre;
    QString m_work;
    int m_kills;
    QRandomGenerator m_random;
};

} // namespace tolvane::crash
