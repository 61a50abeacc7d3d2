#pragma once

#include "storage/core/Table.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace tolvane::office {

// The training groups: name, type, instructor, largest class and training weekdays. A new group
// comes with its first two grades, from which new members start.

// The type picker's entries; the position is the ClubType (0 is the prompt).
const QStringList &groupTypeChoices();
// The weekday fields of a group, Sunday to Saturday.
const std::array<Field, 7> &groupWeekdayFields();

struct GroupEntry
{
    QString name;                       // Clubname
    qint32 instructor = 0;              // InstructorUnique; 0 when none is chosen
    qint32 type = 0;                    // ClubType: 1 martial art, 2 non-martial art, 0 none chosen
    std::optional<qint32> largestClass; // Maxnumber; none when the box is empty
    std::array<bool, 7> days{};         // Sunday..Saturday
};

// Every group in the order of its number.
Select groupsInOrder();

// The entries that cannot be stored: a blank name, no instructor, no type. With no instructor
// in the table, no group can be stored.
int countInvalidGroup(const GroupEntry &group);

// What storing a new group did: the group's number, and whether its default grades were made.
// A group whose grades failed stays saved without them.
struct NewGroup
{
    Result<qint32> group;
    Result<> defaultGrades;
};

// Stores a new group and its two default grades: 1 "Default Junior Grade" marked "J" and 2
// "Default Senior Grade" marked "S" for a martial-art group, two "Not Applicable" grades
// marked so for any other.
NewGroup addGroup(const GroupEntry &group);
Result<qint32> updateGroup(qint32 key, const GroupEntry &group);
// Deletes a group; its grades, members and their history stay as they are.
Result<> deleteGroup(qint32 key);

} // namespace tolvane::office
