#pragma once

#include "storage/core/FileIdentity.h"

#include <QString>
#include <future>
#include <optional>

namespace tolvane {

// The quick check of the whole database file, run on a thread of its own through a read-only
// connection from the moment a program starts. On a large centre it is the longest part of the
// start; begun early, it goes on while the splash window is made and the table check sets out,
// instead of before them. It changes nothing in the file.
class QuickCheckAhead
{
public:
    explicit QuickCheckAhead(const QString &dataFolder);
    // Waits for the check when it is still running.
    ~QuickCheckAhead();
    QuickCheckAhead(const QuickCheckAhead &) = delete;
    QuickCheckAhead &operator=(const QuickCheckAhead &) = delete;

    // Whether the database file `file` passed the check, once it is over. False when it did not
    // pass, could not be checked (no such file, or it cannot be read), when another file has
    // been put in its place since, and on every call after the first: the caller then checks
    // the file itself.
    bool passed(const QString &file);

private:
    QString m_path;
    std::optional<FileIdentity> m_file;
    bool m_asked = false;
    std::future<bool> m_result;
};

} // namespace tolvane
