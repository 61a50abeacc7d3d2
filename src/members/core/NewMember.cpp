/*
 * Prepares a new or copied member's row in place and inserts it only when the check found no bad
 * field. The group step runs before the grade look-up because that look-up reads the row's
 * Clubnumber, so a copy is graded for the group it ends up in. Failed look-ups are gathered in the
 * result instead of ending the save.
 */
#include "members/core/NewMember.h"

namespace tolvane::members {

NewMemberSave saveNewMember(Row &member, QDate today, const NewMemberOptions &options)
{
    NewMemberSave save;
    save.invalid = checkMember(member, today);
    if (options.copyPickerFilter) {
        const Result<PickerEntries> listed = groupPickerEntries(*options.copyPickerFilter);
        if (!listed)
            save.groupFailed = listed.failure();
        else if (listed->size() == 1)
            if (const Result<> assigned = assignGroup(member, listed->first().key); !assigned)
                save.groupFailed = assigned.failure();
    }
    std::optional<Row> grade;
    const Result<std::optional<Row>> found =
        defaultGrade(member.integer(fields::personaldetails::Clubnumber),
                     member.text(fields::personaldetails::AgeStatus));
    if (found)
        grade = *found;
    else
        save.gradeFailed = found.failure();
    setCurrentGrade(member, grade, member.date(fields::personaldetails::Joindate));
    member.set(fields::personaldetails::PhotoTag, options.cardTag);
    // With bad fields, saved keeps its initial DataError, although the row already carries the
    // grade and card tag.
    if (save.invalid.isEmpty())
        save.saved = insertMember(member, options.licence);
    return save;
}

} // namespace tolvane::members
