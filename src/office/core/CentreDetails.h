#pragma once

#include "platform/core/CurrentRow.h"
#include "storage/core/Row.h"
#include "storage/core/Select.h"

#include <QString>

namespace tolvane::office {

// The centre's own details: the row of clubnames that the installation seeds. The member office
// edits it and never adds or deletes one.

// The rows of clubnames as the centre details editor lists them.
Select centreDetailsOrder();

// How many of the centre's entries are invalid: the centre's name is the one required field,
// and the instructors' minimum payment, when there is one, must be an amount (the cashbox reads
// it as money and pays no minimum it cannot read).
int invalidCentreDetails(const Row &centre);

// A post code as the centre details keep it: in capitals.
QString postCodeText(const QString &typed);

// Writes the centre's row as edited in the editor's bound boxes; its key.
Result<qint32> postCentreDetails(CurrentRow &centre);

// Adds the centre's details row with this name when clubnames holds no row, as an installation
// does once; false when a row was already there.
Result<bool> seedCentreDetails(const QString &centreName);

} // namespace tolvane::office
