/*
 * Collects what a query should ask for; nothing here touches a database. Each call stores its
 * argument and returns the same object, so calls can be chained. The overloads taking a Field pass
 * its name on to those taking text, which do the storing. Conditions add up in call order, while a
 * second key or order replaces the one before.
 */
#include "storage/core/Select.h"

namespace tolvane {

Select &Select::orderBy(std::initializer_list<Field> fields)
{
    QStringList names;
    for (const Field &field : fields)
        names << field.name().toString();
    return orderBy(std::move(names));
}

Select &Select::orderBy(QStringList fields)
{
    // An order by fields takes the place of a named index, so the name given at construction is
    // dropped and index() is empty afterwards.
    m_index.clear();
    m_orderFields = std::move(fields);
    return *this;
}

Select &Select::key(QVariantList values)
{
    m_key = std::move(values);
    return *this;
}

Select &Select::where(Field field, const QVariant &value)
{
    return where(field.name(), Compare::Equal, value);
}

Select &Select::where(Field field, Compare compare, const QVariant &value)
{
    return where(field.name(), compare, value);
}

Select &Select::between(Field field, const QVariant &from, const QVariant &to)
{
    return between(field.name(), from, to);
}

Select &Select::where(QStringView field, const QVariant &value)
{
    return where(field, Compare::Equal, value);
}

Select &Select::where(QStringView field, Compare compare, const QVariant &value)
{
    m_conditions.append({field.toString(), compare, value, false, {}, false});
    return *this;
}

Select &Select::whereIgnoringCase(Field field, Compare compare, const QString &text)
{
    return whereIgnoringCase(field.name(), compare, text);
}

Select &Select::whereIgnoringCase(QStringView field, Compare compare, const QString &text)
{
    m_conditions.append({field.toString(), compare, text, false, {}, true});
    return *this;
}

Select &Select::between(QStringView field, const QVariant &from, const QVariant &to)
{
    // With isRange true, value holds the lower end and upTo the upper; the ends are stored as
    // given, without being put in order.
    m_conditions.append({field.toString(), Compare::GreaterOrEqual, from, true, to, false});
    return *this;
}

} // namespace tolvane
