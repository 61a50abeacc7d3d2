/*
 * Checks how the tool's settings come into being: IniFile parses the text of KW.INI,
 * readBackupSettings turns it into typed options and message texts with defaults for absent keys,
 * composeBaseDirectory builds the data folder's path, and parseCommandLine finds the restore
 * switch and the password. The tests work on strings in memory and need no files or fixture. Most
 * are tables of cases whose failure message names the input.
 */
#include "backup/core/BackupSettings.h"
#include "backup/core/CommandLine.h"
#include "backup/core/IniFile.h"

#include <gtest/gtest.h>

using namespace tolvane::backup;

namespace {

struct IniCase
{
    const char *line;
    const char *expected;
};

// Written as Windows reads them: the values a Windows-made KW.INI holds come out unchanged.
TEST(IniFile, ReadsValuesAsWindowsDoes)
{
    // Blanks around the key and the value go first, then one pair of matching quotes, single or
    // double. So ""x"" keeps its inner pair and becomes "x", and a quote without a partner stays.
    // A semicolon inside a value is part of it, not the start of a comment, which lists such as
    // *.db;*.px depend on.
    const IniCase cases[] = {
        {"FilesToBackup=*.db;*.px", "*.db;*.px"},
        {"FilesToBackup =  *.DB , *.TXT  ", "*.DB , *.TXT"},
        {"FilesToBackup=\"C:\\Data\\x.db\"", "C:\\Data\\x.db"},
        {"FilesToBackup='quoted'", "quoted"},
        {"FilesToBackup=\"only one", "\"only one"},
        {"FilesToBackup=a;b ; c", "a;b ; c"},
        {"FilesToBackup=\"\"x\"\"", "\"x\""},
        {"FilesToBackup=", ""},
    };
    for (const IniCase &c : cases) {
        // Section and key are looked up in another case than they are written in, and the fallback
        // ERROR tells a key that was not found from one with an empty value, which must give an
        // empty string.
        const IniFile ini = IniFile::parse(QStringLiteral("[options]\r\n") + QString::fromUtf8(c.line));
        EXPECT_EQ(ini.text(QStringLiteral("Options"), QStringLiteral("filestobackup"),
                           QStringLiteral("ERROR")),
                  QString::fromUtf8(c.expected))
            << c.line;
    }
}

TEST(IniFile, SectionsKeysCommentsAndNumbers)
{
    // Each number is read with 5 as its fallback, so 5 means that the key was not found. The first
    // of two equal keys wins: AUTOMATE=1 beats automate=0. Leading digits count and the rest is
    // dropped, so 12abc gives 12, while yes has none and gives 0, not 5. The indented semicolon
    // still makes its line a comment, and the Automate of [Other] stays out of [Options].
    const IniFile ini = IniFile::parse(QStringLiteral(
        "; a comment = not a key\n"
        "[ OPTIONS ]\n"
        "AUTOMATE=1\n"
        "automate=0\n"
        "  ;Glyphsoff=0\n"
        "RecurseSubDirs=12abc\n"
        "RenameBeforeRestore=yes\n"
        "FileOverwriteCheck=-3\n"
        "Title=a ; b\n"
        "[Other]\n"
        "Automate=7\n"));
    const QString options = QStringLiteral("Options");
    EXPECT_EQ(ini.number(options, QStringLiteral("Automate"), 5), 1);
    EXPECT_EQ(ini.number(options, QStringLiteral("Glyphsoff"), 5), 5);
    EXPECT_EQ(ini.number(options, QStringLiteral("RecurseSubDirs"), 5), 12);
    EXPECT_EQ(ini.number(options, QStringLiteral("RenameBeforeRestore"), 5), 0);
    EXPECT_EQ(ini.number(options, QStringLiteral("FileOverwriteCheck"), 5), -3);
    EXPECT_EQ(ini.text(options, QStringLiteral("title"), {}), QStringLiteral("a ; b"));
    EXPECT_EQ(ini.number(QStringLiteral("other"), QStringLiteral("automate"), 5), 7);
}

TEST(BackupSettings, NoFileGivesTheDefaultsAndErrorTexts)
{
    // An absent text takes the word ERROR, and this goes through the same path building as a real
    // value, hence /opt/tool/ERROR/. NoFilesToBackup is different: it falls back to a full English
    // sentence, so a KW.INI without that key still gives a usable message.
    const BackupSettings settings = readBackupSettings(IniFile{}, QStringLiteral("/opt/tool/"));
    EXPECT_TRUE(settings.PopupErrorsWhileAutomated);
    EXPECT_FALSE(settings.Automate);
    EXPECT_TRUE(settings.Glyphsoff);
    EXPECT_FALSE(settings.UseAbsoluteBaseDirectory);
    EXPECT_TRUE(settings.FileOverwriteCheck);
    EXPECT_FALSE(settings.RecurseSubDirs);
    EXPECT_TRUE(settings.RenameBeforeRestore);
    EXPECT_EQ(settings.BaseDirectory, QStringLiteral("/opt/tool/ERROR/"));
    EXPECT_EQ(settings.ProgramTitle, QStringLiteral("ERROR"));
    EXPECT_EQ(settings.FilesToBackup, QStringLiteral("ERROR"));
    EXPECT_EQ(settings.BackupLocation, QStringLiteral("ERROR"));
    EXPECT_EQ(settings.texts.MainInstrBackup, QStringLiteral("ERROR"));
    EXPECT_EQ(settings.texts.RequestNextDisk, QStringLiteral("ERROR"));
    EXPECT_EQ(settings.texts.MainDblClck, QStringLiteral("ERROR"));
    EXPECT_EQ(settings.texts.NoFilesToBackup,
              QStringLiteral("No files to back up were found in the data folder."));
}

TEST(BackupSettings, ReadsEveryKeyWhateverItsCase)
{
    // The switches are set to the opposite of the defaults checked in the test above, so a key
    // that is not recognised shows up as a wrong value instead of passing by luck.
    const IniFile ini = IniFile::parse(QStringLiteral(
        "[Options]\nautomate=1\nPOPUPERRORSWHILEAUTOMATED=0\nGlyphsoff=0\n"
        "FileOverwriteCheck=0\nBaseDirectory=data\nProgramTitle=Tolvane \nRecurseSubDirs=1\n"
        "FilesToBackup=*.db\nBackupLocation=/media/usb/kw.zip\nRenameBeforeRestore=0\n"
        "[languagesupport]\nbackup=Backup\nRequestNextDisk=Insert disk \nNoFilesToBackup=Nothing\n"));
    const BackupSettings settings = readBackupSettings(ini, QStringLiteral("/opt/tool"));
    EXPECT_TRUE(settings.Automate);
    EXPECT_FALSE(settings.PopupErrorsWhileAutomated);
    EXPECT_FALSE(settings.Glyphsoff);
    EXPECT_FALSE(settings.FileOverwriteCheck);
    EXPECT_TRUE(settings.RecurseSubDirs);
    EXPECT_FALSE(settings.RenameBeforeRestore);
    EXPECT_EQ(settings.BaseDirectory, QStringLiteral("/opt/tool/data/"));
    EXPECT_EQ(settings.ProgramTitle, QStringLiteral("Tolvane"));
    EXPECT_EQ(settings.BackupLocation, QStringLiteral("/media/usb/kw.zip"));
    EXPECT_EQ(settings.texts.Backup, QStringLiteral("Backup"));
    // Values are trimmed: a blank wanted before the disk number must be quoted.
    EXPECT_EQ(settings.texts.RequestNextDisk, QStringLiteral("Insert disk"));
    EXPECT_EQ(settings.texts.NoFilesToBackup, QStringLiteral("Nothing"));
}

TEST(BackupSettings, BaseDirectoryTakesTheToolFolderAndASeparator)
{
    struct Case
    {
        const char *base;
        bool absolute;
        const char *expected;
    };
    // A relative base is joined to the tool's folder and an absolute one is taken as it stands. A
    // separator already at the end is not doubled, and the root stays a single slash.
    const Case cases[] = {
        {"data", false, "/opt/tool/data/"},
        {"data/", false, "/opt/tool/data/"},
        {"db", false, "/opt/tool/db"},
        {"/srv/data", true, "/srv/data/"},
        {"/srv/data/", true, "/srv/data/"},
        {"/", true, "/"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(composeBaseDirectory(QStringLiteral("/opt/tool"), QString::fromUtf8(c.base),
                                       c.absolute),
                  QString::fromUtf8(c.expected))
            << c.base;
}

TEST(CommandLine, RestoreSwitchAndPassword)
{
    struct Case
    {
        QStringList parameters;
        bool restore;
        std::optional<QString> password;
    };
    // The switch must be one R in either case, bare or after a single / or -, so RR and --r do not
    // count. The password is what follows P=, even when that stands inside a parameter, and it
    // keeps its case and later equals signs: xP=a=b gives a=b. The last P= wins, and an empty one
    // takes back an earlier password, leaving nullopt and not an empty string.
    const Case cases[] = {
        {{}, false, std::nullopt},
        {{QStringLiteral("R")}, true, std::nullopt},
        {{QStringLiteral("/r")}, true, std::nullopt},
        {{QStringLiteral("-R")}, true, std::nullopt},
        {{QStringLiteral("RR"), QStringLiteral("--r")}, false, std::nullopt},
        {{QStringLiteral("p=MiXed")}, false, QStringLiteral("MiXed")},
        {{QStringLiteral("P=one"), QStringLiteral("/r"), QStringLiteral("P=Two")}, true,
         QStringLiteral("Two")},
        {{QStringLiteral("xP=a=b")}, false, QStringLiteral("a=b")},
        {{QStringLiteral("P=one"), QStringLiteral("P=")}, false, std::nullopt},
    };
    for (const Case &c : cases) {
        const CommandLine line = parseCommandLine(c.parameters);
        EXPECT_EQ(line.restore, c.restore) << c.parameters.join(u' ').toStdString();
        EXPECT_EQ(line.password, c.password) << c.parameters.join(u' ').toStdString();
    }
}

} // namespace
