#include "backup/core/FileMasks.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>

namespace tolvane::backup {

namespace {

// Whether a link to a folder is listed as the folder it points to.
enum class LinkedFolders
{
    Skipped,
    Followed,
};

// The folders being listed, from the top down, by device and inode: a link back to one of
// them would list it for ever.
using Ancestors = QList<std::pair<dev_t, ino_t>>;

// POSIX listing rather than QDirIterator, which skips names that are not valid in the
// locale's encoding (a Latin-1 name on a UTF-8 system).
void listInto(const QByteArray &folder, const QByteArray &prefix, bool recurse, LinkedFolders links,
              Ancestors &ancestors, QList<QByteArray> &names)
{
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        const QByteArray path = folder + '/' + name;
        struct stat info;
        if (::lstat(path.constData(), &info) != 0)
            continue;
        const bool link = S_ISLNK(info.st_mode);
        if (link && ::stat(path.constData(), &info) != 0)
            continue;
        if (S_ISDIR(info.st_mode)) {
            const std::pair<dev_t, ino_t> identity{info.st_dev, info.st_ino};
            if (!recurse || (link && links == LinkedFolders::Skipped) ||
                ancestors.contains(identity))
                continue;
            ancestors.append(identity);
            listInto(path, prefix + name + '/', recurse, links, ancestors, names);
            ancestors.removeLast();
        } else if (S_ISREG(info.st_mode)) {
            names.append(prefix + name);
        }
    }
    ::closedir(dir);
}

QList<QByteArray> listSorted(const QByteArray &folder, bool recurse, LinkedFolders links)
{
    QList<QByteArray> names;
    Ancestors ancestors;
    struct stat info;
    if (::stat(folder.constData(), &info) == 0)
        ancestors.append({info.st_dev, info.st_ino});
    listInto(folder, {}, recurse, links, ancestors, names);
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

bool matchesMask(const QString &fileName, const QString &mask)
{
    const QRegularExpression pattern(QRegularExpression::wildcardToRegularExpression(mask),
                                     QRegularExpression::CaseInsensitiveOption);
    if (pattern.match(fileName).hasMatch())
        return true;
    return !fileName.contains(QLatin1Char('.')) &&
           pattern.match(fileName + QLatin1Char('.')).hasMatch();
}

QList<QByteArray> listFiles(const QByteArray &folder, bool recurse)
{
    return listSorted(folder, recurse, LinkedFolders::Skipped);
}

QList<FoundFile> findFiles(const QString &folder, const QString &masks, bool recurse)
{
    const QByteArray base = QFile::encodeName(folder);
    // A linked folder's files are taken as a copy of the folder, as a linked file is.
    const QList<QByteArray> names = listSorted(base, recurse, LinkedFolders::Followed);
    QList<FoundFile> found;
    QSet<QByteArray> taken;
    for (QString mask : masks.split(QLatin1Char(';'))) {
        mask = mask.trimmed();
        if (mask.isEmpty())
            continue;
        for (const QByteArray &name : names) {
            const QString relative = QString::fromUtf8(name);
            if (taken.contains(name) || !matchesMask(relative.section(QLatin1Char('/'), -1), mask))
                continue;
            taken.insert(name);
            found.append({base + '/' + name, name, relative});
        }
    }
    return found;
}

} // namespace tolvane::backup
