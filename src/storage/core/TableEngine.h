#pragma once

#include "storage/core/TableDefinition.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

namespace tolvane {

// One progress report of the table engine (kind, total, current, table, action).
struct TableCheckInfo
{
    enum Kind
    {
        Start = 0,
        Finish = 1,
        Verify = 2,
        Create = 3,
        Modify = 4,
        Redo = 5,
        Corrupted = 6, // a corrupted table was found and is about to be repaired
    };
    Kind kind = Start;
    qint32 total = 1;
    qint32 current = 0;
    QString table;  // the table's file name as the table list writes it
    QString action; // what the engine is doing, in its own words
};

// Answers True to go on, False to stop the run. A Corrupted report asks whether the table may
// be repaired.
using TableCheckCallback = std::function<bool(const TableCheckInfo &)>;

// The run options the caller of the table check passes unchanged to the engine: a Boolean
// (always False in the suite; a value of another type is refused by the check), the data
// folder and the progress callback.
struct TableCheckOptions
{
    QVariant flag = false;
    QString dataFolder;
    TableCheckCallback progress;
};

// Rows that a restructure could not store under the table's new rules: set aside, as they were,
// in a side table of their own.
struct KeptRows
{
    QString table;     // the table's SQL name
    QString sideTable; // "<table>__kept_<date><time>"
    int count = 0;

    friend bool operator==(const KeptRows &, const KeptRows &) = default;
};

// The table engine: brings every table of the database in the data folder into line with its
// definition. The calls come in this order: session hand-over, run options, the table list
// (one call per table), run; lastError() afterwards. No call reports failure through a result:
// the caller learns of a failure only from lastError(), which is non-empty whenever a table was
// left missing, different or corrupted.
class TableEngine
{
public:
    virtual ~TableEngine() = default;

    virtual void handOverSession(const QString &connectionName) = 0;
    virtual void setRunOptions(const TableCheckOptions &options) = 0;
    virtual void addTable(const TableDefinition &definition) = 0;
    virtual void run() = 0;
    virtual QString lastError() const = 0;
    // What the person must be told after the run, one text per table the run repaired or
    // restructured with rows set aside: what was saved, where the copy of the damaged file is,
    // which side table holds the rows set aside. A repair is never silent.
    virtual QStringList notices() const { return {}; }
};

} // namespace tolvane
