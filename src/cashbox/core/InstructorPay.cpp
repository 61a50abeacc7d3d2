/*
 * Works out what a session's instructor is paid and writes it to the desk's accounts as a debit.
 * At the close, workOutInstructorPay computes the amount without writing, and addInstructorFee
 * later records that same result. The minimum payment form takes its own path: its data is
 * gathered, the zero check is made, and addMinimumPayment writes the row.
 */
#include "cashbox/core/InstructorPay.h"

#include "cashbox/core/CentreDetails.h"
#include "cashbox/core/DeskAccounts.h"
#include "cashbox/core/DeskTotals.h"
#include "storage/core/Fields.h"

#include <QStringList>

namespace tolvane::cashbox {

namespace {

// Used both by the close, when the minimum wins, and by the minimum payment form, so the two give
// the same accounts text.
QString minimumText(const QString &instructor)
{
    return instructor.isEmpty() ? QStringLiteral("Minimum Payment paid to instructor")
                                : QStringLiteral("Minimum Payment to: ") + instructor;
}

} // namespace

QString InstructorPay::transaction() const
{
    if (minimumPaid)
        return minimumText(instructor);
    return instructor.isEmpty() ? QStringLiteral("Fees paid to instructor")
                                : QStringLiteral("Fees paid to: ") + instructor;
}

QString rateUnreadableMessage()
{
    return QStringLiteral("Error with instructor percentage rate conversion [CB:L5947]");
}

QString rateZeroWarning()
{
    // The empty string makes a blank line after the first sentence once the parts are joined with
    // carriage returns.
    return QStringList({QStringLiteral("Instructor percentage rate cannot be zero!"), QString(),
                        QStringLiteral("Go to ZE Ziravud and amend the percentage"),
                        QStringLiteral("rate for the instructor payments. You will"),
                        QStringLiteral("also need to MANUALLY amend the record in "),
                        QStringLiteral("the accounts database for this instructor"),
                        QStringLiteral("and class to reflect the correct amount paid.")})
        .join(u'\r');
}

Result<InstructorPay> workOutInstructorPay(const Desk &desk, const DaySession &session)
{
    const Result<QList<Row>> bookings = deskBookings(desk);
    if (!bookings)
        return bookings.failure();
    const Result<CentreDetails> centre = centreDetails();
    if (!centre)
        return centre.failure();
    const Result<QString> instructor = sessionInstructor(session.id);
    if (!instructor)
        return instructor.failure();

    // Checked before the percentage is taken, since a share of a total that does not fit would be
    // wrong. A day without bookings sums to 0, so a minimum above 0 is then paid.
    const std::optional<Money> summed = checkedSum(*bookings, fields::cashbook::CbMoneyValue);
    if (!summed)
        return DataError{DataError::Kind::Maximum, tables::cashbook.name().toString(),
                         fields::cashbook::CbMoneyValue.name().toString(),
                         QStringLiteral("The session's takings pass the largest amount.")};
    const Money takings = *summed;
    InstructorPay pay;
    pay.rateUnreadable = !centre->percentPayment.has_value();
    // An unreadable rate becomes 0, so rateUnreadable brings rateZero with it and the whole
    // takings count as the share.
    const qint32 rate = centre->percentPayment.value_or(0);
    pay.rateZero = rate == 0;
    const Money share = pay.rateZero ? takings : takings.percent(rate);
    pay.instructor = *instructor;
    // Strictly more: takings of 200.00 at 40 percent give a share of 80.00, so a minimum of 100.00
    // is paid instead. A minimum of exactly 80.00 leaves minimumPaid false, and the accounts text
    // speaks of fees.
    pay.minimumPaid = centre->minimumPayment > share;
    pay.amount = pay.minimumPaid ? centre->minimumPayment : share;
    return pay;
}

Result<> addInstructorFee(const Desk &desk, const InstructorPay &pay)
{
    // The amount is held as a positive sum and negated here for the debit. The close needs success
    // or failure alone, so the transaction code is dropped.
    return addDeskAccountRow(desk, pay.transaction(), TransType::Debit, -pay.amount).result();
}

Result<MinimumPaymentForm> minimumPaymentForm(const DaySession &session)
{
    const Result<CentreDetails> centre = centreDetails();
    // A failed read of the centre is carried into this result, so one test covers both reads and
    // centre can be dereferenced below.
    const Result<QString> instructor =
        centre ? sessionInstructor(session.id) : Result<QString>(centre.failure());
    if (!instructor)
        return Failure::message(
            QStringLiteral("Unable to create minimum payment report. [CB:L9020]"));
    return MinimumPaymentForm{*centre, session.entry().trimmed(), *instructor,
                              centre->minimumPayment};
}

Result<> minimumPaymentAllowed(const MinimumPaymentForm &form)
{
    // addMinimumPayment does not repeat this test, so the caller has to ask here first.
    if (form.minimum.isZero())
        return Failure::message(QStringLiteral("Instructor minimum payment cannot be zero"));
    return {};
}

Result<QString> addMinimumPayment(const Desk &desk, const MinimumPaymentForm &form)
{
    const Result<QString> code =
        addDeskAccountRow(desk, minimumText(form.instructor), TransType::Debit, -form.minimum);
    if (!code)
        return Failure::message(QStringLiteral("Unable to add minimum payment record. [CB:L9219]"));
    return *code;
}

} // namespace tolvane::cashbox
