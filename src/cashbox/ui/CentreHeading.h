#pragma once

#include "cashbox/core/CentreDetails.h"
#include "platform/core/ReportDefinition.h"

#include <QString>

namespace tolvane::cashbox {

// The heading of the session's forms: the centre's name and address, the date line, the
// session's title, and the centre's VAT registration and company number, over a rule.
report::Band centreHeading(const CentreDetails &centre, const QString &dateLine,
                           const QString &sessionTitle, double width);

// The instructor's signature line and "(Instructor)" under it, from `top` down.
void addSignature(report::Band &band, double top);

// "THE FOLLOWING PAYMENT WAS MADE TO THE  INSTRUCTOR ON THE DATE SHOWN ABOVE:"
QString paymentMadeText();

} // namespace tolvane::cashbox
