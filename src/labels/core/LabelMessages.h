#pragma once

#include "labels/core/LabelJobs.h"

#include <QString>

namespace tolvane::labels {

// What one program tells the user about its label printing. The member office shows the
// cashbox's texts about the label files and its own about printing; the utilities end every
// text with their own tags.
struct LabelMessages
{
    QString prepaidFileMissing;
    QString stockFileMissing;
    QString creationFailed;
    QString openFailed;
    QString fieldsFailed;
    QString printFailed;

    static LabelMessages cashbox();
    static LabelMessages memberOffice();
    static LabelMessages utilities();

    // The text for a print that did not succeed; empty for a printed label.
    QString forOutcome(LabelOutcome outcome) const;
};

} // namespace tolvane::labels
