#pragma once

#include <QString>
#include <QStringList>

namespace tolvane::backup {

struct FoundFile
{
    QString path;         // on disk
    QString relativePath; // as stored in the archive, with '/' between folders
};

// True when the file name matches the mask, without regard to case. As on the system the
// masks come from, "*.*" also takes names without a dot ("x.*" takes "x").
bool matchesMask(const QString &fileName, const QString &mask);

// The files of the folder that the ';'-separated masks take, mask after mask in the order
// written, each file once; hidden files included; with recursion also the files of
// sub-folders (links to folders are not followed, so that a loop cannot run forever).
QList<FoundFile> findFiles(const QString &folder, const QString &masks, bool recurse);

} // namespace tolvane::backup
