#pragma once

#include "platform/core/ReportDefinition.h"

#include <QRectF>
#include <QString>

namespace tolvane::reports {

inline constexpr Qt::Alignment alignRight = Qt::AlignRight | Qt::AlignVCenter;
inline constexpr Qt::Alignment alignCentre = Qt::AlignCenter;

// "Page:" and the page's number.
void addPageNumber(report::Band &band, const QRectF &rect, Qt::Alignment alignment = alignRight);

// The moment the form is printed, as the forms show it under their heading.
QString printedAt();

} // namespace tolvane::reports
