/*
 * Stores and reads back a modification time as an extra field of a zip entry, with both directions
 * sharing one layout: a flag byte, then four bytes of seconds, low byte first.
 */
#include "backup/core/ExtendedTime.h"

#include <QtEndian>
#include <array>

namespace tolvane::backup {

namespace {

constexpr zip_uint16_t extendedTimeId = 0x5455;
constexpr zip_uint8_t hasModificationTime = 0x01;

} // namespace

Result<> setExtendedTime(zip_t *archive, zip_uint64_t index, time_t modified)
{
    // The remaining four bytes start as zero and are filled next; a time of 258 gives 01 02 01 00
    // 00.
    std::array<zip_uint8_t, 5> field{hasModificationTime};
    qToLittleEndian<qint32>(qint32(modified), field.data() + 1);
    if (zip_file_extra_field_set(archive, index, extendedTimeId, ZIP_EXTRA_FIELD_NEW, field.data(),
                                 zip_uint16_t(field.size()), ZIP_FL_LOCAL | ZIP_FL_CENTRAL) == 0)
        return {};
    return Failure::message(QString::fromUtf8(zip_strerror(archive)));
}

std::optional<time_t> extendedTime(zip_t *archive, zip_uint64_t index)
{
    for (const zip_flags_t header : {ZIP_FL_LOCAL, ZIP_FL_CENTRAL}) {
        zip_uint16_t length = 0;
        // The length must be tested before the bytes are read: a field shorter than five cannot
        // hold the time, and the next header is tried.
        const zip_uint8_t *field =
            zip_file_extra_field_get_by_id(archive, index, extendedTimeId, 0, &length, header);
        // The flags say which times follow; the modification time comes first.
        if (field && length >= 5 && (field[0] & hasModificationTime))
            return time_t(qFromLittleEndian<qint32>(field + 1));
    }
    return std::nullopt;
}

} // namespace tolvane::backup
