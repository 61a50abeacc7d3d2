/*
 * Takes a class and its instructor from a question to a written minimum payment. The steps run
 * strictly in order: ask, build the form, check that it is allowed, show it as a report, write the
 * payment. Each of the first four can end the run, and nothing is written until all of them have
 * passed.
 */
#include "cashbox/ui/MinimumPayment.h"

#include "cashbox/core/InstructorPay.h"
#include "cashbox/ui/ClassListReport.h"
#include "platform/core/Messages.h"
#include "platform/ui/ShowReport.h"

namespace tolvane::cashbox {

MinimumPaymentResult makeMinimumPayment(QWidget *parent, const Desk &desk,
                                        const DaySession &session)
{
    if (!askYesNo(QStringLiteral("Generate a minimum payment\rform for this class and\r"
                                 "instructor: Are you sure?")))
        return MinimumPaymentResult::Cancelled;
    const Result<MinimumPaymentForm> form = minimumPaymentForm(session);
    if (!form) {
        showFailure(form.failure());
        return MinimumPaymentResult::Refused;
    }
    if (const Result<> allowed = minimumPaymentAllowed(*form); !allowed) {
        // This refusal is asked with Yes and No; either answer stops.
        messages().confirm(allowed.failure().text(), Answer::Yes, {}, allowed.failure().kind());
        return MinimumPaymentResult::Refused;
    }
    if (const Result<> shown = report::showReport(minimumPaymentReport(desk, *form), parent);
        !shown) {
        showFailure(shown.failure().withMessage(
            QStringLiteral("Unable to create minimum payment report. [CB:L9020]")));
        return MinimumPaymentResult::Refused;
    }
    // Written last, so that an answer of No, a refused form or a report that fails to show leaves
    // no payment behind.
    const Result<QString> paid = addMinimumPayment(desk, *form);
    if (!paid)
        showFailure(paid.failure());
    return MinimumPaymentResult::Made;
}

} // namespace tolvane::cashbox
