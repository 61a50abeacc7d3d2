#pragma once

#include "storage/core/Failure.h"

#include <optional>
#include <utility>
#include <variant>

namespace tolvane {

// What an operation gives back: its value (nothing for Result<>), or the Failure that says
// why not, with the message the user is shown. Ignoring a result does not compile cleanly: a
// dropped write result is a lost failure.
//
//     Result<qint32> saveBooking(...)
//     {
//         const Result<qint32> posted = bookings.post(row);
//         if (!posted)
//             return posted.failure().withMessage(QStringLiteral("... [CB:L0220]"));
//         return *posted;
//     }
//
//     if (const Result<> saved = save(...); !saved)
//         showFailure(saved.failure());              // platform/core/Messages.h
template <typename T = void> class Result;

template <> class [[nodiscard]] Result<void>
{
public:
    Result() = default;
    Result(Failure failure) : m_failure(std::move(failure)) {}
    Result(DataError error) : m_failure(Failure(std::move(error))) {}

    bool ok() const { return !m_failure; }
    explicit operator bool() const { return ok(); }

    // The failure; only when !ok().
    const Failure &failure() const { return *m_failure; }

    // What the data layer said; only when !ok(). For code not yet reading failure().
    const DataError &error() const { return m_failure->m_detail; }

private:
    std::optional<Failure> m_failure;
};

template <typename T> class [[nodiscard]] Result
{
public:
    Result(T value) : m_state(std::move(value)) {}
    Result(Failure failure) : m_state(std::move(failure)) {}
    Result(DataError error) : m_state(Failure(std::move(error))) {}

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

    // The failure; only when !ok().
    const Failure &failure() const { return std::get<Failure>(m_state); }
    // Success or the failure, without the value.
    Result<> result() const { return ok() ? Result<>() : Result<>(failure()); }

    // What the data layer said; only when !ok(). For code not yet reading failure().
    const DataError &error() const { return failure().m_detail; }

private:
    std::variant<T, Failure> m_state;
};

// The data layer's former names, kept only while folders still use them: remove them (and
// error() above) once every folder uses Result and Failure.
using DbError = DataError;
using DbResult = Result<>;
template <typename T> using DbExpected = Result<T>;

} // namespace tolvane
