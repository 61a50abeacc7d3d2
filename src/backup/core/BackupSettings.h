#pragma once

#include <QString>

namespace tolvane::backup {

class IniFile;

// Every text the tool shows, from the section LanguageSupport of KW.INI.
struct BackupTexts
{
    QString MainInstrBackup, MainInstrRestore;
    QString BackupPrompt, RestorePrompt;
    QString ButtonOKBackup, ButtonOKRestore, ButtonCancel;
    QString Backup, Restore;
    QString EnterFloppy, RequestNextDisk;
    QString ConfirmOverwrite, ConfirmationCaption;
    QString BackupComplete, RestoreComplete, BackupNotFound;
    QString RenameDirectoryErrorMess, CannotRenameRootDirectory, CreateDirectoryErrorMess;
    QString PasswordError, Abort, MainDblClck;
    // Failures the tool reports rather than calling them complete; unlike the texts above
    // they default to English, since an installation's KW.INI predates them.
    QString NoFilesToBackup, ArchiveWriteError, ArchiveReadError;
    QString DiskFull, FileReadError, RestoreTooLarge;
    QString FirstDiskStale, JournalWithoutDatabase, FileMoveError, WorkFolderError;
    QString AlreadyAtWork;
};

// The tool's settings file, KW.INI in the tool's folder; the tool never writes it.
struct BackupSettings
{
    bool PopupErrorsWhileAutomated = true;
    bool Automate = false;
    bool Glyphsoff = true;
    bool UseAbsoluteBaseDirectory = false;
    bool FileOverwriteCheck = true;
    // The data folder as composed from BaseDirectory (see composeBaseDirectory).
    QString BaseDirectory;
    QString ProgramTitle;
    QString FilesToBackup;
    bool RecurseSubDirs = false;
    QString BackupLocation;
    bool RenameBeforeRestore = true;
    BackupTexts texts;
};

inline const QString settingsFileName = QStringLiteral("KW.INI");

// The data folder: a separator is added to a text longer than two characters that lacks
// one, and unless the folder is absolute the tool's folder (ending in a separator) goes in
// front.
QString composeBaseDirectory(const QString &toolFolder, const QString &baseDirectory,
                             bool useAbsolute);

BackupSettings readBackupSettings(const IniFile &ini, const QString &toolFolder);
// Reads KW.INI from the tool's folder; a missing file gives the defaults.
BackupSettings readBackupSettings(const QString &toolFolder);

} // namespace tolvane::backup
