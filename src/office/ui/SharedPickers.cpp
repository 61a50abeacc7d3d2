/*
 * Keeps the combo boxes that pages register, grouped by kind, and on a load call reads the entries
 * once and puts them into every live box of that kind. The boxes are held by QPointer, so one
 * destroyed with its page turns null and is skipped. A failed read is reported once, after the
 * loop, and not once for each box.
 */
#include "office/ui/SharedPickers.h"

#include "platform/core/Messages.h"
#include "platform/ui/Picker.h"

#include <QSignalBlocker>

namespace tolvane::office {

namespace {

// Signals are blocked so that the emptying is not taken for a choice by the user.
void empty(QComboBox &picker)
{
    const QSignalBlocker blocker(picker);
    picker.clear();
}

// Fills every live picker of one kind, or empties them all and reports the failure.
void fillAll(const QList<QPointer<QComboBox>> &pickers, const QString &prompt,
             const QString &emptyText, const Result<PickerEntries> &entries, const QString &failure)
{
    for (const QPointer<QComboBox> &picker : pickers) {
        if (!picker)
            continue;
        if (entries)
            fillPicker(*picker, prompt, emptyText, *entries);
        else
            empty(*picker);
    }
    if (!entries)
        showError(failure);
}

} // namespace

void SharedPickers::addGroupPicker(QComboBox *picker, WhenNoGroups whenEmpty)
{
    // whenEmpty is kept beside its picker, so each box can treat a lack of groups in its own way
    // at every load.
    m_groups.append({picker, whenEmpty});
}

void SharedPickers::addMembershipTypePicker(QComboBox *picker)
{
    m_membershipTypes << picker;
}

void SharedPickers::addInstructorPicker(QComboBox *picker)
{
    m_instructors << picker;
}

void SharedPickers::addStockPicker(QComboBox *picker)
{
    m_stock << picker;
}

std::optional<qint32> SharedPickers::loadGroups(members::GroupTypeFilter filter)
{
    const Result<PickerEntries> entries = members::groupPickerEntries(filter);
    for (const GroupPicker &group : m_groups) {
        if (!group.picker)
            continue;
        if (entries) {
            members::fillGroupPicker(*group.picker, *entries, group.whenEmpty);
        } else {
            empty(*group.picker);
            // A single group may have locked the box earlier; now that none is chosen it is opened
            // again.
            group.picker->setEnabled(true);
        }
    }
    if (!entries) {
        showError(QStringLiteral("Unable to load combo boxes with group names. [TL:L1894]"));
        return std::nullopt;
    }
    // One group with key 7 returns 7; no group, or two and more, return 0, which differs from the
    // nullopt of a failed read.
    return entries->size() == 1 ? entries->constFirst().key : 0;
}

void SharedPickers::loadMembershipTypes()
{
    fillAll(m_membershipTypes, QStringLiteral("SELECT MEMBERSHIP TYPE"),
            QStringLiteral("MEMBERSHIP TYPE N/A"), members::membershipTypePickerEntries(),
            QStringLiteral("Unable to load combo box with Membership type details. [TL:L1818]"));
}

void SharedPickers::loadInstructors()
{
    fillAll(m_instructors, QStringLiteral("SELECT INSTRUCTOR"), QStringLiteral("INSTRUCTOR N/A"),
            members::instructorPickerEntries(),
            QStringLiteral("Unable to load combo box with Instructor details. [TL:L1812]"));
}

void SharedPickers::loadStock()
{
    fillAll(m_stock, QStringLiteral("SELECT STOCK ITEM"), QStringLiteral("STOCK N/A"),
            members::stockPickerEntries(),
            QStringLiteral("Unable to load combo box with Stock details. [TL:L1864]"));
}

} // namespace tolvane::office
