#include "backup/core/FileMasks.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>

namespace tolvane::backup {

namespace {

// POSIX listing rather than QDirIterator, which skips names that are not valid in the
// locale's encoding (a Latin-1 name on a UTF-8 system).
void listInto(const QByteArray &folder, const QByteArray &prefix, bool recurse,
              QList<QByteArray> &names)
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
        if (S_ISDIR(info.st_mode)) {
            if (recurse)
                listInto(path, prefix + name + '/', recurse, names);
        } else if (S_ISREG(info.st_mode) ||
                   (S_ISLNK(info.st_mode) && ::stat(path.constData(), &info) == 0 &&
                    S_ISREG(info.st_mode))) {
            names.append(prefix + name);
        }
    }
    ::closedir(dir);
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
    QList<QByteArray> names;
    listInto(folder, {}, recurse, names);
    std::sort(names.begin(), names.end());
    return names;
}

QList<FoundFile> findFiles(const QString &folder, const QString &masks, bool recurse)
{
    const QByteArray base = QFile::encodeName(folder);
    const QList<QByteArray> names = listFiles(base, recurse);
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
