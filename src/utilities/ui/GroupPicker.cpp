/*
 * Loads the group names into a combo box behind one prompt row, so a lone group sits at index 1.
 */
#include "utilities/ui/GroupPicker.h"

#include "platform/core/Messages.h"
#include "platform/ui/Picker.h"
#include "utilities/core/GroupGrades.h"

namespace tolvane::utilities {

int fillGroupPicker(QComboBox &picker)
{
    const Result<PickerEntries> groups = groupEntries();
    if (!groups)
        showError(QStringLiteral("Unable to load combo box with GROUP names. [L0680]"));
    const PickerEntries entries = groups ? *groups : PickerEntries();
    fillPicker(picker, QStringLiteral("SELECT GROUP"), QStringLiteral("GROUPS N/A"), entries);
    if (entries.size() == 1)
        picker.setCurrentIndex(1);
    // A failed load counts as no groups: the picker is disabled and 0 is returned.
    picker.setEnabled(entries.size() > 1);
    return int(entries.size());
}

} // namespace tolvane::utilities
