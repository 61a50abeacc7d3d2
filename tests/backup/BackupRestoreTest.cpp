/*
 * Runs real backups and restores in a temporary folder and compares the data folder, its
 * neighbours and the messages with what is expected. Most tests go through JobFixture: they fill
 * the data folder, set m_settings and m_password, queue answers in m_messages, then call backup()
 * or restore() and look at the outcome. Info-ZIP's tools serve as an independent reader and writer
 * of the archives. The last tests call the folder-swapping functions directly, to stage
 * interruptions and failed moves.
 */
#include "JobFixture.h"

#include "backup/core/DataFolder.h"
#include "backup/core/RestoreFolders.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <ctime>
#include <filesystem>
#include <sys/stat.h>
#include <zip.h>

namespace tolvane::backup::test {

namespace {

// The names stored in an archive, read by Info-ZIP.
QStringList storedNames(const QString &archive)
{
    // zipinfo -1 prints one bare name per line. The names are sorted so that the tests do not
    // depend on the order in which entries were stored; capitals sort before small letters.
    QString output;
    EXPECT_EQ(runTool(QStringLiteral("zipinfo"), {QStringLiteral("-1"), archive}, &output), 0);
    QStringList names = output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    names.sort();
    return names;
}

// Hidden entries are included, so a temporary file or folder left beside the data folder shows up
// in the comparison.
QStringList folderEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// An archive written by hand with the given entries, to stand for one made elsewhere; the
// entry named `link` is marked as a symbolic link.
void writeArchive(const QString &path, const QList<std::pair<QString, QByteArray>> &entries,
                  const QString &link = {})
{
    int error = 0;
    // ZIP_TRUNCATE drops the entries of an archive already at the path, so tests can write one
    // archive after another under the same name.
    zip_t *zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(zip, nullptr);
    for (const auto &[name, bytes] : entries) {
        // libzip keeps the buffer until the archive is closed.
        auto *copy = new QByteArray(bytes);
        zip_source_t *source = zip_source_buffer(zip, copy->constData(), zip_uint64_t(copy->size()), 0);
        const zip_int64_t index = zip_file_add(zip, name.toUtf8().constData(), source, 0);
        ASSERT_GE(index, 0);
        if (name == link) {
            // For Unix entries the file mode sits in the upper 16 bits of the external attributes,
            // hence the shift. The entry's bytes then stand for the target of the link.
            ASSERT_EQ(zip_file_set_external_attributes(zip, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                                       zip_uint32_t(S_IFLNK | 0777) << 16),
                      0);
        }
    }
    // libzip reads the sources and writes the file only here, so an error in writing shows at this
    // call.
    ASSERT_EQ(zip_close(zip), 0);
}

class BackupRestore : public JobFixture
{
};

// The time zone of the process while it lives, as on a computer set to another zone. POSIX
// zone strings, so that no zone database is needed.
class TimeZone
{
public:
    // The old state is taken in the initialisers, before the body overwrites TZ. tzset makes the C
    // library read the variable again.
    explicit TimeZone(const char *zone)
        : m_had(qEnvironmentVariableIsSet("TZ")), m_old(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        ::tzset();
    }
    ~TimeZone()
    {
        // A TZ that was not set is removed again and not set to nothing, because an empty TZ means
        // UTC to the C library, while an absent one means the system's zone.
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        ::tzset();
    }

private:
    bool m_had;
    QByteArray m_old;
};

// The second pass repeats the first with a password that holds a space and a letter outside ASCII.
TEST_F(BackupRestore, RoundTripWithAndWithoutPassword)
{
    // The archive of the first pass is still there in the second and must be overwritten without a
    // question.
    m_settings.FileOverwriteCheck = false;
    for (const std::optional<QString> &password :
         {std::optional<QString>(), std::optional<QString>(QStringLiteral("Se cret\u00e9"))}) {
        SCOPED_TRACE(password.value_or(QStringLiteral("no password")).toStdString());
        QDir(data()).removeRecursively();
        // With the folder set aside by the first pass gone, the second pass gets the number .001
        // again.
        QDir(data() + QStringLiteral(".001")).removeRecursively();
        fillData();
        const QMap<QString, QByteArray> original = folderTree(data());
        m_password = password;
        ASSERT_EQ(backup().end, End::Completed);
        EXPECT_EQ(storedNames(archive()),
                  QStringList({QStringLiteral(".hidden"), QStringLiteral("empty"),
                               QStringLiteral("members.txt"),
                               QStringLiteral("sub/deeper/bytes.bin")}));

        writeFile(path(QStringLiteral("data/members.txt")), "changed after the backup");
        writeFile(path(QStringLiteral("data/new.txt")), "made after the backup");
        // Taken after the two changes, so it differs from the original by one altered and one
        // added file. The restore must bring back the original, without new.txt, and keep this
        // state whole in the .001 folder.
        const QMap<QString, QByteArray> before = folderTree(data());
        ASSERT_EQ(restore().end, End::Completed);
        EXPECT_EQ(folderTree(data()), original);
        EXPECT_EQ(folderTree(data() + QStringLiteral(".001")), before);
        // Neither of the working folders of a restore may outlast it.
        EXPECT_FALSE(QFileInfo::exists(partFolder(data())));
        EXPECT_FALSE(QFileInfo::exists(readyFolder(data())));
    }
    EXPECT_TRUE(m_messages.texts().isEmpty());
}

TEST_F(BackupRestore, EncryptedArchiveOpensWithItsPasswordOnlyInInfoZip)
{
    fillData();
    m_password = QStringLiteral("Secret");
    ASSERT_EQ(backup().end, End::Completed);
    QString output;
    // unzip -t reads each entry and checks its checksum without writing it out, and ends with 0
    // only when all are good.
    EXPECT_EQ(runTool(QStringLiteral("unzip"), {QStringLiteral("-P"), QStringLiteral("Secret"),
                                                QStringLiteral("-t"), archive()}, &output), 0)
        << output.toStdString();
    // The passwords differ only in the case of one letter, which must be enough to fail.
    EXPECT_NE(runTool(QStringLiteral("unzip"), {QStringLiteral("-P"), QStringLiteral("secret"),
                                                QStringLiteral("-t"), archive()}), 0);
    ASSERT_EQ(runTool(QStringLiteral("zipinfo"), {QStringLiteral("-v"), archive()}, &output), 0);
    // The pattern wants only spaces between the colon and the word, so an entry reported as "not
    // encrypted" is not counted. The four are the files fillData makes.
    EXPECT_EQ(output.count(QRegularExpression(QStringLiteral("file security status: +encrypted"))), 4)
        << output.toStdString();
}

TEST_F(BackupRestore, MasksTakeFilesWithoutRegardToCaseAndSubFoldersWhenAsked)
{
    writeFile(path(QStringLiteral("data/x.db")), "x");
    writeFile(path(QStringLiteral("data/Y.DB")), "y");
    writeFile(path(QStringLiteral("data/notes.txt")), "n");
    writeFile(path(QStringLiteral("data/sub/x.db")), "s");
    writeFile(path(QStringLiteral("data/sub/a.px")), "p");
    // One mask is in capitals and the other follows a space after the semicolon; both must still
    // match.
    m_settings.FilesToBackup = QStringLiteral("*.DB; *.px");
    m_settings.RecurseSubDirs = false;
    ASSERT_EQ(backup().end, End::Completed);
    // The only .px file lies in sub, so without sub-folders just the two databases at the top are
    // taken.
    EXPECT_EQ(storedNames(archive()), QStringList({QStringLiteral("Y.DB"), QStringLiteral("x.db")}));
    m_settings.RecurseSubDirs = true;
    m_settings.FileOverwriteCheck = false;
    ASSERT_EQ(backup().end, End::Completed);
    EXPECT_EQ(storedNames(archive()),
              QStringList({QStringLiteral("Y.DB"), QStringLiteral("sub/a.px"),
                           QStringLiteral("sub/x.db"), QStringLiteral("x.db")}));
}

TEST_F(BackupRestore, ABackupOfNothingIsAFailure)
{
    writeFile(path(QStringLiteral("data/notes.txt")), "n");
    m_settings.FilesToBackup = QStringLiteral("*.db");
    // Two ways to find nothing give the same message: a mask that matches no file, and below a
    // base folder that does not exist.
    EXPECT_EQ(backup().message, QStringLiteral("NoFilesToBackup"));
    m_settings.BaseDirectory = path(QStringLiteral("missing/"));
    m_settings.FilesToBackup = QStringLiteral("*.*");
    EXPECT_EQ(backup().message, QStringLiteral("NoFilesToBackup"));
    EXPECT_FALSE(QFileInfo::exists(archive()));
}

TEST_F(BackupRestore, AnExistingArchiveIsReplacedOnlyWhenAllowed)
{
    fillData();
    writeFile(archive(), "the previous archive");
    struct Case
    {
        bool check;
        bool automate;
        QList<Answer> answers;
        bool replaced;
        QStringList asked;
    };
    const QString question = QStringLiteral("ConfirmOverwrite: ") + archive();
    // In turn: the check is on and nobody is there to ask, so the job stops silently; the check is
    // on and the user says No; the check is off, so the archive is replaced without a question.
    const Case cases[] = {
        {true, true, {}, false, {}},
        {true, false, {Answer::No}, false, {question}},
        {false, true, {}, true, {}},
    };
    for (const Case &c : cases) {
        // Each case starts from the same known bytes, so any other content afterwards means that
        // the archive was replaced.
        writeFile(archive(), "the previous archive");
        m_messages.clear();
        m_messages.addAnswers(c.answers);
        m_settings.FileOverwriteCheck = c.check;
        m_settings.Automate = c.automate;
        EXPECT_EQ(backup().end, c.replaced ? End::Completed : End::Stopped);
        QFile file(archive());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll() != "the previous archive", c.replaced);
        EXPECT_EQ(m_messages.texts(), c.asked);
    }
    EXPECT_EQ(m_messages.entries().size(), 0);
}

TEST_F(BackupRestore, ACancelledBackupLeavesThePreviousArchiveAndNoTemporaryFile)
{
    fillData();
    writeFile(archive(), "the previous archive");
    m_settings.FileOverwriteCheck = false;
    int calls = 0;
    // The callback returns true on its first call and false on its second, so the job is cancelled
    // once it is under way and not before it starts.
    EXPECT_EQ(backup(m_fixed, [&](int) { return ++calls < 2; }).end, End::Cancelled);
    QFile file(archive());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "the previous archive");
    // Only the archive and the data folder may remain; a half-written archive under another name
    // would appear here.
    EXPECT_EQ(folderEntries(m_dir.path()),
              QStringList({QStringLiteral("backup.zip"), QStringLiteral("data")}));
}

TEST_F(BackupRestore, TheOldFolderTakesTheFirstFreeNumber)
{
    fillData();
    ASSERT_EQ(backup().end, End::Completed);
    QDir().mkpath(data() + QStringLiteral(".001"));
    // The number must be free of files as well as folders, so .001 and .002 are both passed over
    // and the old folder becomes .003.
    writeFile(data() + QStringLiteral(".002"), "a file blocks the name too");
    ASSERT_EQ(restore().end, End::Completed);
    // Nothing was changed after the backup, so the folder set aside and the restored one are
    // alike.
    EXPECT_EQ(folderTree(data() + QStringLiteral(".003")), folderTree(data()));

    // The number is padded to three digits, .004 up to .999. With .001 to .003 taken already, no
    // name is left.
    for (int number = 4; number <= 999; ++number)
        QDir().mkpath(data() + QStringLiteral(".%1").arg(number, 3, 10, QLatin1Char('0')));
    const QMap<QString, QByteArray> before = folderTree(data());
    EXPECT_EQ(restore().message, QStringLiteral("RenameDirectoryErrorMess: every name from %1.001 "
                                                "to %1.999 is taken")
                                     .arg(data()));
    EXPECT_EQ(folderTree(data()), before);
    // The restored copy is removed too when the old folder cannot be set aside.
    EXPECT_FALSE(QFileInfo::exists(readyFolder(data())));
}

TEST_F(BackupRestore, FailedRestoresLeaveTheDataFolderUntouched)
{
    fillData();
    m_password = QStringLiteral("Secret");
    ASSERT_EQ(backup().end, End::Completed);
    const QMap<QString, QByteArray> before = folderTree(data());
    QFile whole(archive());
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    // Kept in memory, since each case below deletes the archive and writes its own variant of
    // these bytes.
    const QByteArray bytes = whole.readAll();
    whole.close();

    const QString damaged = QStringLiteral("ArchiveReadError: ") + archive() +
                            QStringLiteral(" is not a whole zip archive");
    struct Case
    {
        const char *name;
        std::optional<QString> password;
        QByteArray archive; // empty: no archive at all
        End end;
        QString message;
    };
    // A wrong or absent password ends as PasswordFailed, so that it can be told from a missing or
    // damaged archive, which ends as Failed. Cutting off 40 bytes reaches into the directory
    // records that close a zip archive, so it can no longer be opened as one.
    const Case cases[] = {
        {"wrong password", QStringLiteral("secret"), bytes, End::PasswordFailed,
         QStringLiteral("PasswordError")},
        {"no password", std::nullopt, bytes, End::PasswordFailed, QStringLiteral("PasswordError")},
        {"missing archive", QStringLiteral("Secret"), {}, End::Failed,
         QStringLiteral("BackupNotFound")},
        {"truncated archive", QStringLiteral("Secret"), bytes.left(bytes.size() - 40),
         End::Failed, damaged},
        {"not an archive", QStringLiteral("Secret"), QByteArray("plain text"), End::Failed,
         damaged},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Removed first, so that the case without an archive does not find the one from the case
        // before.
        QFile::remove(archive());
        if (!c.archive.isEmpty())
            writeFile(archive(), c.archive);
        m_password = c.password;
        const Outcome outcome = restore();
        EXPECT_EQ(outcome.end, c.end);
        EXPECT_EQ(outcome.message, c.message);
        EXPECT_EQ(folderTree(data()), before);
        // The expected list has backup.zip only when the case wrote it; anything more would be a
        // working folder left behind.
        EXPECT_EQ(folderEntries(m_dir.path()),
                  (c.archive.isEmpty() ? QStringList() : QStringList({QStringLiteral("backup.zip")})) +
                      QStringList({QStringLiteral("data")}));
    }
}

// The traditional encryption checks one byte of the password, so one wrong password in 256
// opens an entry and only its data shows that it is wrong.
TEST_F(BackupRestore, AWrongPasswordThatPassesTheCheckByteIsStillAPasswordError)
{
    // A single file, so the archive has one entry, at index 0, and the search below needs to try
    // only that one.
    writeFile(path(QStringLiteral("data/members.txt")), QByteArray(20000, 'm'));
    m_password = QStringLiteral("Secret");
    ASSERT_EQ(backup().end, End::Completed);
    int error = 0;
    zip_t *zip = zip_open(QFile::encodeName(archive()).constData(), ZIP_RDONLY, &error);
    ASSERT_NE(zip, nullptr);
    QString passing;
    // About 256 tries are needed on average, so 100000 make a search without a hit practically
    // impossible.
    for (int i = 0; i < 100000 && passing.isEmpty(); ++i) {
        const QString candidate = QStringLiteral("wrong%1").arg(i);
        // Opening an encrypted entry checks only the check byte, so a handle means that this wrong
        // password got past it. The data is not read here.
        if (zip_file_t *file = zip_fopen_index_encrypted(zip, 0, 0, candidate.toUtf8().constData())) {
            zip_fclose(file);
            passing = candidate;
        }
    }
    // Closes the archive without writing anything back to it.
    zip_discard(zip);
    ASSERT_FALSE(passing.isEmpty());
    const QMap<QString, QByteArray> before = folderTree(data());
    m_password = passing;
    const Outcome outcome = restore();
    EXPECT_EQ(outcome.end, End::PasswordFailed);
    EXPECT_EQ(outcome.message, QStringLiteral("PasswordError"));
    EXPECT_EQ(folderTree(data()), before);
}

TEST_F(BackupRestore, EntriesReachingOutsideTheFolderAreRefused)
{
    fillData();
    const QMap<QString, QByteArray> before = folderTree(data());
    // An absolute path carrying the name of this run's temporary folder, so that a file found
    // there can only come from this test.
    const QString outside = QDir::tempPath() + QStringLiteral("/packrest-abs-") +
                            QFileInfo(m_dir.path()).fileName();
    // The ways out tried here: a parent step, an absolute path, parent steps hidden behind a
    // sub-folder, a drive letter, a backslash and a symbolic link. In the first two a good entry
    // comes first, so the whole archive must be refused and not just the bad entry.
    const QList<QList<std::pair<QString, QByteArray>>> archives = {
        {{QStringLiteral("fine.txt"), "ok"}, {QStringLiteral("../evil"), "evil"}},
        {{QStringLiteral("fine.txt"), "ok"}, {outside, "abs"}},
        {{QStringLiteral("sub/../../evil"), "evil"}},
        {{QStringLiteral("C:/evil"), "evil"}},
        {{QStringLiteral("..\\evil"), "evil"}},
        {{QStringLiteral("link"), "../../evil"}},
    };
    for (const auto &entries : archives) {
        // The offending entry is the last of each list, so it names the case.
        SCOPED_TRACE(entries.back().first.toStdString());
        writeArchive(archive(), entries, QStringLiteral("link"));
        EXPECT_EQ(restore().message, QStringLiteral("ArchiveReadError"));
        EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("evil"))));
        EXPECT_FALSE(QFileInfo::exists(outside));
        // fine.txt must not arrive either, although it is harmless by itself.
        EXPECT_EQ(folderTree(data()), before);
        EXPECT_EQ(folderEntries(m_dir.path()),
                  QStringList({QStringLiteral("backup.zip"), QStringLiteral("data")}));
    }
}

TEST_F(BackupRestore, RestoringOverTheFolderAsksBeforeEachExistingFile)
{
    fillData();
    ASSERT_EQ(backup().end, End::Completed);
    writeFile(path(QStringLiteral("data/members.txt")), "kept");
    writeFile(path(QStringLiteral("data/.hidden")), "replaced");
    // Not in the archive, so the restore has no reason to touch it.
    writeFile(path(QStringLiteral("data/own.txt")), "stays");
    // A file that is in the archive but no longer in the folder is put back without a question.
    // That leaves three files to ask about, matching the three answers.
    QFile::remove(path(QStringLiteral("data/empty")));
    m_settings.RenameBeforeRestore = false;
    m_messages.addAnswers({Answer::Yes, Answer::No, Answer::Yes});
    ASSERT_EQ(restore().end, End::Completed);
    QStringList asked = m_messages.texts();
    // Sorted because the order in which the files are asked about is not part of what is tested.
    asked.sort();
    EXPECT_EQ(asked, QStringList({QStringLiteral("ConfirmOverwrite: ") + data() + QStringLiteral("/.hidden"),
                                  QStringLiteral("ConfirmOverwrite: ") + data() + QStringLiteral("/members.txt"),
                                  QStringLiteral("ConfirmOverwrite: ") + data() + QStringLiteral("/sub/deeper/bytes.bin")}));
    const QMap<QString, QByteArray> tree = folderTree(data());
    EXPECT_EQ(tree.value(QStringLiteral("own.txt")), "stays");
    EXPECT_EQ(tree.value(QStringLiteral("empty")), "");
    // value() also gives empty bytes for a name that is not in the map, so the file's presence is
    // checked by itself.
    EXPECT_TRUE(tree.contains(QStringLiteral("empty")));
    EXPECT_EQ(m_messages.entries().first().caption, QStringLiteral("ConfirmationCaption"));
    // Counts which of the two altered files still has its altered text. The single No falls on the
    // second question, so one is kept and the other overwritten. A No spent on bytes.bin, which
    // was not altered, would give 0.
    const int kept = (tree.value(QStringLiteral("members.txt")) == "kept") +
                     (tree.value(QStringLiteral(".hidden")) == "replaced");
    EXPECT_EQ(kept, 1);
    // Without renaming, no numbered folder is made.
    EXPECT_FALSE(QFileInfo::exists(data() + QStringLiteral(".001")));
    EXPECT_FALSE(QFileInfo::exists(readyFolder(data())));
}

// A Latin-1 name on a UTF-8 system is archived as Info-ZIP archives it, under its bytes,
// and restored under the same bytes.
TEST_F(BackupRestore, ANameThatIsNotUtf8KeepsItsBytes)
{
    fillData();
    // The byte E9 followed by a full stop is not valid UTF-8, so the path is kept as raw bytes and
    // not as a QString, which could not carry it unchanged.
    const QByteArray latin1 = QFile::encodeName(data()) + "/caf\xe9.txt";
    {
        QFile file;
        // QFile takes its names as QString, so the file is opened with fopen and only the handle
        // is passed on. AutoCloseHandle makes QFile close it.
        ASSERT_TRUE(file.open(::fopen(latin1.constData(), "wb"), QIODevice::WriteOnly,
                              QFileDevice::AutoCloseHandle));
        file.write("latin");
    }
    ASSERT_EQ(backup().end, End::Completed);
    QString output;
    ASSERT_EQ(runTool(QStringLiteral("unzip"), {QStringLiteral("-qd"), path(QStringLiteral("unzipped")),
                                                archive()}, &output), 0)
        << output.toStdString();
    const QByteArray unzipped = QFile::encodeName(path(QStringLiteral("unzipped"))) + "/caf\xe9.txt";
    // access is given the raw bytes, so it succeeds only if the name came through byte for byte.
    EXPECT_EQ(::access(unzipped.constData(), F_OK), 0) << "Info-ZIP restored another name";

    // Both ways of restoring have to keep the bytes: into a new folder, and over the existing one.
    for (const bool rename : {true, false}) {
        SCOPED_TRACE(rename);
        m_settings.RenameBeforeRestore = rename;
        m_settings.FileOverwriteCheck = false;
        ::unlink(latin1.constData());
        ASSERT_EQ(restore().end, End::Completed);
        QFile file;
        ASSERT_TRUE(file.open(::fopen(latin1.constData(), "rb"), QIODevice::ReadOnly,
                              QFileDevice::AutoCloseHandle));
        EXPECT_EQ(file.readAll(), "latin");
    }
    // QTemporaryDir cannot remove a name it cannot spell.
    std::filesystem::remove_all(QFile::encodeName(m_dir.path()).toStdString());
}

TEST_F(BackupRestore, RestoredFilesKeepTheArchivesModificationTimes)
{
    fillData();
    // The second is even, so the two-second steps of the DOS time would not show here; the next
    // test uses an odd one.
    const QDateTime then(QDate(2019, 3, 14), QTime(15, 9, 26));
    for (const QString &name : {QStringLiteral("members.txt"), QStringLiteral("sub/deeper/bytes.bin")}) {
        QFile file(data() + QLatin1Char('/') + name);
        // setFileTime works only on an open file.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(then, QFileDevice::FileModificationTime));
    }
    ASSERT_EQ(backup().end, End::Completed);
    for (const bool rename : {true, false}) {
        SCOPED_TRACE(rename);
        m_settings.RenameBeforeRestore = rename;
        m_settings.FileOverwriteCheck = false;
        // With the folder gone, every file is created anew, so a right time can only come from the
        // archive and not from a file left in place.
        QDir(data()).removeRecursively();
        ASSERT_EQ(restore().end, End::Completed);
        EXPECT_EQ(QFileInfo(path(QStringLiteral("data/members.txt"))).lastModified(), then);
        EXPECT_EQ(QFileInfo(path(QStringLiteral("data/sub/deeper/bytes.bin"))).lastModified(), then);
    }
}

// An archive made in one time zone and restored in another, by this tool and by Info-ZIP: the
// extended-time field gives each file its time to the second, where the DOS time would move
// it by the difference of the zones and round it to two seconds.
TEST_F(BackupRestore, ExtendedTimesRestoreExactlyInAnotherTimeZone)
{
    // This is 15:09:27 UTC on 14 March 2019. The odd second cannot be held by the DOS time, which
    // counts in steps of two.
    const QDateTime then = QDateTime::fromSecsSinceEpoch(1552576167, Qt::UTC);
    const QStringList names = {QStringLiteral("members.txt"), QStringLiteral("sub/deeper/bytes.bin")};
    m_settings.FileOverwriteCheck = false;
    for (const bool byInfoZip : {false, true}) {
        SCOPED_TRACE(byInfoZip ? "made by Info-ZIP" : "made by the tool");
        std::filesystem::remove_all(QFile::encodeName(m_dir.path()).toStdString() + "/data");
        // zip would add to an archive that exists, so the one from the first pass has to go.
        QFile::remove(archive());
        fillData();
        for (const QString &name : names) {
            QFile file(data() + QLatin1Char('/') + name);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.setFileTime(then, QFileDevice::FileModificationTime));
        }
        {
            // POSIX zone strings count westwards, so this is 5:45 ahead of UTC and YST3:30 below
            // is 3:30 behind it. An archive read by its DOS time alone would therefore give times
            // 9 hours and 15 minutes too late. The inner block ends this zone before the other one
            // is set.
            const TimeZone made("XST-5:45");
            if (byInfoZip)
                ASSERT_EQ(runTool(QStringLiteral("zip"), {QStringLiteral("-qr"), archive(),
                                                          QStringLiteral(".")},
                                  nullptr, data()),
                          0);
            else
                ASSERT_EQ(backup().end, End::Completed);
        }
        // Lives to the end of the pass, so the unzip run below works in this zone as well.
        const TimeZone restoredIn("YST3:30");
        ASSERT_EQ(restore().end, End::Completed);
        QString output;
        // The -o option overwrites without asking, which the second pass needs because the
        // unzipped folder is still there.
        ASSERT_EQ(runTool(QStringLiteral("unzip"), {QStringLiteral("-qo"), archive(),
                                                    QStringLiteral("-d"), path(QStringLiteral("unzipped"))},
                          &output),
                  0)
            << output.toStdString();
        for (const QString &name : names) {
            // Compared as seconds since the epoch, which do not depend on the zone in force.
            EXPECT_EQ(QFileInfo(data() + QLatin1Char('/') + name).lastModified().toSecsSinceEpoch(),
                      then.toSecsSinceEpoch())
                << name.toStdString();
            // Shows that the archive itself carries the exact time, in a form another program
            // understands.
            EXPECT_EQ(QFileInfo(path(QStringLiteral("unzipped/")) + name).lastModified().toSecsSinceEpoch(),
                      then.toSecsSinceEpoch())
                << "Info-ZIP reads " << name.toStdString();
        }
    }
}

// A journal restored without its database would be laid over the folder's own database.
TEST_F(BackupRestore, AJournalWithoutItsDatabaseIsRefused)
{
    fillData();
    writeFile(path(QStringLiteral("data/tolvane.db")), "the folder's own database");
    const QMap<QString, QByteArray> before = folderTree(data());
    // The three files SQLite may keep beside a database. Each is tried with both ways of
    // restoring, six cases in all.
    for (const char *journal : {"-wal", "-shm", "-journal"}) {
        for (const bool rename : {true, false}) {
            const QString name = QStringLiteral("tolvane.db") + QLatin1String(journal);
            SCOPED_TRACE(name.toStdString() + (rename ? " renaming" : " over the folder"));
            m_settings.RenameBeforeRestore = rename;
            // The ordinary members.txt must not be restored either, so the refusal has to come
            // before any file is put in place.
            writeArchive(archive(), {{QStringLiteral("members.txt"), "new"}, {name, "journal"}});
            const Outcome outcome = restore();
            EXPECT_EQ(outcome.end, End::Failed);
            EXPECT_EQ(outcome.message, QStringLiteral("JournalWithoutDatabase: ") + name);
            EXPECT_EQ(folderTree(data()), before);
            EXPECT_EQ(folderEntries(m_dir.path()),
                      QStringList({QStringLiteral("backup.zip"), QStringLiteral("data")}));
        }
    }
}

// A linked folder is archived as a copy of the folder, as a linked file is; a link back to a
// folder above it is not followed, so that the listing ends.
TEST_F(BackupRestore, ALinkedFolderIsArchivedAsACopy)
{
    fillData();
    writeFile(path(QStringLiteral("elsewhere/photos/ann.jpg")), "ann");
    ASSERT_TRUE(QFile::link(path(QStringLiteral("elsewhere")), path(QStringLiteral("data/linked"))));
    // This link leads from inside the data folder back to its top. Following it would list the
    // same files over and over.
    ASSERT_TRUE(QFile::link(data(), path(QStringLiteral("data/sub/up"))));
    ASSERT_EQ(backup().end, End::Completed);
    const QStringList names = storedNames(archive());
    EXPECT_TRUE(names.contains(QStringLiteral("linked/photos/ann.jpg"))) << names.join(u' ').toStdString();
    // The names are joined so that one search also finds anything stored below sub/up, not just an
    // entry with exactly that name.
    EXPECT_FALSE(names.join(u' ').contains(QStringLiteral("sub/up"))) << names.join(u' ').toStdString();
    ASSERT_EQ(restore().end, End::Completed);
    // The copy comes back as a real folder, no longer tied to the one elsewhere.
    EXPECT_FALSE(QFileInfo(path(QStringLiteral("data/linked"))).isSymLink());
    EXPECT_EQ(folderTree(data()).value(QStringLiteral("linked/photos/ann.jpg")), "ann");
}

// A database that cannot be read is named with the database's own words, not only its name.
TEST_F(BackupRestore, ADamagedDatabaseIsNamedWithWhatIsWrong)
{
    const QString database = path(QStringLiteral("data/tolvane.db"));
    // The length of 16 takes in the closing zero byte, which makes a full SQLite signature. The
    // filler after it is no valid header, so SQLite reports the error only when it reads the file.
    writeFile(database, QByteArray("SQLite format 3", 16) + QByteArray(8192, '\x5a'));
    const Outcome outcome = backup();
    EXPECT_EQ(outcome.end, End::Failed);
    EXPECT_EQ(outcome.message, QStringLiteral("FileReadError: %1 (file is not a database)").arg(database));
    // A failed read must not leave an archive without the database.
    EXPECT_FALSE(QFileInfo::exists(archive()));
}

TEST_F(BackupRestore, TheRootFolderIsNeverRenamed)
{
    writeArchive(archive(), {{QStringLiteral("fine.txt"), "ok"}});
    m_settings.BaseDirectory = QStringLiteral("/");
    // The archive is sound, so the refusal comes from the folder alone.
    EXPECT_EQ(restore().message, QStringLiteral("CannotRenameRootDirectory"));
    // Nor is the root of any mounted file system.
    EXPECT_TRUE(isRootFolder(QStringLiteral("/proc/")));
    EXPECT_FALSE(isRootFolder(data()));
    // This lies inside the mounted /proc and is not its root, so being below a mount is not
    // enough.
    EXPECT_FALSE(isRootFolder(QStringLiteral("/proc/self/")));
}

TEST(LocalMedium, RemovableWhereLinuxMountsRemovableMedia)
{
    // The path alone makes it removable: nothing is mounted there, so it is removable and absent
    // at once.
    const LocalMedium usb(QStringLiteral("/media/no-such-stick/TOLVANE.ZIP"));
    EXPECT_TRUE(usb.isRemovable());
    EXPECT_FALSE(usb.isPresent());
    QTemporaryDir dir;
    const LocalMedium fixed(dir.filePath(QStringLiteral("backup.zip")));
    EXPECT_FALSE(fixed.isRemovable());
    // Present although backup.zip has not been written: the folder counts, not the file.
    EXPECT_TRUE(fixed.isPresent());
    EXPECT_EQ(fixed.capacity(), Medium::unlimited);
}

TEST_F(BackupRestore, ARemovableMediumIsWaitedFor)
{
    fillData();
    FakeMedium drive(true, Medium::unlimited);
    // The medium is missing at two checks. Yes leads to another check, which fails again, and No
    // then stops the job, so the message appears twice.
    drive.absentChecks = 2;
    m_messages.addAnswers({Answer::Yes, Answer::No});
    EXPECT_EQ(backup(drive).end, End::Stopped);
    EXPECT_EQ(m_messages.texts(), QStringList({QStringLiteral("EnterFloppy"), QStringLiteral("EnterFloppy")}));
    EXPECT_TRUE(m_messages.entries().first().okCancel);
    EXPECT_FALSE(QFileInfo::exists(archive()));

    FakeMedium later(true, Medium::unlimited);
    // Missing once only: after a single Yes the medium is found and the backup goes through.
    later.absentChecks = 1;
    m_messages.clear();
    m_messages.addAnswers({Answer::Yes});
    EXPECT_EQ(backup(later).end, End::Completed);
    EXPECT_EQ(m_messages.texts(), QStringList({QStringLiteral("EnterFloppy")}));
    EXPECT_EQ(m_messages.entries().first().caption, QStringLiteral("caption"));
}

TEST(InterruptedRestore, IsFinishedAtTheNextStart)
{
    QTemporaryDir dir;
    const QString data = dir.filePath(QStringLiteral("data"));
    // Cut off after the old folder was set aside: the complete one moves in.
    writeFile(readyFolder(data) + QStringLiteral("/t.db"), "restored");
    writeFile(partFolder(data) + QStringLiteral("/t.db"), "half");
    // Given with a closing slash here and without one below; both forms have to lead to the same
    // working folders.
    EXPECT_TRUE(finishInterruptedRestore(data + QLatin1Char('/')).ok());
    EXPECT_EQ(folderTree(data).value(QStringLiteral("t.db")), "restored");
    EXPECT_FALSE(QFileInfo::exists(readyFolder(data)));
    EXPECT_FALSE(QFileInfo::exists(partFolder(data)));
    // Cut off before: the data folder stays as it is.
    writeFile(readyFolder(data) + QStringLiteral("/t.db"), "never moved in");
    EXPECT_TRUE(finishInterruptedRestore(data).ok());
    EXPECT_EQ(folderTree(data).value(QStringLiteral("t.db")), "restored");
    EXPECT_FALSE(QFileInfo::exists(readyFolder(data)));
}

// A restore over the folder whose move of one file fails, on the way out of the data folder
// or on the way in: the files moved before it go back, and the folder is wholly old.
TEST(ReplaceFiles, AMoveThatFailsTakesTheFilesMovedBeforeItBack)
{
    // These two exist in the data folder and among the restored files, so they are moved out
    // before their new versions come in. The names in the next list exist only among the restored
    // files.
    const QStringList replacing = {QStringLiteral("a.txt"), QStringLiteral("b.txt")};
    const QStringList adding = {QStringLiteral("n1.txt"), QStringLiteral("n2.txt")};
    struct Case
    {
        const char *name;
        int blockAfterStep;   // the moves before the block, counting the turn as one
        bool blockingOldFile; // a folder at a file's place among the old files, or a folder
                              // at a new file's name in the data folder
    };
    // With two files to replace, the first case blocks after one move out, when the second still
    // has to go. In the other case step 4 is the first move in, after two moves out and the turn.
    const Case cases[] = {
        {"moving the old files out", 1, true},
        {"moving the restored files in", 4, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString data = dir.filePath(QStringLiteral("data"));
        // own.txt is not among the restored files and must come through untouched.
        for (const QString &name : replacing + QStringList{QStringLiteral("own.txt")})
            writeFile(data + u'/' + name, "old " + name.toUtf8());
        for (const QString &name : replacing + adding)
            writeFile(readyFolder(data) + u'/' + name, "restored " + name.toUtf8());
        const QMap<QString, QByteArray> before = folderTree(data);

        // A folder standing at the name of each file still to move: the next move fails.
        int steps = 0;
        const auto block = [&] {
            if (++steps != c.blockAfterStep)
                return;
            const QString folder = c.blockingOldFile ? oldFilesFolder(data) : data;
            for (const QString &name : c.blockingOldFile ? replacing : adding) {
                // Names that have been moved already are left alone, so the block hits only moves
                // still to come.
                if (!QFileInfo::exists(folder + u'/' + name)) {
                    ASSERT_TRUE(QDir().mkpath(folder + u'/' + name));
                }
            }
        };
        EXPECT_FALSE(replaceFiles(data, block).ok());
        // Proves that the block was reached; without this, a failure for some other reason at an
        // earlier step would pass as well.
        EXPECT_GE(steps, c.blockAfterStep);
        // Old contents under the old names: the files moved out are back, and no restored text
        // remains.
        EXPECT_EQ(folderTree(data), before);
        for (const QString &left :
             {oldFilesFolder(data), replacedFilesFolder(data), readyFolder(data)})
            EXPECT_FALSE(QFileInfo::exists(left)) << left.toStdString();
    }
}

} // namespace

} // namespace tolvane::backup::test
