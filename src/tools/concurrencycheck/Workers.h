#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace tolvane::concurrency {

// The three programs whose writes meet in one database: the cashbox sells stock at the desk,
// the member office sells the same item with an invoice, the scheduler adds sessions and books
// members into them.
QStringList programNames();

// Writes what the programs work on into the open database: the items both sell (their counts
// kept, and together enough for every sale), members the scheduler can book, an empty till.
// False with a reason on stderr.
bool prepareCentre();

// Runs `operations` operations of the program on the open database, each as its program's
// user action does it (reading its list first, then writing). Prints one line per operation:
// "ok KIND KEY..." with what it reports having written, or "fail MESSAGE" with the message the
// program would show.
void runProgram(const QString &program, int operations);

// The day each program writes on, so that the check can tell their rows apart.
QDate programDay(const QString &program);
// The stock items both programs sell, by name, and the count of each before the run: the
// highest count that is still kept.
inline constexpr int SharedItems = 10;
QString sharedItemName(int item);
// What the names of every shared item are LIKE.
QString sharedItemPattern();
inline constexpr int SharedItemTotal = 998;
// The caption of every session the scheduler adds.
QString sessionCaption();

} // namespace tolvane::concurrency
