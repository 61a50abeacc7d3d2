#pragma once

#include <QString>
#include <QStringList>

namespace tolvane::backup {

// A file's name is kept as the bytes the file system holds, whatever their encoding, so that
// a name that is not UTF-8 is archived and restored as it is.
struct FoundFile
{
    QByteArray path;       // on disk
    QByteArray storedName; // as stored in the archive, with '/' between folders
    QString relativePath;  // the stored name as text, for masks and messages
};

// True when the file name matches the mask, without regard to case. As on the system the
// masks come from, "*.*" also takes names without a dot ("x.*" takes "x").
bool matchesMask(const QString &fileName, const QString &mask);

// The files of the folder that the ';'-separated masks take, mask after mask in the order
// written, each file once; hidden files included; with recursion also the files of
// sub-folders, a linked folder's as a copy of the folder (a link back to a folder above it is
// not followed, so that a loop cannot run for ever).
QList<FoundFile> findFiles(const QString &folder, const QString &masks, bool recurse);

// The relative names of every file under a folder (links to folders not followed), as bytes.
QList<QByteArray> listFiles(const QByteArray &folder, bool recurse);

} // namespace tolvane::backup
