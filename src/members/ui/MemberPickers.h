#pragma once

#include "storage/core/PickerEntry.h"

#include <QList>

class QComboBox;

namespace tolvane::members {

// What a group picker shows when there is no group: "GROUPS N/A", or nothing at all (the
// grades editor's group choice).
enum class WhenNoGroups
{
    ShowNotAvailable,
    StayEmpty,
};

// Fills a group picker: "SELECT GROUP" (or "GROUPS N/A") and then the groups, each with its
// ClubUnique. With exactly one group the picker shows that group and cannot be changed, so that
// a new member always lands in the centre's only group; otherwise the prompt is chosen and the
// picker is enabled. Returns the chosen group's number: that one group's, else 0.
qint32 fillGroupPicker(QComboBox &picker, const PickerEntries &groups,
                       WhenNoGroups whenNone = WhenNoGroups::ShowNotAvailable);
void fillGroupPickers(const QList<QComboBox *> &pickers, const PickerEntries &groups);

// Fills membership-type pickers: "SELECT MEMBERSHIP TYPE" and then the types in MembTypeUniq
// order, or only emptyText when there is none. A member stores the chosen entry's position.
void fillMembershipTypePickers(const QList<QComboBox *> &pickers, const PickerEntries &types,
                               const QString &emptyText);

} // namespace tolvane::members
