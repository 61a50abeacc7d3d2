#pragma once

#include "platform/core/ReportPages.h"
#include "storage/core/Result.h"

#include <QString>
#include <functional>
#include <memory>

class QFont;
class QPainter;

namespace tolvane::report {

// Paints the pages of one report on one device. What a page's texts need (the fonts at the
// device's size and their metrics) is made once and kept for the pages after it: a page of
// accounts sets the same two fonts several hundred times, and a report of a thousand pages the
// same few fonts throughout.
class PagePainter
{
public:
    // The painter's origin is at the page's top-left corner, with `pixelsPerMm` device pixels
    // to the millimetre.
    PagePainter(QPainter &painter, double pixelsPerMm);
    ~PagePainter();
    PagePainter(const PagePainter &) = delete;
    PagePainter &operator=(const PagePainter &) = delete;

    void paint(const ReportPage &page);

private:
    class Fonts;

    void paintText(const PlacedItem &item);
    void setPen(double widthMm);

    QPainter &m_painter;
    double m_pixelsPerMm;
    std::unique_ptr<Fonts> m_fonts;
    double m_penWidth = -1;        // the pen set last in this page
    const QFont *m_font = nullptr; // the font set last in this page
};

// Paints one page on its own (the preview's page, a card).
void paintPage(QPainter &painter, const ReportPage &page, double pixelsPerMm);

// Told after each page is drawn, with its number (1 to pages) and the number of pages; answers
// false to stop the run there.
using PageProgress = std::function<bool(int page, int pages)>;

enum class Completion
{
    Complete,
    Cancelled,
};

// Writes every page into a PDF file of the model's page size. The pages go to a temporary file
// beside `path` that takes its name only when the last page is written, so that a cancelled or
// failed run leaves no half file (and a file of that name as it was).
Result<Completion> writePdf(const PageSequence &pages, const QString &path,
                            const PageProgress &progress = {});
Result<Completion> writePdf(const ReportPages &pages, const QString &path,
                            const PageProgress &progress = {});

struct Printout
{
    Completion completion = Completion::Complete;
    QString pdfFile; // the file written when the printer is no print queue
};

// Prints every page on the named print queue; a name that is no print queue of this computer
// writes the pages as a PDF into printouts/ under the installation folder. A cancelled run
// aborts the print job or leaves no file.
Result<Printout> printPages(const PageSequence &pages, const QString &printerName,
                            const PageProgress &progress = {});
Result<Printout> printPages(const ReportPages &pages, const QString &printerName,
                            const PageProgress &progress = {});

} // namespace tolvane::report
