#pragma once

#include "Measure.h"

namespace tolvane::bench {

// Closing a session of 100 desk bookings (90 paid, 5 owed, 5 on prepaid tickets) into one of
// the day's scheduled sessions, without an instructor's pay: `closes` closes by our code and
// as many by the floor, each on a day of its own.
Figure measureClose(const QString &label, int closes);

} // namespace tolvane::bench
