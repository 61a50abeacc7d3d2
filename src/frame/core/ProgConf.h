#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace tolvane {

// The version file progconf.db that ships beside the programs: exactly 44 bytes holding three
// texts of at most 6, 15 and 20 characters. The About box shows the second and the third.
//
// Layout: three fields in order, each a length byte followed by room for its characters
// (Latin-1, the unused room filled with blanks), so 1 + 6, 1 + 15 and 1 + 20 bytes. The
// whole 44 bytes are then scrambled: byte i is XORed with (0x5A + 7 * i) mod 256, so that the
// file does not read as plain text. Scrambling twice gives the plain bytes back.
struct ProgConf
{
    QString first;
    QString second;
    QString third;

    static constexpr qsizetype FileSize = 44;

    // The version text shown: the second and the third text, each trimmed, joined by a blank.
    QString version() const;
};

// The 44 bytes of the file; nullopt when a text is too long for its field or holds a
// character outside Latin-1.
std::optional<QByteArray> encodeProgConf(const ProgConf &conf);

// The three texts; nullopt unless the bytes are 44 and every length fits its field.
std::optional<ProgConf> decodeProgConf(const QByteArray &bytes);

struct VersionReading
{
    enum class Status
    {
        Read,       // the file was read and decoded: text is the version
        Missing,    // there is no progconf.db in the folder
        Unreadable, // it exists but cannot be read or is malformed: text is "unknown"
    };
    Status status;
    QString text;
};

// Reads folder/progconf.db. A folder of that name counts as a file that cannot be read.
VersionReading readVersionFile(const QString &folder);

} // namespace tolvane
