/*
 * Fills combo boxes with a prompt entry followed by the entries read from storage, through the
 * shared fillPicker, and settles the group choice itself when there is only one.
 */
#include "members/ui/MemberPickers.h"

#include "platform/ui/Picker.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace tolvane::members {

qint32 fillGroupPicker(QComboBox &picker, const PickerEntries &groups, WhenNoGroups whenNone)
{
    if (groups.isEmpty() && whenNone == WhenNoGroups::StayEmpty) {
        const QSignalBlocker blocker(picker);
        picker.clear();
        // Undoes the lock that an earlier fill with a single group left on the picker.
        picker.setEnabled(true);
        return 0;
    }
    fillPicker(picker, QStringLiteral("SELECT GROUP"), QStringLiteral("GROUPS N/A"), groups);
    const bool onlyOne = groups.size() == 1;
    if (onlyOne) {
        // Entry 0 is the prompt, so the only group is at index 1. Signals are blocked, so the
        // caller learns of this choice from the returned key.
        const QSignalBlocker blocker(picker);
        picker.setCurrentIndex(1);
    }
    picker.setEnabled(!onlyOne);
    return onlyOne ? groups.constFirst().key : 0;
}

void fillGroupPickers(const QList<QComboBox *> &pickers, const PickerEntries &groups)
{
    for (QComboBox *picker : pickers)
        fillGroupPicker(*picker, groups);
}

void fillMembershipTypePickers(const QList<QComboBox *> &pickers, const PickerEntries &types,
                               const QString &emptyText)
{
    for (QComboBox *picker : pickers)
        fillPicker(*picker, QStringLiteral("SELECT MEMBERSHIP TYPE"), emptyText, types);
}

} // namespace tolvane::members
