#pragma once

#include "storage/core/LostPages.h"
#include "storage/core/QuickCheckAhead.h"
#include "storage/core/TableEngine.h"
#include "storage/core/TableInspection.h"

#include <QList>
#include <QMap>
#include <QSqlDatabase>
#include <memory>
#include <optional>

namespace tolvane {

// The table engine over the SQLite database file of the data folder. For each table, in the
// order of the table list, it reports Verify and then, as needed, Create (the table is
// missing), Corrupted (the table fails the integrity check; it is repaired only when the
// callback answers True), Modify (the columns differ: the table is rebuilt keeping every row
// and key) and Redo (the secondary indexes differ). Before the first Modify or repair of a run
// the database is copied to the folder "backup" in the data folder. A repair saves the rows the
// table's tree still reaches and the rows on the file's pages that no intact table holds and
// that fit the table's columns, and leaves a notice of what it saved. Tables are checked one by
// one for damage only when the quick check of the whole file at the start of the run finds a
// problem; that check is the one begun at the program's start when one is handed over, and
// while it goes on the tables that match are taken on trust until it ends. Damage the tables'
// checks do not see (the key counters' table, the list of unused pages, pages an interrupted
// repair cut loose) is mended after them by rebuilding the file; a file that then still fails
// its check fails the run. Before anything else the run makes sure that the file can be written
// and is not held by another program, and finishes a clean-up an earlier repair owes.
class SqliteTableEngine : public TableEngine
{
public:
    void handOverSession(const QString &connectionName) override;
    void setRunOptions(const TableCheckOptions &options) override;
    void addTable(const TableDefinition &definition) override;
    void run() override;
    QString lastError() const override;
    QStringList notices() const override;
    // The quick check of the file begun before the run; used by the next run only.
    void useQuickCheckAhead(std::shared_ptr<QuickCheckAhead> check);
    // The rows the run set aside, one entry for each table that had some.
    QList<KeptRows> keptRows() const { return m_keptRows; }

private:
    enum class Outcome
    {
        Matches,   // the table matches its definition
        Left,      // the table was left missing, different or corrupted
        Stopped,   // the callback answered False
        LookAgain, // the file's check failed: every table is looked at again, pages and all
    };

    // A table's state as looked at; `again` when the file's check failed after tables were
    // taken on trust.
    struct Looked
    {
        Result<inspection::TableState> state;
        bool again = false;
    };

    bool report(TableCheckInfo::Kind kind, qint32 current, const QString &table,
                const QString &action);
    Outcome checkTable(QSqlDatabase &db, qsizetype position);
    inspection::PageCheck pageCheck(const QSqlDatabase &db);
    // Reads the schema unless it is read already.
    Result<> readSchema(const QSqlDatabase &db);
    Result<inspection::TableState> inspect(const QSqlDatabase &db, const TableDefinition &table);
    Looked look(const QSqlDatabase &db, qsizetype position);
    // Whether the tables taken on trust stand: true when there are none or the file's check
    // passed; otherwise they are no longer settled and false is returned.
    bool keepsProvisionalMatches(const QSqlDatabase &db);
    // Waits for another program's lock on the file, one busy time-out at a time, for as long
    // as the callback answers True; false when the run is to stop.
    bool waitWhileInUse();
    // Whether the file can be written; the problem is noted when it cannot.
    bool writable(const QSqlDatabase &db);
    // Rebuilds the file when a repair of an earlier run owes it, before anything else.
    void finishOwedCleanUp(QSqlDatabase &db);
    // Makes the change the kind names; the failure says why the table was left as it was.
    Result<> change(QSqlDatabase &db, TableCheckInfo::Kind kind, const TableDefinition &table);
    // Copies the file to the backup folder once a run, before its first change of rows.
    Result<> takeBackup(QSqlDatabase &db);
    Result<> restructure(QSqlDatabase &db, const TableDefinition &table);
    Result<> repair(QSqlDatabase &db, const TableDefinition &table);
    // After every table matches: rebuilds the file when it still fails its check or owes a
    // clean-up, and fails the run when that does not mend it.
    void mendFile(QSqlDatabase &db);
    // The backup copy as the person finds it from the installation folder.
    QString backupShown() const;
    void finishRun(QSqlDatabase &db, bool stopped);
    void noteProblem(const QString &problem);

    QString m_connectionName;
    TableCheckOptions m_options;
    QList<TableDefinition> m_tables;
    QList<bool> m_settled; // the table matches, or its problem is noted in the error text
    QString m_lastError;
    QList<KeptRows> m_keptRows;
    QStringList m_notices;
    QString m_backup; // the copy of the file taken in this run, empty before it
    std::optional<salvage::LostPages> m_lostPages; // read once, at the first repair of a run
    QString m_pagesUnread;                         // why the pages could not be read
    QMap<QString, QStringList> m_keptAside; // by table: side tables of rows that may be its
    std::shared_ptr<QuickCheckAhead> m_quickCheckAhead;
    // Known once the first table is inspected.
    std::optional<inspection::PageCheck> m_pageCheck;
    // The tables taken to match before the file's check was over.
    QList<qsizetype> m_provisional;
    // The schema as last read; read again after each change the run makes.
    std::optional<inspection::StoredSchema> m_schema;
};

} // namespace tolvane
