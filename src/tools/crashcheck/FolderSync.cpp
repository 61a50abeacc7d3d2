/*
 * Works in two passes over the folders. The first walks the source's files, hidden ones included,
 * and brings each target file level, stopping with false at the first failure. The second walks
 * the target and takes out what the first did not record, so it relies on that pass having
 * finished.
 */
#include "tools/crashcheck/FolderSync.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace tolvane::crash {

namespace {

constexpr qint64 Page = 4096;
constexpr qint64 Chunk = 256 * Page;

// Writes the pages of `target` that differ from `source`; both are the same size.
bool syncPages(QFile &source, QFile &target)
{
    QByteArray wanted(Chunk, Qt::Uninitialized);
    QByteArray found(Chunk, Qt::Uninitialized);
    for (qint64 at = 0; at < source.size(); at += Chunk) {
        // The last chunk and its last page may be short: a file of 1,053,576 bytes leaves 5,000
        // for the second chunk, compared as 4,096 and then 904.
        const qint64 length = std::min(Chunk, source.size() - at);
        if (!source.seek(at) || !target.seek(at) || source.read(wanted.data(), length) != length ||
            target.read(found.data(), length) != length)
            return false;
        for (qint64 page = 0; page < length; page += Page) {
            const qint64 size = std::min(Page, length - page);
            if (memcmp(wanted.constData() + page, found.constData() + page, size_t(size)) == 0)
                continue;
            // Reading the chunk left the position at its end, so each differing page needs its own
            // seek.
            if (!target.seek(at + page) || target.write(wanted.constData() + page, size) != size)
                return false;
        }
    }
    return true;
}

bool syncFile(const QString &from, const QString &to)
{
    QFile source(from);
    QFile target(to);
    if (QFileInfo(to).isDir())
        QDir(to).removeRecursively();
    if (!target.exists() || QFileInfo(to).isSymLink())
        return QDir().mkpath(QFileInfo(to).path()) && QFile::copy(from, to);
    // The resize comes first because syncPages reads equal lengths from both files and fails on a
    // short read.
    return source.open(QIODevice::ReadOnly) && target.open(QIODevice::ReadWrite) &&
           target.resize(source.size()) && syncPages(source, target);
}

} // namespace

bool syncFolder(const QString &from, const QString &to)
{
    const QDir source(from);
    const QDir target(to);
    QSet<QString> kept;
    QDirIterator files(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString relative = source.relativeFilePath(files.next());
        kept.insert(relative);
        if (!syncFile(source.filePath(relative), target.filePath(relative)))
            return false;
    }
    QDirIterator extra(to, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
    // Paths are gathered before anything is removed, so the walk never runs over a tree that is
    // changing. Entries under a folder removed earlier are simply gone by their turn.
    QStringList removed;
    while (extra.hasNext()) {
        const QFileInfo entry = extra.nextFileInfo();
        const QString relative = target.relativeFilePath(entry.filePath());
        if (entry.isDir() ? !QFileInfo(source.filePath(relative)).isDir()
                          : !kept.contains(relative))
            removed << entry.filePath();
    }
    for (const QString &path : std::as_const(removed)) {
        if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink())
            QDir(path).removeRecursively();
        else
            QFile::remove(path);
    }
    return true;
}

} // namespace tolvane::crash
