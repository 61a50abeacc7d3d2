/*
 * Checks how three short texts are packed into the 44 bytes of a version file and read back.
 * encodeProgConf and decodeProgConf are first tested in memory, refusals included; then
 * readVersionFile is run on a real progconf.db in a temporary installation. Its status tells a
 * missing file from one that is there but cannot be read or decoded.
 */
#include "frame/core/ProgConf.h"

#include "support/TempInstallation.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace tolvane;

namespace {

const ProgConf release{QStringLiteral("TOLVAN"), QStringLiteral("v3.0.1.36"),
                       QStringLiteral("beta")};

// WriteOnly truncates, so each call replaces the earlier content; the file is closed, and its
// bytes written out, when the function ends.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

} // namespace

TEST(ProgConf, TextsSurviveTheFileAndAreNotPlainInIt)
{
    // Each text fills its field: 6, 15 and 20 characters. With one length byte per field that
    // makes 3 + 6 + 15 + 20 = 44 bytes.
    const ProgConf full{QStringLiteral("ABCDEF"), QStringLiteral(" v10.20.30.400 "),
                        QStringLiteral("release candidate 12")};
    for (const ProgConf &conf : {release, full, ProgConf{}}) {
        const std::optional<QByteArray> bytes = encodeProgConf(conf);
        ASSERT_TRUE(bytes);
        EXPECT_EQ(bytes->size(), 44);
        // An empty array counts as contained in any array, so the empty record has to be left out.
        if (!conf.third.isEmpty()) {
            EXPECT_FALSE(bytes->contains(conf.third.toLatin1()));
        }
        const std::optional<ProgConf> back = decodeProgConf(*bytes);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->first, conf.first);
        EXPECT_EQ(back->second, conf.second);
        EXPECT_EQ(back->third, conf.third);
    }
    // The spaces around the second text come back from the file unchanged; version() drops them.
    EXPECT_EQ(full.version(), QStringLiteral("v10.20.30.400 release candidate 12"));
}

TEST(ProgConf, TextsTooLongOrOutsideLatin1AreRefused)
{
    // The first three are one character over their field: 7, 16 and 21. U+03B2 has no Latin-1 code
    // and is refused, while U+00EA has one and passes.
    EXPECT_FALSE(encodeProgConf({QStringLiteral("TOLVANE"), {}, {}}));
    EXPECT_FALSE(encodeProgConf({{}, QStringLiteral("v3.0.1.36.0.0.0."), {}}));
    EXPECT_FALSE(encodeProgConf({{}, {}, QStringLiteral("beta beta beta beta b")}));
    EXPECT_FALSE(encodeProgConf({{}, {}, QStringLiteral("\u03b2eta")}));
    EXPECT_TRUE(encodeProgConf({{}, {}, QStringLiteral("b\u00eata")}));
}

TEST(ProgConf, OnlyFortyFourBytesWithFittingLengthsDecode)
{
    const QByteArray good = *encodeProgConf(release);
    EXPECT_FALSE(decodeProgConf(good.left(43)));
    EXPECT_FALSE(decodeProgConf(good + '\0'));
    EXPECT_FALSE(decodeProgConf({}));
    // The second field's length byte says 16, one more than its room.
    QByteArray tooLong = good;
    // The second length byte stands at offset 7, after the first length byte and its 6 characters.
    // It is stored XORed with 0x5A + 49 = 0x8B, so 16 is written as 0x9B.
    tooLong[7] = char(quint8(16) ^ quint8(0x5A + 7 * 7));
    EXPECT_FALSE(decodeProgConf(tooLong));
}

TEST(ProgConf, ReadingTheFileTellsMissingFromUnreadable)
{
    test::TempInstallation installation;
    const QString path = installation.filePath(QStringLiteral("progconf.db"));
    using Status = VersionReading::Status;

    const VersionReading missing = readVersionFile(installation.path());
    EXPECT_EQ(missing.status, Status::Missing);

    writeFile(path, *encodeProgConf(release));
    const VersionReading read = readVersionFile(installation.path());
    EXPECT_EQ(read.status, Status::Read);
    EXPECT_EQ(read.text, QStringLiteral("v3.0.1.36 beta"));

    const auto expectUnknown = [&](const char *what) {
        const VersionReading reading = readVersionFile(installation.path());
        EXPECT_EQ(reading.status, Status::Unreadable) << what;
        EXPECT_EQ(reading.text, QStringLiteral("unknown")) << what;
    };
    writeFile(path, encodeProgConf(release)->left(43));
    expectUnknown("43 bytes");
    writeFile(path, *encodeProgConf(release) + "x");
    expectUnknown("45 bytes");

    // The name must be free before a folder can take it. The folder exists but cannot be read as a
    // file, so it counts as Unreadable and not as Missing.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir(installation.path()).mkdir(QStringLiteral("progconf.db")));
    expectUnknown("a folder");

    // A file that opens but whose bytes cannot be read, whoever runs the test: reading
    // this process's memory at offset 0 fails.
    ASSERT_TRUE(QDir(installation.path()).rmdir(QStringLiteral("progconf.db")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), path));
    expectUnknown("bytes that cannot be read");
}
