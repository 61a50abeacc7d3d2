#include "storage/core/Select.h"

namespace tolvane {

Select &Select::orderBy(QStringList fields)
{
    m_index.clear();
    m_orderFields = std::move(fields);
    return *this;
}

Select &Select::key(QVariantList values)
{
    m_key = std::move(values);
    return *this;
}

Select &Select::where(QStringView field, const QVariant &value)
{
    return where(field, Compare::Equal, value);
}

Select &Select::where(QStringView field, Compare compare, const QVariant &value)
{
    m_conditions.append({field.toString(), compare, value, false, {}});
    return *this;
}

Select &Select::between(QStringView field, const QVariant &from, const QVariant &to)
{
    m_conditions.append({field.toString(), Compare::GreaterOrEqual, from, true, to});
    return *this;
}

} // namespace tolvane
