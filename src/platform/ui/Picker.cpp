/*
 * Fills a combo box with keyed entries under a leading line of key 0, and reads or sets the choice
 * by key.
 */
#include "platform/ui/Picker.h"

#include <QSignalBlocker>

namespace tolvane {

void fillPicker(QComboBox &picker, const QString &prompt, const QString &emptyText,
                const PickerEntries &entries)
{
    const QSignalBlocker blocker(picker);
    picker.clear();
    picker.addItem(entries.isEmpty() ? emptyText : prompt, qint32(0));
    for (const PickerEntry &entry : entries)
        picker.addItem(entry.text, entry.key);
    picker.setCurrentIndex(0);
}

qint32 pickerKey(const QComboBox &picker)
{
    return picker.currentIndex() < 0 ? 0 : picker.currentData().toInt();
}

bool selectPickerKey(QComboBox &picker, qint32 key)
{
    // The search runs from the top, so key 0 finds the prompt; an unknown key leaves the choice as
    // it was.
    const int index = picker.findData(key);
    if (index < 0)
        return false;
    const QSignalBlocker blocker(picker);
    picker.setCurrentIndex(index);
    return true;
}

} // namespace tolvane
