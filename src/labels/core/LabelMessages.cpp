/*
 * Supplies each program's wording for label printing problems. The cashbox set is the base, and
 * the other two copy it and replace some texts, so a change to a cashbox text also reaches every
 * set that does not override it. forOutcome then turns the result of printLabel into one of these
 * texts.
 */
#include "labels/core/LabelMessages.h"

namespace tolvane::labels {

LabelMessages LabelMessages::cashbox()
{
    // The texts are matched by position to the members of LabelMessages, so both orders must
    // change together.
    return {QStringLiteral("Unable to locate PREPAID label file. [CB:L00892]"),
            QStringLiteral("Unable to locate STOCK label file. [CB:L00928]"),
            QStringLiteral("Unable to create Dymo Label ActiveX objects. [CB:L1083]"),
            QStringLiteral("Unable to open Label file. [CB:L8461]"),
            QStringLiteral("Unable to set label details. [CB:L8451]"),
            QStringLiteral("Unable to print or print error. [CB:L8220]")};
}

LabelMessages LabelMessages::memberOffice()
{
    LabelMessages texts = cashbox();
    texts.openFailed = QStringLiteral("Unable to open label file. [TL:L11539]");
    texts.fieldsFailed = QStringLiteral("Unable to set label details. [TL:L8224]");
    texts.printFailed = QStringLiteral("Unable to print label or print error. [TL:L11531]");
    return texts;
}

LabelMessages LabelMessages::utilities()
{
    LabelMessages texts = cashbox();
    texts.prepaidFileMissing = QStringLiteral("Unable to locate PREPAID label file. [UTIL:L444]");
    texts.stockFileMissing = QStringLiteral("Unable to locate STOCK label file. [UTIL:L450]");
    texts.creationFailed = QStringLiteral("Unable to create Dymo Label ActiveX objects. [UTIL:L460]");
    return texts;
}

QString LabelMessages::forOutcome(LabelOutcome outcome) const
{
    switch (outcome) {
    case LabelOutcome::Printed:
        return {};
    case LabelOutcome::OpenFailed:
        return openFailed;
    case LabelOutcome::FieldFailed:
        return fieldsFailed;
    case LabelOutcome::PrintFailed:
        return printFailed;
    }
    // Reached only by a value outside the enumeration; the switch has no default, so compilers can
    // warn when a new outcome is not handled.
    return {};
}

} // namespace tolvane::labels
