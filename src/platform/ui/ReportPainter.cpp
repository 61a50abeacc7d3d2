#include "platform/ui/ReportPainter.h"

#include "platform/core/Code39.h"
#include "platform/core/NumberedFiles.h"

#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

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

// A straight rule of a page: across (`vertical` false) or down, at `at` from `from` to `to`, in
// millimetres.
struct Rule
{
    bool vertical = false;
    double at = 0;
    double from = 0;
    double to = 0;
    double penWidth = 0;
};

// The page's rules with the touching pieces of one line joined into one: the columns of a
// listing are ruled a line at a time, and a stroke for each column of a page prints far faster
// than one for each line of each column. A slanting rule stays as it is.
std::vector<Rule> joinedRules(const ReportPage &page, QList<std::pair<QLineF, double>> &slanting)
{
    constexpr double near = 1e-6;
    std::vector<Rule> rules;
    for (const PlacedItem &item : page.items) {
        if (item.kind != ItemKind::Rule)
            continue;
        const QPointF a = item.rect.topLeft();
        const QPointF b = item.rect.bottomRight();
        if (std::abs(a.x() - b.x()) < near)
            rules.push_back(
                {true, a.x(), std::min(a.y(), b.y()), std::max(a.y(), b.y()), item.penWidth});
        else if (std::abs(a.y() - b.y()) < near)
            rules.push_back(
                {false, a.y(), std::min(a.x(), b.x()), std::max(a.x(), b.x()), item.penWidth});
        else
            slanting.append({QLineF(a, b), item.penWidth});
    }
    std::sort(rules.begin(), rules.end(), [](const Rule &l, const Rule &r) {
        return std::tie(l.vertical, l.at, l.penWidth, l.from) <
               std::tie(r.vertical, r.at, r.penWidth, r.from);
    });
    std::vector<Rule> joined;
    for (const Rule &rule : rules) {
        if (!joined.empty()) {
            Rule &last = joined.back();
            if (last.vertical == rule.vertical && std::abs(last.at - rule.at) < near &&
                last.penWidth == rule.penWidth && rule.from <= last.to + near) {
                last.to = std::max(last.to, rule.to);
                continue;
            }
        }
        joined.push_back(rule);
    }
    return joined;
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

// Stops at the first page that cannot be read, with its failure.
Result<Completion> paintAll(QPagedPaintDevice &device, QPainter &painter, const PageSequence &pages,
                            const PageProgress &progress)
{
    PagePainter pagePainter(painter, device.logicalDpiX() / 25.4);
    const int count = pages.count;
    for (int index = 0; index < count; ++index) {
        const Result<ReportPage> page = pages.page(index);
        if (!page)
            return page.failure();
        if (index > 0)
            device.newPage();
        pagePainter.paint(*page);
        if (progress && !progress(index + 1, count))
            return Completion::Cancelled;
    }
    return Completion::Complete;
}

} // namespace

// A few fonts serve a whole report, so a short list searched from the one used last finds
// each at once.
class PagePainter::Fonts
{
public:
    struct Font
    {
        FontSpec spec;
        QFont font;
        QFontMetricsF metrics;
    };

    Fonts(const QPainter &painter, double pixelsPerMm)
        : m_painter(painter), m_pixelsPerMm(pixelsPerMm)
    {
    }

    const Font &font(const FontSpec &wanted)
    {
        if (m_last < m_fonts.size() && m_fonts[m_last]->spec == wanted)
            return *m_fonts[m_last];
        for (m_last = 0; m_last < m_fonts.size(); ++m_last) {
            if (m_fonts[m_last]->spec == wanted)
                return *m_fonts[m_last];
        }
        const QFont made = painterFont(wanted, m_painter, m_pixelsPerMm);
        // Measured at the device's resolution, as the painter sets the text.
        const QFontMetricsF metrics(made, m_painter.device());
        m_fonts.push_back(std::make_unique<Font>(Font{wanted, made, metrics}));
        return *m_fonts.back();
    }

private:
    const QPainter &m_painter;
    double m_pixelsPerMm;
    std::vector<std::unique_ptr<Font>> m_fonts;
    std::size_t m_last = 0;
};

PagePainter::PagePainter(QPainter &painter, double pixelsPerMm)
    : m_painter(painter), m_pixelsPerMm(pixelsPerMm),
      m_fonts(std::make_unique<Fonts>(painter, pixelsPerMm))
{
}

PagePainter::~PagePainter() = default;

void PagePainter::setPen(double widthMm)
{
    if (widthMm == m_penWidth)
        return;
    m_penWidth = widthMm;
    QPen pen(Qt::black);
    pen.setWidthF(std::max(1.0, widthMm * m_pixelsPerMm));
    pen.setCapStyle(Qt::FlatCap);
    m_painter.setPen(pen);
}

// Texts of several lines are set line by line at the pitch the layout counted with; an empty
// line draws nothing.
void PagePainter::paintText(const PlacedItem &item)
{
    if (item.text.isEmpty())
        return;
    const Fonts::Font &font = m_fonts->font(item.font);
    if (m_font != &font.font) {
        m_font = &font.font;
        m_painter.setFont(font.font);
    }
    const QRectF rect = scaled(item.rect, m_pixelsPerMm);
    const bool oneLine = !item.text.contains(u'\n') && !item.text.contains(u'\r');
    const QStringList lines =
        oneLine ? QStringList{item.text} : QString(item.text).remove(u'\r').split(u'\n');
    const double pitch = item.font.lineHeightMm() * m_pixelsPerMm;
    const double block = pitch * double(lines.size());
    double top = rect.top();
    if (item.alignment & Qt::AlignVCenter)
        top = rect.top() + (rect.height() - block) / 2;
    else if (item.alignment & Qt::AlignBottom)
        top = rect.bottom() - block;
    // Each line is drawn from its baseline, centred on its pitch: a line of a report never
    // wraps, and drawing at a point spares the text layout a rectangle asks for.
    const QFontMetricsF &metrics = font.metrics;
    const double baseline = (pitch - metrics.ascent() - metrics.descent()) / 2 + metrics.ascent();
    const Qt::Alignment horizontal = item.alignment & Qt::AlignHorizontal_Mask;
    for (const QString &line : lines) {
        if (!line.isEmpty()) {
            double left = rect.left();
            if (horizontal & (Qt::AlignRight | Qt::AlignHCenter)) {
                const double spare = rect.width() - metrics.horizontalAdvance(line);
                left += horizontal & Qt::AlignRight ? spare : spare / 2;
            }
            m_painter.drawText(QPointF(left, top + baseline), line);
        }
        top += pitch;
    }
}

void PagePainter::paint(const ReportPage &page)
{
    m_painter.save();
    m_penWidth = -1;
    m_font = nullptr;
    m_painter.setBrush(Qt::NoBrush);
    for (const PlacedItem &item : page.items) {
        setPen(item.penWidth);
        switch (item.kind) {
        case ItemKind::Text:
            paintText(item);
            if (item.frame)
                paintEdges(m_painter, scaled(item.rect, m_pixelsPerMm), item.frame);
            break;
        case ItemKind::Rule:
            break; // drawn below, joined

        case ItemKind::Frame:
            m_painter.drawRect(scaled(item.rect, m_pixelsPerMm));
            break;
        case ItemKind::Picture:
            paintPicture(m_painter, item, m_pixelsPerMm);
            if (item.frame)
                paintEdges(m_painter, scaled(item.rect, m_pixelsPerMm), item.frame);
            break;
        case ItemKind::Barcode:
            paintBarcode(m_painter, item, m_pixelsPerMm);
            break;
        }
    }
    QList<std::pair<QLineF, double>> slanting;
    const double scale = m_pixelsPerMm;
    for (const Rule &rule : joinedRules(page, slanting)) {
        setPen(rule.penWidth);
        const QLineF line = rule.vertical ? QLineF(rule.at, rule.from, rule.at, rule.to)
                                          : QLineF(rule.from, rule.at, rule.to, rule.at);
        m_painter.drawLine(QLineF(line.p1() * scale, line.p2() * scale));
    }
    for (const auto &[line, penWidth] : slanting) {
        setPen(penWidth);
        m_painter.drawLine(QLineF(line.p1() * scale, line.p2() * scale));
    }
    m_painter.restore();
}

void paintPage(QPainter &painter, const ReportPage &page, double pixelsPerMm)
{
    PagePainter(painter, pixelsPerMm).paint(page);
}

Result<Completion> writePdf(const ReportPages &pages, const QString &path,
                            const PageProgress &progress)
{
    return writePdf(PageSequence::of(pages), path, progress);
}

Result<Completion> writePdf(const PageSequence &pages, const QString &path,
                            const PageProgress &progress)
{
    const Failure unwritten = Failure::message(QStringLiteral("Unable to write %1.").arg(path));
    // Until it is committed the file is a temporary one beside `path`, removed when `file`
    // goes without a commit.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return unwritten;
    QPdfWriter writer(&file);
    writer.setResolution(1200);
    writer.setTitle(pages.model.reportTitle);
    writer.setCreator(QStringLiteral("Tolvane"));
    writer.setPageLayout(pageLayout(pages.model.pageSizeMm));
    QPainter painter;
    if (!painter.begin(&writer))
        return unwritten;
    const Result<Completion> completion = paintAll(writer, painter, pages, progress);
    if (!painter.end())
        return unwritten;
    // A page that could not be read leaves no file: an older one of the name stays.
    if (!completion || *completion == Completion::Cancelled)
        return completion;
    if (!file.commit())
        return unwritten;
    return completion;
}

Result<Printout> printPages(const ReportPages &pages, const QString &printerName,
                            const PageProgress &progress)
{
    return printPages(PageSequence::of(pages), printerName, progress);
}

Result<Printout> printPages(const PageSequence &pages, const QString &printerName,
                            const PageProgress &progress)
{
    const QPrinterInfo queue = QPrinterInfo::printerInfo(printerName);
    if (queue.isNull()) {
        const QString stem = nextNumberedPath(
            QDir::current().absoluteFilePath(QStringLiteral("printouts")), pages.model.name);
        if (stem.isEmpty())
            return Failure::message(QStringLiteral("Unable to create the folder printouts."));
        const QString pdfFile = stem + QStringLiteral(".pdf");
        const Result<Completion> written = writePdf(pages, pdfFile, progress);
        if (!written)
            return written.failure();
        return Printout{*written, *written == Completion::Complete ? pdfFile : QString()};
    }
    QPrinter printer(queue, QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setDocName(pages.model.reportTitle);
    printer.setPageLayout(pageLayout(pages.model.pageSizeMm));
    const Failure unprinted =
        Failure::message(QStringLiteral("Unable to print on %1.").arg(printerName));
    QPainter painter;
    if (!painter.begin(&printer))
        return unprinted;
    const Result<Completion> completion = paintAll(printer, painter, pages, progress);
    if (!completion || *completion == Completion::Cancelled) {
        printer.abort();
        if (!completion)
            return completion.failure();
        return Printout{*completion, QString()};
    }
    if (!painter.end())
        return unprinted;
    return Printout{*completion, QString()};
}

} // namespace tolvane::report
