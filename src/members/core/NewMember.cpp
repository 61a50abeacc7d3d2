#include "members/core/NewMember.h"

namespace tolvane::members {

NewMemberSave saveNewMember(Row &member, QDate today, const NewMemberOptions &options)
{
    NewMemberSave save;
    save.invalid = checkMember(member, today);
    if (options.isCopy) {
        const DbExpected<std::optional<Row>> only = onlyGroup();
        if (!only)
            save.groupFailed = only.error();
        else if (*only)
            if (const DbResult assigned = assignGroup(member, (*only)->key()); !assigned)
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
