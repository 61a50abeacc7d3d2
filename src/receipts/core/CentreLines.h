#pragma once

#include "storage/core/Result.h"
#include "storage/core/Row.h"

#include <QString>

namespace tolvane::receipts {

// The centre's details row of clubnames.DB (its first row) as receipts print it.
struct CentreLines
{
    QString name;
    QString addressLine; // Address1, Address2, Address3, County, Postcode joined with ","
    QString vatRegistration;
    QString companyNumber;
};

CentreLines centreLines(const Row &centre);
// The lines of the centre's row; all empty when the centre has no row.
Result<CentreLines> centreLines();

} // namespace tolvane::receipts
