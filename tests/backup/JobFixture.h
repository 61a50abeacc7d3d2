#pragma once

#include "backup/core/BackupSettings.h"
#include "backup/core/JobContext.h"
#include "backup/core/JobEnd.h"
#include "backup/core/Medium.h"
#include "platform/core/Messages.h"

#include <QDir>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

#include <ostream>

// Texts in failure reports as text rather than bytes.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace tolvane::backup::test {

// How a job ended, as a test compares it: the end, and the text the user is shown.
enum class End
{
    Completed,
    Failed,
    Stopped,
    Cancelled,
    PasswordFailed,
    DiskRefused,
};

struct Outcome
{
    End end;
    QString message;
};

// A disk of a given size that can be taken out: present after `absentChecks` looks.
class FakeMedium : public Medium
{
public:
    FakeMedium(bool removable, qint64 capacity) : m_removable(removable), m_capacity(capacity) {}

    bool isRemovable() const override { return m_removable; }
    bool isPresent() const override { return ++m_checks > absentChecks; }
    qint64 capacity() const override { return m_capacity; }

    int absentChecks = 0;

private:
    bool m_removable;
    qint64 m_capacity;
    mutable int m_checks = 0;
};

// Settings whose every text is its own key, so that a test reads which message came.
BackupSettings keyTextSettings(const QString &dataFolder);

// Every file under a folder with its bytes, by relative path.
QMap<QString, QByteArray> folderTree(const QString &folder);

void writeFile(const QString &path, const QByteArray &bytes);

// Runs a program with arguments (never through a shell); its exit code, -1 when it failed
// to start or to end.
int runTool(const QString &program, const QStringList &arguments, QString *output = nullptr,
            const QString &workingFolder = {});

// A fresh folder with a data folder `data` of a few files, the archive's place beside it,
// and a message recorder answering from a script.
class JobFixture : public ::testing::Test
{
protected:
    JobFixture();

    QString path(const QString &relative) const { return m_dir.filePath(relative); }
    QString data() const { return path(QStringLiteral("data")); }
    QString archive() const { return path(QStringLiteral("backup.zip")); }
    void fillData();

    Outcome backup(Medium &medium, std::function<bool(int)> progress = {});
    Outcome backup() { return backup(m_fixed); }
    Outcome restore(std::function<bool(int)> progress = {});
    Outcome outcomeOf(const JobResult &result) const;

    QTemporaryDir m_dir;
    BackupSettings m_settings;
    std::optional<QString> m_password;
    FakeMedium m_fixed{false, Medium::unlimited};
    ScopedRecordingMessages m_messages;
};

} // namespace tolvane::backup::test
