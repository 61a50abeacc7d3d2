#pragma once

#include <QList>
#include <QString>

namespace tolvane {

// One entry of a choice list and the key of the row it stands for.
struct PickerEntry
{
    QString text;
    qint32 key = 0;

    bool operator==(const PickerEntry &) const = default;
};

using PickerEntries = QList<PickerEntry>;

} // namespace tolvane
