#include "scheduler/ui/SchedPrintJobs.h"

#include "platform/core/Formats.h"
#include "platform/ui/Printers.h"
#include "platform/ui/ReportPainter.h"

#include <QBuffer>
#include <QProcessEnvironment>

namespace tolvane::scheduler {

namespace {

constexpr double pageWidth = 297;
constexpr double pageHeight = 210;
constexpr double margin = 10;

report::PlacedItem text(const QRectF &rect, const QString &value, Qt::Alignment alignment,
                        bool bold = false)
{
    report::PlacedItem item;
    item.kind = report::ItemKind::Text;
    item.rect = rect;
    item.text = value;
    item.font = bold ? report::FontSpec::arial(12).boldened() : report::FontSpec::arial(9);
    item.alignment = alignment | Qt::AlignVCenter;
    return item;
}

QString jobTitle(const SchedPrintRequest &request)
{
    switch (request.form) {
    case SchedPrintForm::Day:
        return formatDate(request.startDate);
    case SchedPrintForm::Week:
        return QStringLiteral("Week of ") + formatDate(request.startDate);
    case SchedPrintForm::Month:
        return monthName(request.startDate.month()) + u' ' +
               QString::number(request.startDate.year());
    }
    return {};
}

} // namespace

report::ReportPages schedulePrintPages(const SchedPrintRequest &request, const QImage &view,
                                       const QString &userName, const QDate &today)
{
    report::ReportPages pages;
    pages.name = printFormName(request.form);
    pages.reportTitle = QStringLiteral("Tolvane Scheduler");
    pages.pageSizeMm = {pageWidth, pageHeight};
    report::ReportPage page;
    const double width = pageWidth - 2 * margin;
    page.items.append(text({margin, margin, width / 2, 7}, QStringLiteral("Tolvane Scheduler"),
                           Qt::AlignLeft, true));
    page.items.append(
        text({margin + width / 2, margin, width / 2, 7}, jobTitle(request), Qt::AlignRight, true));

    // The view keeps its proportions inside the space between the heading and the foot.
    const QRectF area(margin, margin + 10, width, pageHeight - 2 * margin - 20);
    if (!view.isNull()) {
        QSizeF size = QSizeF(view.size()).scaled(area.size(), Qt::KeepAspectRatio);
        report::PlacedItem picture;
        picture.kind = report::ItemKind::Picture;
        picture.rect = QRectF(area.topLeft(), size);
        QBuffer buffer(&picture.picture);
        buffer.open(QIODevice::WriteOnly);
        view.save(&buffer, "PNG");
        page.items.append(picture);
    }
    const double foot = pageHeight - margin - 6;
    page.items.append(text({margin, foot, width / 3, 6}, userName, Qt::AlignLeft));
    page.items.append(
        text({margin + width / 3, foot, width / 3, 6}, QStringLiteral("Page 1"), Qt::AlignHCenter));
    page.items.append(
        text({margin + 2 * width / 3, foot, width / 3, 6}, formatDate(today), Qt::AlignRight));
    pages.pages.append(page);
    return pages;
}

Result<> printSchedulePages(const report::ReportPages &pages)
{
    const report::PrintResult printed = report::printPages(pages, installedPrinters().value(0));
    if (!printed.ok)
        return Failure::message(QStringLiteral("Unable to print due to an error [SCH:L0452]"));
    return {};
}

QString currentUserName()
{
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    return environment.value(QStringLiteral("USER"), environment.value(QStringLiteral("LOGNAME")));
}

} // namespace tolvane::scheduler
