/*
 * Packs three short texts into a fixed 44-byte record and back, and turns the record found in a
 * folder into a version text. Encoding and decoding share one table of field sizes and one
 * self-inverse scrambling step, so both sides must change together. Reading a folder ends in
 * decoding, whose refusal becomes the unreadable status.
 */
#include "frame/core/ProgConf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <array>

namespace tolvane {

namespace {

// With a length byte before each field, the sizes must add up to FileSize: 7 + 16 + 21 = 44.
constexpr std::array<qsizetype, 3> fieldSizes = {6, 15, 20};

QByteArray scrambled(QByteArray bytes)
{
    // The key is cut to eight bits: at i = 24 it is 90 + 168 = 258, so 2.
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char(quint8(bytes[i]) ^ quint8(0x5A + 7 * i));
    return bytes;
}

} // namespace

QString ProgConf::version() const
{
    return second.trimmed() + QLatin1Char(' ') + third.trimmed();
}

std::optional<QByteArray> encodeProgConf(const ProgConf &conf)
{
    const std::array<const QString *, 3> texts = {&conf.first, &conf.second, &conf.third};
    QByteArray plain;
    for (std::size_t field = 0; field < texts.size(); ++field) {
        const QString &text = *texts[field];
        const qsizetype room = fieldSizes[field];
        if (text.size() > room)
            return std::nullopt;
        for (const QChar c : text) {
            if (c.unicode() > 0xFF)
                return std::nullopt;
        }
        plain += char(text.size());
        plain += text.toLatin1();
        plain += QByteArray(room - text.size(), ' ');
    }
    return scrambled(plain);
}

std::optional<ProgConf> decodeProgConf(const QByteArray &bytes)
{
    // The size is settled first, so that the length bytes at 0, 7 and 23 can be indexed.
    if (bytes.size() != ProgConf::FileSize)
        return std::nullopt;
    const QByteArray plain = scrambled(bytes);
    std::array<QString, 3> texts;
    qsizetype at = 0;
    for (std::size_t field = 0; field < texts.size(); ++field) {
        // Read unsigned, so that a byte above 127 is too long rather than negative.
        const qsizetype length = quint8(plain[at]);
        if (length > fieldSizes[field])
            return std::nullopt;
        texts[field] = QString::fromLatin1(plain.mid(at + 1, length));
        at += 1 + fieldSizes[field];
    }
    return ProgConf{texts[0], texts[1], texts[2]};
}

VersionReading readVersionFile(const QString &folder)
{
    const QString path = QDir(folder).filePath(QStringLiteral("progconf.db"));
    if (!QFileInfo::exists(path))
        return {VersionReading::Status::Missing, {}};
    const VersionReading unreadable{VersionReading::Status::Unreadable, QStringLiteral("unknown")};
    QFile file(path);
    // QFile opens a folder without complaint on Linux; it has no bytes to read, so it is
    // refused here rather than read as an empty file.
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly))
        return unreadable;
    // One byte more than the file may hold tells a longer file from a good one.
    const QByteArray bytes = file.read(ProgConf::FileSize + 1);
    const std::optional<ProgConf> conf = decodeProgConf(bytes);
    if (!conf)
        return unreadable;
    return {VersionReading::Status::Read, conf->version()};
}

} // namespace tolvane
