#pragma once

#include <QString>
#include <utility>
#include <variant>

namespace tolvane {

// Why a read or a write of the data layer failed. A refused validity check names the field, so
// that a window can show its own message and mark the control.
struct DbError
{
    enum class Kind
    {
        Required,     // a required field is empty
        Minimum,      // a value below the field's minimum
        Maximum,      // a value above the field's maximum
        UnknownTable, // no table of that name
        UnknownField, // the table has no field of that name
        UnknownIndex, // the table has no index of that name
        NotFound,     // the row to change is no longer there
        Database,     // the database refused the statement (text holds its words)
    };

    Kind kind = Kind::Database;
    QString table; // the table's name without extension
    QString field; // the refused or unknown field, the unknown index; empty otherwise
    QString text;  // the database's error text, or what was refused in plain words

    // "required", "minimum" or "maximum" for a refused validity check, otherwise empty.
    QString check() const;
};

// Success, or the error of a failed call.
class DbResult
{
public:
    DbResult() = default;
    DbResult(DbError error) : m_error(std::move(error)), m_failed(true) {}

    bool ok() const { return !m_failed; }
    explicit operator bool() const { return ok(); }
    const DbError &error() const { return m_error; }

private:
    DbError m_error;
    bool m_failed = false;
};

// A value, or the error of the call that should have produced it.
template <typename T> class DbExpected
{
public:
    DbExpected(T value) : m_state(std::move(value)) {}
    DbExpected(DbError error) : m_state(std::move(error)) {}

    bool ok() const { return std::holds_alternative<T>(m_state); }
    explicit operator bool() const { return ok(); }

    // The value; only when ok().
    const T &value() const & { return std::get<T>(m_state); }
    T &value() & { return std::get<T>(m_state); }
    T &&value() && { return std::get<T>(std::move(m_state)); }
    const T &operator*() const & { return value(); }
    T &operator*() & { return value(); }
    const T *operator->() const { return &value(); }
    T *operator->() { return &value(); }

    // The error; only when !ok().
    const DbError &error() const { return std::get<DbError>(m_state); }
    // Success or the error, without the value.
    DbResult result() const { return ok() ? DbResult() : DbResult(error()); }

private:
    std::variant<T, DbError> m_state;
};

} // namespace tolvane
