#include "platform/ui/ReportPainter.h"

#include "platform/core/Code39.h"
#include "platform/core/NumberedFiles.h"

#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <cmath>

namespace tolvane::report {

namespace {

QString painterFamily(const QString &family)
{
    if (family.compare(QStringLiteral("Arial"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans");
    if (family.compare(QStringLiteral("Courier"), Qt::CaseInsensitive) == 0 ||
        family.compare(QStringLiteral("Courier New"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Mono");
    return family;
}

// The font at its printed size whatever the device's resolution and the preview's zoom.
QFont painterFont(const FontSpec &wanted, const QPainter &painter, double pixelsPerMm)
{
    QFont font(painterFamily(wanted.family));
    const double devicePointsPerMm = painter.device()->logicalDpiY() / 25.4;
    font.setPointSizeF(wanted.pointSize * pixelsPerMm / devicePointsPerMm);
    font.setBold(wanted.bold);
    font.setItalic(wanted.italic);
    font.setUnderline(wanted.underline);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QPen pen(double widthMm, double pixelsPerMm)
{
    QPen result(Qt::black);
    result.setWidthF(std::max(1.0, widthMm * pixelsPerMm));
    result.setCapStyle(Qt::FlatCap);
    return result;
}

QRectF scaled(const QRectF &rect, double pixelsPerMm)
{
    return QRectF(rect.x() * pixelsPerMm, rect.y() * pixelsPerMm, rect.width() * pixelsPerMm,
                  rect.height() * pixelsPerMm);
}

void paintEdges(QPainter &painter, const QRectF &rect, Qt::Edges edges)
{
    if (edges.testFlag(Qt::TopEdge))
        painter.drawLine(rect.topLeft(), rect.topRight());
    if (edges.testFlag(Qt::BottomEdge))
        painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    if (edges.testFlag(Qt::LeftEdge))
        painter.drawLine(rect.topLeft(), rect.bottomLeft());
    if (edges.testFlag(Qt::RightEdge))
        painter.drawLine(rect.topRight(), rect.bottomRight());
}

// The fonts of one page, each made once: a page of a listing sets a few fonts over a hundred
// times, and a new QFont each time makes the painter resolve it again.
class PageFonts
{
public:
    PageFonts(const QPainter &painter, double pixelsPerMm)
        : m_painter(painter), m_pixelsPerMm(pixelsPerMm)
    {
    }

    const QFont &font(const FontSpec &wanted)
    {
        const QString key = wanted.family + u'/' + QString::number(wanted.pointSize) + u'/' +
                            QLatin1Char(wanted.bold ? 'b' : '-') +
                            QLatin1Char(wanted.italic ? 'i' : '-') +
                            QLatin1Char(wanted.underline ? 'u' : '-');
        auto found = m_fonts.find(key);
        if (found == m_fonts.end())
            found = m_fonts.insert(key, painterFont(wanted, m_painter, m_pixelsPerMm));
        return *found;
    }

private:
    const QPainter &m_painter;
    double m_pixelsPerMm;
    QHash<QString, QFont> m_fonts;
};

// Texts of several lines are set line by line at the pitch the layout counted with; an empty
// line draws nothing.
void paintText(QPainter &painter, const PlacedItem &item, double pixelsPerMm, PageFonts &fonts)
{
    if (item.text.isEmpty())
        return;
    const QRectF rect = scaled(item.rect, pixelsPerMm);
    painter.setFont(fonts.font(item.font));
    const QStringList lines = QString(item.text).remove(u'\r').split(u'\n');
    const double pitch = item.font.lineHeightMm() * pixelsPerMm;
    const double block = pitch * double(lines.size());
    double top = rect.top();
    if (item.alignment & Qt::AlignVCenter)
        top = rect.top() + (rect.height() - block) / 2;
    else if (item.alignment & Qt::AlignBottom)
        top = rect.bottom() - block;
    // Each line is drawn from its baseline, centred on its pitch: a line of a report never
    // wraps, and drawing at a point spares the text layout a rectangle asks for.
    const QFontMetricsF metrics(painter.font());
    const double baseline = (pitch - metrics.ascent() - metrics.descent()) / 2 + metrics.ascent();
    const Qt::Alignment horizontal = item.alignment & Qt::AlignHorizontal_Mask;
    for (const QString &line : lines) {
        if (!line.isEmpty()) {
            double left = rect.left();
            if (horizontal & (Qt::AlignRight | Qt::AlignHCenter)) {
                const double spare = rect.width() - metrics.horizontalAdvance(line);
                left += horizontal & Qt::AlignRight ? spare : spare / 2;
            }
            painter.drawText(QPointF(left, top + baseline), line);
        }
        top += pitch;
    }
}

void paintPicture(QPainter &painter, const PlacedItem &item, double pixelsPerMm)
{
    const QRectF rect = scaled(item.rect, pixelsPerMm);
    const QImage image = QImage::fromData(item.picture);
    if (image.isNull())
        return;
    QSizeF size = image.size();
    size.scale(rect.size(), Qt::KeepAspectRatio);
    const QRectF target(rect.center() - QPointF(size.width() / 2, size.height() / 2), size);
    painter.drawImage(target, image);
}

void paintBarcode(QPainter &painter, const PlacedItem &item, double pixelsPerMm)
{
    const QRectF rect = scaled(item.rect, pixelsPerMm);
    // A text the symbol cannot carry draws no bars: painting has no one to tell, and the
    // page model keeps the text for the checks that read it.
    const Result<QList<Bar>> bars = code39Bars(item.text);
    if (!bars)
        return;
    for (const Bar &bar : *bars)
        painter.fillRect(QRectF(rect.left() + bar.start * rect.width(), rect.top(),
                                bar.width * rect.width(), rect.height()),
                         Qt::black);
}

QPageLayout pageLayout(const QSizeF &sizeMm)
{
    const QSizeF a4(210, 297);
    const auto near = [](const QSizeF &a, const QSizeF &b) {
        return std::abs(a.width() - b.width()) < 0.5 && std::abs(a.height() - b.height()) < 0.5;
    };
    if (near(sizeMm, a4))
        return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
    if (near(sizeMm, a4.transposed()))
        return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF());
    // A label lying on its side is a page of the label's size turned to landscape.
    const bool landscape = sizeMm.width() > sizeMm.height();
    const QSizeF upright = landscape ? sizeMm.transposed() : sizeMm;
    return QPageLayout(QPageSize(upright, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

void paintAll(QPagedPaintDevice &device, QPainter &painter, const ReportPages &pages)
{
    const double pixelsPerMm = device.logicalDpiX() / 25.4;
    for (qsizetype index = 0; index < pages.pages.size(); ++index) {
        if (index > 0)
            device.newPage();
        paintPage(painter, pages.pages[index], pixelsPerMm);
    }
}

} // namespace

void paintPage(QPainter &painter, const ReportPage &page, double pixelsPerMm)
{
    painter.save();
    PageFonts fonts(painter, pixelsPerMm);
    for (const PlacedItem &item : page.items) {
        painter.setPen(pen(item.penWidth, pixelsPerMm));
        painter.setBrush(Qt::NoBrush);
        switch (item.kind) {
        case ItemKind::Text:
            paintText(painter, item, pixelsPerMm, fonts);
            painter.setPen(pen(item.penWidth, pixelsPerMm));
            paintEdges(painter, scaled(item.rect, pixelsPerMm), item.frame);
            break;
        case ItemKind::Rule: {
            const QRectF line = scaled(item.rect, pixelsPerMm);
            painter.drawLine(line.topLeft(), line.bottomRight());
            break;
        }
        case ItemKind::Frame:
            painter.drawRect(scaled(item.rect, pixelsPerMm));
            break;
        case ItemKind::Picture:
            paintPicture(painter, item, pixelsPerMm);
            paintEdges(painter, scaled(item.rect, pixelsPerMm), item.frame);
            break;
        case ItemKind::Barcode:
            paintBarcode(painter, item, pixelsPerMm);
            break;
        }
    }
    painter.restore();
}

bool writePdf(const ReportPages &pages, const QString &path, QString *error)
{
    QPdfWriter writer(path);
    writer.setResolution(1200);
    writer.setTitle(pages.reportTitle);
    writer.setCreator(QStringLiteral("Tolvane"));
    writer.setPageLayout(pageLayout(pages.pageSizeMm));
    QPainter painter;
    if (!painter.begin(&writer)) {
        if (error)
            *error = QStringLiteral("Unable to write %1.").arg(path);
        return false;
    }
    paintAll(writer, painter, pages);
    return painter.end();
}

PrintResult printPages(const ReportPages &pages, const QString &printerName)
{
    PrintResult result;
    const QPrinterInfo queue = QPrinterInfo::printerInfo(printerName);
    if (queue.isNull()) {
        const QString stem = nextNumberedPath(
            QDir::current().absoluteFilePath(QStringLiteral("printouts")), pages.name);
        if (stem.isEmpty()) {
            result.error = QStringLiteral("Unable to create the folder printouts.");
            return result;
        }
        result.pdfFile = stem + QStringLiteral(".pdf");
        result.ok = writePdf(pages, result.pdfFile, &result.error);
        return result;
    }
    QPrinter printer(queue, QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setDocName(pages.reportTitle);
    printer.setPageLayout(pageLayout(pages.pageSizeMm));
    QPainter painter;
    if (!painter.begin(&printer)) {
        result.error = QStringLiteral("Unable to print on %1.").arg(printerName);
        return result;
    }
    paintAll(printer, painter, pages);
    result.ok = painter.end();
    return result;
}

} // namespace tolvane::report
