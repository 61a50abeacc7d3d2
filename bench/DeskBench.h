#pragma once

#include "Measure.h"

namespace tolvane::bench {

// The desk's book-in of a member by number: the look-ups the desk makes for the number (the
// member in training, his extras row, his owed fees, a booking of the day) and "&Register"
// (the booking, its till line, for a pay-later category the owed row), committed. `bookings`
// members are booked by our code and as many others by the floor, on the open centre.
Figure measureBookIn(const QString &label, int bookings);

} // namespace tolvane::bench
