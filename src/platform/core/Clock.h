#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

namespace tolvane::clock {

// The one place where the suite asks for the present moment, so that tests and whole-program
// checks can fix it. Until a moment is fixed, the system clock answers.
QDateTime now();
QDate today();

// Fixes the present moment (local time); it then stands still. An invalid moment gives the
// system clock back.
void setFixed(const QDateTime &moment);

// The moment written as yyyy-MM-ddTHH:mm:ss (local time); nullopt for any other text.
std::optional<QDateTime> parseMoment(const QString &text);

// TOLVANE_NOW=yyyy-MM-ddTHH:mm:ss fixes the moment of a whole-program run. Returns the
// problem when the variable is set but holds no such moment; the clock is then untouched.
std::optional<QString> installFromEnvironment();

// Fixes the moment for the life of the object (tests).
class ScopedFixed
{
public:
    explicit ScopedFixed(const QDateTime &moment) { setFixed(moment); }
    ~ScopedFixed() { setFixed({}); }
    ScopedFixed(const ScopedFixed &) = delete;
    ScopedFixed &operator=(const ScopedFixed &) = delete;
};

} // namespace tolvane::clock
