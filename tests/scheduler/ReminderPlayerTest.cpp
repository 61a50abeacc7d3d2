#include "scheduler/ui/QtReminderSound.h"
#include "support/CapturedWarnings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tolvane::scheduler;

namespace {

// Whether a library whose file name starts so is mapped into this process.
bool mapped(const QString &library)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    return QString::fromLocal8Bit(maps.readAll()).contains(QLatin1Char('/') + library);
}

const QString multimedia = QStringLiteral("libQt6Multimedia.so");
const QString programFolder = QStringLiteral(PROGRAM_FOLDER);

} // namespace

TEST(ReminderPlayer, QtMultimediaComesInWithTheFirstSoundFromThePluginBesideTheProgram)
{
    QtReminderSound sound(programFolder);
    ASSERT_FALSE(mapped(multimedia)) << "the scheduler must start without Qt Multimedia";

    EXPECT_TRUE(sound.play(QDir(programFolder).filePath(QStringLiteral("reminder.wav"))));
    EXPECT_TRUE(mapped(multimedia));
    EXPECT_FALSE(sound.play(QDir(programFolder).filePath(QStringLiteral("missing.wav"))))
        << "a file that is not there gives the beep";
}

TEST(ReminderPlayer, WithoutThePluginEveryReminderBeepsAndTheLossIsReportedOnce)
{
    QTemporaryDir emptyFolder;
    QtReminderSound sound(emptyFolder.path());
    tolvane::test::CapturedWarnings warnings;

    for (int reminder = 0; reminder < 2; ++reminder)
        EXPECT_FALSE(sound.play(QDir(programFolder).filePath(QStringLiteral("reminder.wav"))));
    ASSERT_EQ(warnings.texts().size(), 1);
    EXPECT_TRUE(warnings.texts().front().contains(QLatin1String("player plugin")));
}
