#pragma once

#include "Measure.h"

namespace tolvane::bench {

// Closing a session of 100 desk bookings (90 paid, 5 owed, 5 on prepaid tickets) into one of
// the day's scheduled sessions, without an instructor's pay: `closes` closes by our code and
// as many by the floor, each on a day of its own.
// The bookings of a closed session: 5 of 100 paid with a prepaid ticket and 5 owed, or 85
// prepaid (each takes a transaction code of its own, checked against the whole accounts table)
// and 5 owed.
enum class ClosedMix
{
    Ordinary,
    MostlyPrepaid
};

// The close is one transaction: its time is how long it holds the write lock.
Figure measureClose(const QString &label, int closes, ClosedMix mix = ClosedMix::Ordinary);

} // namespace tolvane::bench
