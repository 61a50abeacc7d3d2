#pragma once

#include <QString>

namespace tolvane::cashbox {

// What a desk action leads to: the step the desk shows next and the error to show first (none
// when empty).
struct DeskOutcome
{
    enum class Next
    {
        BookingIn,     // back to the number box
        MemberDetails, // stay with the member being booked
        SameStep,      // stay on the step, with what was typed
    };

    Next next = Next::BookingIn;
    QString message;

    static DeskOutcome done() { return {}; }
    static DeskOutcome refused(Next next, QString message) { return {next, std::move(message)}; }
};

} // namespace tolvane::cashbox
