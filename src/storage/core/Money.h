#pragma once

#include <QMetaType>
#include <QtGlobal>
#include <compare>

namespace tolvane {

// A currency value exact to four decimals, as the tables keep money: sums and shares are
// computed in ten-thousandths so that 24.69 at 50 % is exactly 12.345.
class Money
{
public:
    constexpr Money() = default;

    static constexpr Money fromUnits(qint64 tenThousandths) { return Money(tenThousandths); }
    static Money fromDouble(double value);

    constexpr qint64 units() const { return m_units; }
    double toDouble() const { return double(m_units) / 10000.0; }
    constexpr bool isZero() const { return m_units == 0; }
    constexpr bool isNegative() const { return m_units < 0; }

    // The value times a whole count.
    constexpr Money times(qint64 count) const { return Money(m_units * count); }
    // The value times percent / 100, rounded to four decimals, half away from zero.
    Money percent(qint64 percent) const;

    constexpr Money operator-() const { return Money(-m_units); }
    constexpr Money operator+(Money other) const { return Money(m_units + other.m_units); }
    constexpr Money operator-(Money other) const { return Money(m_units - other.m_units); }
    Money &operator+=(Money other)
    {
        m_units += other.m_units;
        return *this;
    }
    Money &operator-=(Money other)
    {
        m_units -= other.m_units;
        return *this;
    }
    constexpr auto operator<=>(const Money &) const = default;

private:
    constexpr explicit Money(qint64 units) : m_units(units) {}
    qint64 m_units = 0;
};

} // namespace tolvane

Q_DECLARE_METATYPE(tolvane::Money)
