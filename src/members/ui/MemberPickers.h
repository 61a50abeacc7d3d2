#pragma once

#include "platform/core/PickerEntry.h"

#include <QList>

class QComboBox;

namespace tolvane::members {

// Fills group pickers: "SELECT GROUP" (or "GROUPS N/A") and then the groups, each with its
// ClubUnique. With exactly one group every picker shows that group and cannot be changed, so
// that a new member always lands in the centre's only group; otherwise the prompt is chosen and
// the pickers are enabled.
void fillGroupPickers(const QList<QComboBox *> &pickers, const PickerEntries &groups);

// Fills membership-type pickers: "SELECT MEMBERSHIP TYPE" and then the types in MembTypeUniq
// order, or only emptyText when there is none. A member stores the chosen entry's position.
void fillMembershipTypePickers(const QList<QComboBox *> &pickers, const PickerEntries &types,
                               const QString &emptyText);

} // namespace tolvane::members
