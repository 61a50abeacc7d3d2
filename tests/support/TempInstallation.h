#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>

namespace tolvane::test {

// A fresh, empty installation folder that is the current directory for the life of the
// object, as the programs run with their installation folder as current directory.
class TempInstallation
{
public:
    TempInstallation();
    ~TempInstallation();
    TempInstallation(const TempInstallation &) = delete;
    TempInstallation &operator=(const TempInstallation &) = delete;

    QString path() const { return m_dir.path(); }
    QString filePath(const QString &relative) const { return m_dir.filePath(relative); }
    QString dataPath() const { return m_dir.filePath(QStringLiteral("data")); }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

} // namespace tolvane::test
