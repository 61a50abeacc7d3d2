#include "members/ui/MemberPickers.h"

#include "platform/ui/Picker.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace tolvane::members {

void fillGroupPickers(const QList<QComboBox *> &pickers, const PickerEntries &groups)
{
    const bool onlyOne = groups.size() == 1;
    for (QComboBox *picker : pickers) {
        fillPicker(*picker, QStringLiteral("SELECT GROUP"), QStringLiteral("GROUPS N/A"), groups);
        if (onlyOne) {
            const QSignalBlocker blocker(picker);
            picker->setCurrentIndex(1);
        }
        picker->setEnabled(!onlyOne);
    }
}

void fillMembershipTypePickers(const QList<QComboBox *> &pickers, const PickerEntries &types,
                               const QString &emptyText)
{
    for (QComboBox *picker : pickers)
        fillPicker(*picker, QStringLiteral("SELECT MEMBERSHIP TYPE"), emptyText, types);
}

} // namespace tolvane::members
