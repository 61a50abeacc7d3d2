#include "storage/core/DataError.h"

namespace tolvane {

QString DataError::check() const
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
