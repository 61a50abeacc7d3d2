#pragma once

#include <QDate>
#include <array>
#include <cstdlib>
#include <memory>
#include <vector>

namespace tolvane::scheduler {

// A sparse array with one value for each calendar day; T{} is the empty value. A day's slot is
// reached directly, after at most one list step for a year other than the base year, so that
// the store answers a day's question without searching. The array does not own the values.
template <typename T> class TSchedDateArray
{
public:
    explicit TSchedDateArray(int baseYear) : m_baseYear(baseYear) {}

    T GetDay(const QDate &date) const
    {
        const Block *block = yearBlock(date.year());
        return block ? (*block)[slot(date)] : T{};
    }

    void SetDay(T value, const QDate &date)
    {
        if (GetDay(date) == value)
            return;
        const bool wasEmpty = GetDay(date) == T{};
        createYearBlock(date.year())[slot(date)] = value;
        if (value != T{}) {
            if (wasEmpty)
                ++m_count;
            if (!m_first.isValid() || date < m_first)
                m_first = date;
            if (!m_last.isValid() || date > m_last)
                m_last = date;
            return;
        }
        --m_count;
        if (m_count == 0) {
            m_first = m_last = QDate();
            return;
        }
        if (date == m_first)
            while (GetDay(m_first) == T{})
                m_first = m_first.addDays(1);
        if (date == m_last)
            while (GetDay(m_last) == T{})
                m_last = m_last.addDays(-1);
    }

    // The first and last days that hold a value; invalid when none does.
    QDate FirstDay() const { return m_first; }
    QDate LastDay() const { return m_last; }
    int Count() const { return m_count; }

private:
    // Day d of month m is slot (m - 1) * 31 + d - 1; slots of days that do not exist stay empty.
    using Block = std::array<T, 12 * 31>;

    static int slot(const QDate &date) { return (date.month() - 1) * 31 + date.day() - 1; }

    const Block *yearBlock(int year) const
    {
        if (year == m_baseYear)
            return m_base.get();
        const auto &list = year < m_baseYear ? m_earlier : m_later;
        const std::size_t index = std::size_t(std::abs(year - m_baseYear) - 1);
        return index < list.size() ? list[index].get() : nullptr;
    }

    Block &createYearBlock(int year)
    {
        std::unique_ptr<Block> *block = &m_base;
        if (year != m_baseYear) {
            auto &list = year < m_baseYear ? m_earlier : m_later;
            const std::size_t index = std::size_t(std::abs(year - m_baseYear) - 1);
            if (list.size() <= index)
                list.resize(index + 1);
            block = &list[index];
        }
        if (!*block)
            *block = std::make_unique<Block>();
        return **block;
    }

    int m_baseYear;
    std::unique_ptr<Block> m_base;
    std::vector<std::unique_ptr<Block>> m_earlier; // base year - 1, - 2, ...
    std::vector<std::unique_ptr<Block>> m_later;   // base year + 1, + 2, ...
    QDate m_first;
    QDate m_last;
    int m_count = 0;
};

} // namespace tolvane::scheduler
