#pragma once

#include "storage/core/PickerEntry.h"

#include <QComboBox>

namespace tolvane {

// A picker is a choice list whose first entry is a prompt ("SELECT GROUP"), or the text for an
// empty table ("GROUPS N/A") when there are no entries; each entry keeps its row's key as item
// data, 0 for the prompt. Filling selects the first entry and raises no change signal.
void fillPicker(QComboBox &picker, const QString &prompt, const QString &emptyText,
                const PickerEntries &entries);

// The key of the chosen entry; 0 for the prompt or when nothing is chosen.
qint32 pickerKey(const QComboBox &picker);

// Chooses the entry whose key is given (raising no change signal); false when there is none.
bool selectPickerKey(QComboBox &picker, qint32 key);

} // namespace tolvane
