/*
 * Turns the kind of a refused validity check into its word; the other kinds give an empty text.
 */
#include "storage/core/DbResult.h"

namespace tolvane {

QString DbError::check() const
{
    switch (kind) {
    case Kind::Required:
        return QStringLiteral("required");
    case Kind::Minimum:
        return QStringLiteral("minimum");
    case Kind::Maximum:
        return QStringLiteral("maximum");
    default:
        return {};
    }
}

} // namespace tolvane
