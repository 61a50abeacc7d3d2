#include "cashbox/core/Register.h"

#include "storage/core/Table.h"

#include <QDate>

namespace tolvane::cashbox {

namespace {

// The name of the register's cell for a day of the month: "RegDetails_1" to "RegDetails_31".
QString registerDayField(int day)
{
    return QStringLiteral("RegDetails_%1").arg(day);
}

// A member's register row of a month (texts "yyyy" and "mm"); nullopt when he has none.
DbExpected<std::optional<Row>> findRegisterRow(qint32 member, const QString &year,
                                               const QString &month)
{
    return Table(u"register")
        .first(Select()
                   .where(u"RegPersonUnique", member)
                   .where(u"RegYear", year)
                   .where(u"RegMonth", month));
}

DbExpected<qint32> addRegisterRow(const NewRegisterRow &row)
{
    const Table registers(u"register");
    Row added = registers.newRow();
    added.set(u"RegPersonUnique", row.member);
    added.set(u"RegSurname", row.surname);
    added.set(u"RegFirstname", row.firstname);
    added.set(u"RegYear", row.year);
    added.set(u"RegMonth", row.month);
    added.set(u"RegDate", QDate(row.year.toInt(), row.month.toInt(), 1));
    added.set(u"RegClubnumber", row.group);
    added.set(u"RegGradeTot", row.gradeTot);
    added.set(registerDayField(row.day), row.dayCode);
    return registers.post(added);
}

} // namespace

RegisterGroup registerGroup(const std::optional<DaySession> &session)
{
    if (!session)
        return {};
    const DbExpected<std::optional<Row>> group =
        Table(u"groupnames").first(Select().where(u"Clubname", session->caption.trimmed()));
    if (!group || !*group)
        return {};
    const qint32 number = (*group)->key();
    return {QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')), number};
}

DeskResult writeRegisterDay(const NewRegisterRow &row,
                            const std::function<DbResult(Row &)> &changeExisting,
                            const RegisterMessages &messages)
{
    const DbExpected<std::optional<Row>> found = findRegisterRow(row.member, row.year, row.month);
    if (!found)
        return DeskMessage::message(messages.find);
    if (!*found) {
        if (!addRegisterRow(row))
            return DeskMessage::message(messages.insert);
        return {};
    }
    Row existing = **found;
    if (!changeExisting(existing))
        return DeskMessage::message(messages.update);
    existing.set(registerDayField(row.day), row.dayCode);
    if (!Table(u"register").post(existing))
        return DeskMessage::message(messages.update);
    return {};
}

} // namespace tolvane::cashbox
