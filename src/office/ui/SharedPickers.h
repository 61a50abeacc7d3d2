#pragma once

#include "members/core/ReferencePickers.h"
#include "members/ui/MemberPickers.h"

#include <QComboBox>
#include <QList>
#include <QPointer>
#include <optional>

namespace tolvane::office {

using members::WhenNoGroups;

// The pickers that several pages of the member office share, wherever they live: each page
// registers its pickers once, and the main window's routines fill every registered picker of
// a kind from the tables, each entry with its row's key as item data.
class SharedPickers
{
public:
    void addGroupPicker(QComboBox *picker, WhenNoGroups whenEmpty);
    void addMembershipTypePicker(QComboBox *picker);
    void addInstructorPicker(QComboBox *picker);
    void addStockPicker(QComboBox *picker);

    // Each routine empties its pickers and fills them again with the prompt selected; a
    // failure is reported and leaves the pickers empty.

    // The groups of the given type. With exactly one such group the pickers choose it and
    // cannot be changed; returns the chosen group's key, 0 when none is chosen, and nothing
    // when the groups could not be read.
    std::optional<qint32> loadGroups(members::GroupTypeFilter filter);
    void loadMembershipTypes();
    void loadInstructors();
    void loadStock();

private:
    struct GroupPicker
    {
        QPointer<QComboBox> picker;
        WhenNoGroups whenEmpty;
    };

    QList<GroupPicker> m_groups;
    QList<QPointer<QComboBox>> m_membershipTypes;
    QList<QPointer<QComboBox>> m_instructors;
    QList<QPointer<QComboBox>> m_stock;
};

} // namespace tolvane::office
