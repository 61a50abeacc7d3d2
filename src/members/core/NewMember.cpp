#include "members/core/NewMember.h"

namespace tolvane::members {

NewMemberSave saveNewMember(Row &member, QDate today, const NewMemberOptions &options)
{
    NewMemberSave save;
    save.invalid = checkMember(member, today);
    if (options.copyPickerFilter) {
        const DbExpected<PickerEntries> listed = groupPickerEntries(*options.copyPickerFilter);
        if (!listed)
            save.groupFailed = listed.error();
        else if (listed->size() == 1)
            if (const DbResult assigned = assignGroup(member, listed->first().key); !assigned)
                save.groupFailed = assigned.error();
    }
    std::optional<Row> grade;
    const DbExpected<std::optional<Row>> found =
        defaultGrade(member.integer(u"Clubnumber"), member.text(u"AgeStatus"));
    if (found)
        grade = *found;
    else
        save.gradeFailed = found.error();
    setCurrentGrade(member, grade, member.date(u"Joindate"));
    member.set(u"PhotoTag", options.cardTag);
    if (save.invalid.isEmpty())
        save.saved = insertMember(member, options.licence);
    return save;
}

} // namespace tolvane::members
