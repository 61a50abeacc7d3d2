/*
 * Fills one BackupSettings from a settings file: the switches and paths come from one section, the
 * texts shown to the user from another. The overload that takes only a folder loads the file and
 * passes it to the other overload, which does the reading. A table ties each text's key to the
 * member it fills, so a single loop reads them all. The data folder is not stored as read but
 * composed from its text, the absolute switch and the tool's folder.
 */
#include "backup/core/BackupSettings.h"

#include "backup/core/IniFile.h"

#include <QDir>

namespace tolvane::backup {

namespace {

const QString options = QStringLiteral("Options");
const QString language = QStringLiteral("LanguageSupport");
// Default for a text that has none of its own, so a lacking key shows as this word rather than as
// nothing. It passes through composition too: with the tool in /opt/kw and no BaseDirectory, the
// data folder becomes /opt/kw/ERROR/.
const QString missing = QStringLiteral("ERROR");

struct TextKey
{
    const char *key;
    // A pointer to member, so the reading loop can assign to the right text without naming it.
    QString BackupTexts::*member;
    // UTF-8 text used when the key is lacking; null selects the word in `missing`.
    const char *fallback;
};

// A text added to BackupTexts needs a row here as well; without one it is never read and stays
// empty.
const TextKey textKeys[] = {
    {"MainInstrBackup", &BackupTexts::MainInstrBackup, nullptr},
    {"MainInstrRestore", &BackupTexts::MainInstrRestore, nullptr},
    {"BackupPrompt", &BackupTexts::BackupPrompt, nullptr},
    {"RestorePrompt", &BackupTexts::RestorePrompt, nullptr},
    {"ButtonOKBackup", &BackupTexts::ButtonOKBackup, nullptr},
    {"ButtonOKRestore", &BackupTexts::ButtonOKRestore, nullptr},
    {"ButtonCancel", &BackupTexts::ButtonCancel, nullptr},
    {"Backup", &BackupTexts::Backup, nullptr},
    {"Restore", &BackupTexts::Restore, nullptr},
    {"EnterFloppy", &BackupTexts::EnterFloppy, nullptr},
    {"RequestNextDisk", &BackupTexts::RequestNextDisk, nullptr},
    {"ConfirmOverwrite", &BackupTexts::ConfirmOverwrite, nullptr},
    {"ConfirmationCaption", &BackupTexts::ConfirmationCaption, nullptr},
    {"BackupComplete", &BackupTexts::BackupComplete, nullptr},
    {"RestoreComplete", &BackupTexts::RestoreComplete, nullptr},
    {"BackupNotFound", &BackupTexts::BackupNotFound, nullptr},
    {"RenameDirectoryErrorMess", &BackupTexts::RenameDirectoryErrorMess, nullptr},
    {"CannotRenameRootDirectory", &BackupTexts::CannotRenameRootDirectory, nullptr},
    {"CreateDirectoryErrorMess", &BackupTexts::CreateDirectoryErrorMess, nullptr},
    {"PasswordError", &BackupTexts::PasswordError, nullptr},
    {"Abort", &BackupTexts::Abort, nullptr},
    {"MainDblClck", &BackupTexts::MainDblClck, nullptr},
    {"NoFilesToBackup", &BackupTexts::NoFilesToBackup,
     "No files to back up were found in the data folder."},
    {"ArchiveWriteError", &BackupTexts::ArchiveWriteError,
     "The backup could not be written; the previous archive is unchanged."},
    {"ArchiveReadError", &BackupTexts::ArchiveReadError,
     "The archive could not be restored; the data folder is unchanged."},
    {"DiskFull", &BackupTexts::DiskFull,
     "The disk is full: the backup could not be written; the previous archive is unchanged."},
    {"FileReadError", &BackupTexts::FileReadError,
     "A file of the data folder could not be read; the previous archive is unchanged"},
    {"RestoreTooLarge", &BackupTexts::RestoreTooLarge,
     "The archive does not fit on the data folder's disk; the data folder is unchanged."},
    {"FirstDiskStale", &BackupTexts::FirstDiskStale,
     "The new backup set is whole on the other disks, but disk 1 still holds an older archive "
     "that a restore would use; insert disk 1 and back up again"},
    {"JournalWithoutDatabase", &BackupTexts::JournalWithoutDatabase,
     "The archive holds a database journal without its database and is not restored; the data "
     "folder is unchanged"},
    {"FileMoveError", &BackupTexts::FileMoveError,
     "The restore could not move the files of the data folder"},
    {"WorkFolderError", &BackupTexts::WorkFolderError,
     "The work folder could not be made; nothing was changed"},
    {"AlreadyAtWork", &BackupTexts::AlreadyAtWork,
     "The backup tool is already at work in this installation; wait until it has finished."},
};

// Any number but zero counts as true, so 2 or -1 switches an option on just as 1 does.
bool yes(const IniFile &ini, const char *key, bool fallback)
{
    return ini.number(options, QLatin1String(key), fallback ? 1 : 0) != 0;
}

QString text(const IniFile &ini, const char *key)
{
    return ini.text(options, QLatin1String(key), missing);
}

} // namespace

QString composeBaseDirectory(const QString &toolFolder, const QString &baseDirectory,
                             bool useAbsolute)
{
    QString folder = baseDirectory;
    // Text of two characters or fewer stays as it is: "data" becomes "data/", but "ab" gets no
    // separator, and an empty text stays empty, which makes the relative case below yield the
    // tool's folder itself.
    if (folder.size() > 2 && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    // An absolute folder is complete here, and toolFolder plays no part in it.
    if (useAbsolute)
        return folder;
    // The tool's folder gets its separator whatever its length, since the two parts are joined
    // without one: /opt/kw and "data" give /opt/kw/data/.
    QString tool = toolFolder;
    if (!tool.endsWith(QLatin1Char('/')))
        tool += QLatin1Char('/');
    return tool + folder;
}

BackupSettings readBackupSettings(const IniFile &ini, const QString &toolFolder)
{
    BackupSettings settings;
    // The fallbacks here overwrite the member initialisers in the header and repeat their values,
    // so a default has to be changed in both places.
    settings.PopupErrorsWhileAutomated = yes(ini, "PopupErrorsWhileAutomated", true);
    settings.Automate = yes(ini, "Automate", false);
    settings.Glyphsoff = yes(ini, "Glyphsoff", true);
    settings.UseAbsoluteBaseDirectory = yes(ini, "UseAbsoluteBaseDirectory", false);
    settings.FileOverwriteCheck = yes(ini, "FileOverwriteCheck", true);
    // Uses the switch read above, so UseAbsoluteBaseDirectory must be set before this.
    settings.BaseDirectory = composeBaseDirectory(toolFolder, text(ini, "BaseDirectory"),
                                                  settings.UseAbsoluteBaseDirectory);
    settings.ProgramTitle = text(ini, "ProgramTitle");
    settings.FilesToBackup = text(ini, "FilesToBackup");
    settings.RecurseSubDirs = yes(ini, "RecurseSubDirs", false);
    settings.BackupLocation = text(ini, "BackupLocation");
    settings.RenameBeforeRestore = yes(ini, "RenameBeforeRestore", true);
    for (const TextKey &entry : textKeys) {
        // A lacking DiskFull key gives its English sentence, a lacking Backup key gives ERROR.
        const QString fallback = entry.fallback ? QString::fromUtf8(entry.fallback) : missing;
        settings.texts.*entry.member = ini.text(language, QLatin1String(entry.key), fallback);
    }
    return settings;
}

BackupSettings readBackupSettings(const QString &toolFolder)
{
    return readBackupSettings(IniFile::load(QDir(toolFolder).filePath(settingsFileName)),
                              toolFolder);
}

} // namespace tolvane::backup
