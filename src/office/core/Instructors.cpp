#include "office/core/Instructors.h"

#include "platform/core/Trim.h"
#include "storage/core/Table.h"

namespace tolvane::office {

Select instructorsOrder()
{
    return Select(u"idxClubUnique");
}

int invalidInstructor(const Row &instructor)
{
    return trimText(instructor.text(u"Clubinstructor")).isEmpty() ? 1 : 0;
}

InstructorExpiries expiriesToShow(const Row &instructor, QDate today)
{
    const auto shown = [&](QStringView field) {
        return instructor.isNull(field) ? today : instructor.date(field);
    };
    return {shown(u"PPLexpiry"), shown(u"InsuranceExpiry")};
}

QString deleteInstructorQuestion(const Row &instructor)
{
    return QStringLiteral("Delete ") + instructor.text(u"Clubinstructor") + QStringLiteral(" ?");
}

DbResult deleteInstructor(qint32 key)
{
    return Table(u"instructor").remove(key);
}

} // namespace tolvane::office
