/*
 * Supplies pieces shared by printed forms: a page number worked out per page through a callback,
 * and the current time as text.
 */
#include "reports/ui/FormParts.h"

#include "platform/core/Clock.h"
#include "platform/core/Formats.h"

namespace tolvane::reports {

void addPageNumber(report::Band &band, const QRectF &rect, Qt::Alignment alignment)
{
    band.pageNumber(
        rect, [](int page, int) { return QStringLiteral("Page: %1").arg(page); }, {}, alignment);
}

QString printedAt()
{
    return formatDateTime(clock::now());
}

} // namespace tolvane::reports
