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
Result<std::optional<Row>> findRegisterRow(qint32 member, const QString &year, const QString &month)
{
    // Through the index's own key, so that its text columns compare as the index does and
    // the look-up stays one index search however many months the member has trained.
    return Table(tables::register_)
        .first(Select(indexes::register_::idxRegPersonYrMon).key({member, year, month}));
}

Result<qint32> addRegisterRow(const NewRegisterRow &row)
{
    const Table registers(tables::register_);
    Row added = registers.newRow();
    added.set(fields::register_::RegPersonUnique, row.member);
    added.set(fields::register_::RegSurname, row.surname);
    added.set(fields::register_::RegFirstname, row.firstname);
    added.set(fields::register_::RegYear, row.year);
    added.set(fields::register_::RegMonth, row.month);
    added.set(fields::register_::RegDate, QDate(row.year.toInt(), row.month.toInt(), 1));
    added.set(fields::register_::RegClubnumber, row.group);
    added.set(fields::register_::RegGradeTot, row.gradeTot);
    added.set(registerDayField(row.day), row.dayCode);
    return registers.post(added);
}

} // namespace

RegisterGroup registerGroup(const std::optional<DaySession> &session)
{
    if (!session)
        return {};
    const Result<std::optional<Row>> group =
        Table(tables::groupnames)
            .first(Select().where(fields::groupnames::Clubname, session->caption.trimmed()));
    if (!group || !*group)
        return {};
    const qint32 number = (*group)->key();
    return {QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')), number};
}

Result<> writeRegisterDay(const NewRegisterRow &row,
                          const std::function<Result<>(Row &)> &changeExisting,
                          const RegisterMessages &messages)
{
    const Result<std::optional<Row>> found = findRegisterRow(row.member, row.year, row.month);
    if (!found)
        return Failure::message(messages.find);
    if (!*found) {
        if (!addRegisterRow(row))
            return Failure::message(messages.insert);
        return {};
    }
    Row existing = **found;
    if (!changeExisting(existing))
        return Failure::message(messages.update);
    existing.set(registerDayField(row.day), row.dayCode);
    if (!Table(tables::register_).post(existing))
        return Failure::message(messages.update);
    return {};
}

} // namespace tolvane::cashbox
