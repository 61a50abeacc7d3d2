#pragma once

#include <QString>
#include <QStringList>

namespace tolvane::crash {

// What a database holds, in a form two runs of one unit of work agree on: for every table its
// row count and the sum of each column's numbers. Texts are left out, since a unit writes
// random transaction codes and the time of day; every unit here also changes a count or an
// amount, so a half-done unit never matches either state.
struct Snapshot
{
    bool whole = false; // PRAGMA integrity_check said "ok"
    QStringList figures;

    bool operator==(const Snapshot &other) const = default;
};

Snapshot takeSnapshot(const QString &dataFolder);

} // namespace tolvane::crash
