#include "receipts/core/CentreLines.h"

#include "storage/core/Table.h"

#include <QStringList>

namespace tolvane::receipts {

CentreLines centreLines(const Row &centre)
{
    namespace club = fields::clubnames;
    QStringList parts;
    // Every part in its place, an empty one too, as the receipts have always shown it.
    for (const Field field :
         {club::Address1, club::Address2, club::Address3, club::County, club::Postcode})
        parts.append(centre.text(field));
    return {centre.text(club::Clubname), parts.join(u','), centre.text(club::VATreg),
            centre.text(club::CompanyReg)};
}

Result<CentreLines> centreLines()
{
    const Result<std::optional<Row>> found = Table(tables::clubnames).first();
    if (!found)
        return found.failure();
    return *found ? centreLines(**found) : CentreLines();
}

} // namespace tolvane::receipts
