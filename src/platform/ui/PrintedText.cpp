/*
 * Measures text on a tiny image instead of a printer. Wrapping and size fitting both try
 * candidates through printedWidthMm, so they agree on what fits.
 */
#include "platform/ui/PrintedText.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>

namespace tolvane::report {

namespace {

// An image of 72 dots an inch measures in points.
const QImage &pointDevice()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_Mono);
        // The image takes whole dots per metre: 72 / 0.0254 = 2834.6 becomes 2835.
        image.setDotsPerMeterX(qRound(72 / 0.0254));
        image.setDotsPerMeterY(qRound(72 / 0.0254));
        return image;
    }();
    return device;
}

QFont printedFont(const FontSpec &wanted)
{
    const bool courier = wanted.family.startsWith(QStringLiteral("Courier"), Qt::CaseInsensitive);
    QFont font(courier ? QStringLiteral("Liberation Mono") : QStringLiteral("Liberation Sans"));
    font.setPointSizeF(wanted.pointSize);
    font.setBold(wanted.bold);
    font.setItalic(wanted.italic);
    return font;
}

} // namespace

double printedWidthMm(const QString &text, const FontSpec &font)
{
    QImage device = pointDevice();
    // The advance is in points, and 72 points are 25.4 mm.
    return QFontMetricsF(printedFont(font), &device).horizontalAdvance(text) * 25.4 / 72.0;
}

QStringList wrapToWidth(const QString &text, const FontSpec &font, double widthMm)
{
    QStringList lines;
    QString line;
    const auto fits = [&](const QString &candidate) {
        return printedWidthMm(candidate, font) <= widthMm;
    };
    // A text that fits is drawn as it stands, blanks and all.
    if (fits(text))
        return {text};
    // From here on a run of blanks shrinks to one, since only the words are joined again.
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
        const QString joined = line.isEmpty() ? word : line + u' ' + word;
        if (fits(joined)) {
            line = joined;
            continue;
        }
        if (!line.isEmpty())
            lines << line;
        line.clear();
        // A word that fits alone passes through uncut and starts the next line. With room for five
        // equally wide letters, "ab cdefghi" gives "ab", "cdefg" and "hi", and "hi" stays open for
        // the word after it. A single character too wide for the place still gets its line.
        for (const QChar character : word) {
            if (!line.isEmpty() && !fits(line + character)) {
                lines << line;
                line.clear();
            }
            line += character;
        }
    }
    // Blanks alone, too wide to fit, hold no word and give one empty line, so the list is never
    // empty.
    if (!line.isEmpty() || lines.isEmpty())
        lines << line;
    return lines;
}

double sizeToFit(const QString &text, const FontSpec &font, double widthMm)
{
    FontSpec sized = font;
    // From 8 points it tries 8, 7.5 and so on to 5.5; 5 is returned unmeasured. A font of 5 points
    // or less keeps its size.
    for (; sized.pointSize > 5; sized.pointSize -= 0.5) {
        if (printedWidthMm(text, sized) <= widthMm)
            break;
    }
    return sized.pointSize;
}

} // namespace tolvane::report
