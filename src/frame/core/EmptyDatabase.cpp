/*
 * Finds a database file of zero bytes, words the question whether to replace it, and removes it.
 * The result of the first step feeds the other two: its short names are for the user, its absolute
 * path for the removal.
 */
#include "frame/core/EmptyDatabase.h"

#include "storage/core/Storage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tolvane {

std::optional<EmptyDatabase> emptyDatabase(const QString &dataFolder)
{
    const QFileInfo file(storage::databaseFile(dataFolder));
    // A missing file also reports size 0, so existence is tested first.
    if (!file.exists() || file.size() != 0)
        return std::nullopt;
    const QString folder = QFileInfo(dataFolder).fileName();
    EmptyDatabase empty{file.absoluteFilePath(), folder + u'/' + file.fileName(), {}};
    // The table check's copies are named by the time they were taken.
    const QFileInfoList copies = QDir(QDir(dataFolder).filePath(QStringLiteral("backup")))
                                     .entryInfoList({QStringLiteral("*.db")}, QDir::Files,
                                                    QDir::Time);
    // Sorting by time puts the newest first. A missing backup folder gives an empty list, and
    // latestBackup stays empty.
    if (!copies.isEmpty())
        empty.latestBackup = folder + QStringLiteral("/backup/") + copies.first().fileName();
    return empty;
}

QString emptyDatabaseQuestion(const EmptyDatabase &empty)
{
    const QString backup =
        empty.latestBackup.isEmpty()
            ? QStringLiteral("There is no backup copy in the data folder.")
            : QStringLiteral("The latest backup copy is %1.").arg(empty.latestBackup);
    // Both values go in with one call, so a percent sign in a file name is not taken for a
    // placeholder.
    return QStringLiteral("The database file %1 is empty: the centre's data is not in it. %2\n\n"
                          "Make a new, empty database in its place?")
        .arg(empty.shownFile, backup);
}

Result<> removeEmptyDatabase(const EmptyDatabase &empty)
{
    QFile file(empty.file);
    // The size is read again just before the removal, so a file that has gained data since it was
    // found is kept.
    if (file.size() != 0 || !file.remove())
        return Failure::message(QStringLiteral("The empty database file %1 cannot be removed: %2")
                                    .arg(QDir::toNativeSeparators(empty.file), file.errorString()));
    return {};
}

} // namespace tolvane
