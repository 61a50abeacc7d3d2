/*
 * Copies two label files from the running test program's folder into a temporary installation; the
 * first copy that fails ends the loop and fails the test with that file's name.
 */
#include "support/LabelFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <gtest/gtest.h>

namespace tolvane::test {

void installLabelFiles(const TempInstallation &installation)
{
    const QString built = QCoreApplication::applicationDirPath();
    for (const char *name : {"prepaid.lwl", "stockid.lwl"})
        ASSERT_TRUE(QFile::copy(built + "/" + name, installation.filePath(name))) << name;
}

} // namespace tolvane::test
