#include "EngineFixture.h"

#include <QDir>
#include <QThread>
#include <QSqlError>
#include <functional>
#include <sqlite3.h>
#include <unistd.h>

using namespace tolvane;

namespace {

// A database file that cannot be written, is held by another program, or is empty: the check
// says so, and leaves the file as it was.
class TableEngineAccess : public test::EngineTest
{
protected:
    void SetUp() override
    {
        test::EngineTest::SetUp();
        runEngine();
        ASSERT_EQ(m_lastError, QString());
        sql(QStringLiteral("INSERT INTO awards (AwardUnique, AwardDate, Description) VALUES (7, '2024-05-01', 'Kata')"));
        closeDatabase();
    }

    void TearDown() override
    {
        if (m_immutable)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), databaseFile()});
        test::EngineTest::TearDown();
    }

    QStringList backups() const
    {
        return QDir(m_installation.filePath(QStringLiteral("data/backup"))).entryList(QDir::Files);
    }

    // Without write permission; for root, which writes regardless, the file is made immutable.
    void makeReadOnly()
    {
        ASSERT_TRUE(QFile::setPermissions(databaseFile(), QFile::ReadOwner | QFile::ReadGroup |
                                                              QFile::ReadOther));
        if (geteuid() == 0) {
            ASSERT_EQ(QProcess::execute(QStringLiteral("chattr"),
                                        {QStringLiteral("+i"), databaseFile()}),
                      0);
            m_immutable = true;
        }
    }

    void setHeaderByte(int offset, char value)
    {
        QFile file(databaseFile());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.seek(offset));
        file.write(QByteArray(1, value));
    }

    bool m_immutable = false;
};

// Another program's connection that keeps every other out: exclusive locking, and written to.
class ExclusiveHolder
{
public:
    explicit ExclusiveHolder(const QString &file)
    {
        sqlite3_open(QFile::encodeName(file).constData(), &m_db);
        sqlite3_exec(m_db,
                     "PRAGMA locking_mode = EXCLUSIVE; BEGIN IMMEDIATE; "
                     "INSERT INTO autocomplete (AutoText) VALUES ('held'); COMMIT;",
                     nullptr, nullptr, nullptr);
    }
    ~ExclusiveHolder() { release(); }
    ExclusiveHolder(const ExclusiveHolder &) = delete;
    ExclusiveHolder &operator=(const ExclusiveHolder &) = delete;

    void release()
    {
        sqlite3_close(m_db);
        m_db = nullptr;
    }

private:
    sqlite3 *m_db = nullptr;
};

} // namespace

TEST_F(TableEngineAccess, AFileThatCannotBeWrittenFailsTheCheckAndIsLeftAsItWas)
{
    struct Case
    {
        const char *name;
        std::function<void()> make;
        std::string cause;
    };
    const QList<Case> cases = {
        {"read-only", [this] { makeReadOnly(); }, "it is read-only"},
        {"newer write version", [this] { setHeaderByte(18, 3); },
         "it was written by a newer version of the program (write version 3), which this one "
         "cannot write"},
    };
    const QString copy = databaseFile() + QStringLiteral(".sound");
    ASSERT_TRUE(QFile::copy(databaseFile(), copy));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(databaseFile());
        ASSERT_TRUE(QFile::copy(copy, databaseFile()));
        // A change the check would make on a file it could write.
        openConnection();
        sql(QStringLiteral("ALTER TABLE awards DROP COLUMN Place"));
        closeDatabase();
        c.make();
        const QByteArray before = fileHash();

        runEngine();
        // The tables are still looked at, and what the check would have changed is named.
        EXPECT_EQ(m_lastError.toStdString(),
                  "The database file " + QDir::toNativeSeparators(databaseFile()).toStdString() +
                      " cannot be written: " + c.cause + "; awards.DB differs from its definition");
        EXPECT_EQ(fileHash(), before);
        EXPECT_TRUE(backups().isEmpty());
        if (m_immutable) {
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), databaseFile()});
            m_immutable = false;
        }
        QFile::setPermissions(databaseFile(), QFile::ReadOwner | QFile::WriteOwner);
    }
}

TEST_F(TableEngineAccess, AnEmptyFileIsNotTakenForANewDatabase)
{
    QFile::remove(databaseFile());
    QFile empty(databaseFile());
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();

    const QList<TableCheckInfo> records = runEngine();
    EXPECT_EQ(m_lastError.toStdString(),
              "The database file " + QDir::toNativeSeparators(databaseFile()).toStdString() +
                  " is empty");
    EXPECT_EQ(changes(records), QStringList());
    EXPECT_EQ(QFileInfo(databaseFile()).size(), 0);
}

// Under another program's exclusive lock each attempt waits one busy time-out, then the
// progress window says why; the person's Cancel ends the start with the file untouched, and
// once the lock is gone the check goes on.
TEST_F(TableEngineAccess, AFileHeldByAnotherProgramIsWaitedForUntilCancelled)
{
    const QString inUse = QStringLiteral("The database is in use by another program");
    for (const bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "cancelled" : "released");
        ExclusiveHolder holder(databaseFile());
        const QByteArray before = fileHash();
        int told = 0;
        const QList<TableCheckInfo> records = runEngine([&](const TableCheckInfo &info) {
            if (info.action != inUse)
                return true;
            ++told;
            if (!cancel)
                holder.release();
            return !cancel;
        });
        EXPECT_EQ(told, 1);
        if (cancel) {
            EXPECT_EQ(m_lastError, inUse);
            EXPECT_EQ(records.size(), 3) << "Start, the wait, Finish";
            EXPECT_EQ(fileHash(), before);
        } else {
            EXPECT_EQ(m_lastError.toStdString(), "");
            EXPECT_EQ(describe(records).filter(QStringLiteral("Verify ")).size(), 37);
        }
    }
}

// A restructure while another program writes waits for that write, as every write does, and
// the start makes one backup copy.
TEST_F(TableEngineAccess, ARestructureWaitsForAnotherProgramsWrite)
{
    openConnection();
    sql(QStringLiteral("ALTER TABLE awards DROP COLUMN Place"));
    closeDatabase();
    QProcess writer;
    writer.start(QStringLiteral("/usr/bin/sqlite3"),
                 {databaseFile(), QStringLiteral("BEGIN IMMEDIATE;"),
                  QStringLiteral("INSERT INTO autocomplete (AutoText) VALUES ('other');"),
                  QStringLiteral(".shell sleep 3"), QStringLiteral("COMMIT;")});
    ASSERT_TRUE(writer.waitForStarted());
    // The writer holds the write lock once a write of our own cannot begin at once.
    sqlite3 *probe = nullptr;
    sqlite3_open(QFile::encodeName(databaseFile()).constData(), &probe);
    bool held = false;
    for (int tries = 0; !held && tries < 200; ++tries) {
        held = sqlite3_exec(probe, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_BUSY;
        if (!held) {
            sqlite3_exec(probe, "ROLLBACK", nullptr, nullptr, nullptr);
            QThread::msleep(10);
        }
    }
    sqlite3_close(probe);
    ASSERT_TRUE(held);

    openConnection();
    const QList<TableCheckInfo> records = runEngine();
    EXPECT_EQ(changes(records), QStringList{QStringLiteral("Modify 3/37 awards.DB")});
    EXPECT_EQ(m_lastError.toStdString(), "");
    EXPECT_EQ(backups().size(), 1);
    writer.waitForFinished();
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM autocomplete WHERE AutoText = 'other'"))
                  .toInt(),
              1);
}
