/*
 * Follows a laid-out report to where it can end up: a PDF file, a printout, the report directory,
 * a painted picture or the preview window. sampleReport serves the tests of looks and places,
 * pagedReport those of page counts, cancelling and paging. Results are examined from outside, by
 * reading sizes, texts and bar codes back from the files or by looking for ink in an image. A test
 * that writes files creates a TempInstallation first and keeps it to the end, as the files it
 * reads back lie inside it.
 */
#include "support/PdfTools.h"
#include "platform/core/Formats.h"
#include "platform/core/ReportLayout.h"
#include "platform/ui/ReportPainter.h"
#include "platform/ui/ReportPreview.h"
#include "platform/ui/ShowReport.h"
#include "support/Pictures.h"
#include "support/TempInstallation.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::report;

namespace {

// One title and one detail line, both with fixed texts, so the record callback has nothing to do;
// the single record makes the detail band appear once. The title takes the page's printable width
// and so fits either orientation.
ReportDefinition sampleReport(Orientation orientation)
{
    ReportDefinition report;
    report.name = QStringLiteral("sample");
    report.reportTitle = QStringLiteral("Sample Listing");
    report.page = PageSetup::a4(orientation);
    report.title = Band(14);
    report.title
        .text({0, 0, report.page.printableWidth(), 10}, QStringLiteral("SAMPLE LISTING"),
              FontSpec::arial(16).boldened().italicised(), Qt::AlignCenter)
        .frame = allEdges;
    report.detail = Band(8);
    report.detail.text({0, 0, 100, 6}, QStringLiteral("Refund"));
    report.detail.text({100, 0, 50, 6}, formatAmount(Money::fromDouble(-1234.5)), {},
                       Qt::AlignRight | Qt::AlignVCenter);
    report.setRecords(1, [](int) {});
    return report;
}

// Two records a page, each a framed box.
ReportDefinition pagedReport(int records)
{
    ReportDefinition report;
    report.name = QStringLiteral("paged");
    report.pageHeader = Band(10);
    report.pageHeader.pageNumber(
        {0, 0, 50, 6}, [](int page, int) { return QStringLiteral("Page: %1").arg(page); });
    report.detail = Band(100);
    report.detail.frame({0, 0, 190, 90});
    report.setRecords(records, [](int) {});
    return report;
}

// A file that cannot be opened gives an empty array, not an error.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Closes a preview that should never have opened, and tells whether one did.
class ModalWatch
{
public:
    // The timer waits for an event loop: a modal window's own loop would run it and so be closed
    // instead of blocking the test. With no such window it runs when the test processes events. It
    // captures this, so the watch has to live until then.
    ModalWatch()
    {
        QTimer::singleShot(0, qApp, [this] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                m_opened = true;
                modal->close();
            }
        });
    }
    bool opened() const { return m_opened; }

private:
    bool m_opened = false;
};

} // namespace

TEST(ReportOutput, PdfIsA4InBothOrientationsAndPrintsBracketedAmounts)
{
    test::TempInstallation installation;
    // The sizes are A4 in points of 1/72 inch, rounded: 210 mm is 595.3 and 297 mm is 841.9.
    const QList<QPair<Orientation, QSize>> cases = {{Orientation::Portrait, QSize(595, 842)},
                                                    {Orientation::Landscape, QSize(842, 595)}};
    for (const auto &[orientation, points] : cases) {
        const QString file = installation.filePath(
            orientation == Orientation::Portrait ? "portrait.pdf" : "landscape.pdf");
        ASSERT_TRUE(writePdf(*layoutReport(sampleReport(orientation)), file));
        EXPECT_EQ(test::pdfPageSize(file), points);
        const QString text = test::pdfText(file);
        EXPECT_TRUE(text.contains("SAMPLE LISTING")) << text.toStdString();
        EXPECT_TRUE(text.contains("(1,234.50)")) << text.toStdString();
    }
}

TEST(ReportOutput, ReportDirectoryTakesThePdfAndPageModelInsteadOfAWindow)
{
    test::TempInstallation installation;
    const QString folder = installation.filePath("reports");
    qputenv("TOLVANE_REPORT_DIR", folder.toUtf8());
    ModalWatch watch;
    const Result<> first = showReport(sampleReport(Orientation::Portrait), nullptr);
    const Result<> second = showReport(sampleReport(Orientation::Landscape), nullptr);
    // Cleared before the first assertion, because a failed ASSERT leaves the test at once and the
    // variable would then divert the reports of later tests.
    qunsetenv("TOLVANE_REPORT_DIR");
    // Gives the watch's timer its chance to run if no window did; without this, opened would stay
    // false whatever happened.
    QApplication::processEvents();

    ASSERT_TRUE(first) << first.failure().text().toStdString();
    ASSERT_TRUE(second) << second.failure().text().toStdString();
    EXPECT_FALSE(watch.opened());
    // The number counts up with each report shown, and a PDF and its text file share it, so two
    // reports of the same name do not overwrite each other.
    EXPECT_EQ(
        QDir(folder).entryList(QDir::Files),
        QStringList({"001-sample.pdf", "001-sample.txt", "002-sample.pdf", "002-sample.txt"}));
    EXPECT_EQ(test::pdfPageSize(folder + "/002-sample.pdf"), QSize(842, 595));
    QFile text(folder + "/001-sample.txt");
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(text.readAll()).split('\n', Qt::SkipEmptyParts);
    // Each line holds the page, the kind of item, its place in millimetres from the page's corner
    // and its text. The detail texts are at y = 10 + 14 = 24, below the top margin and the title
    // band, and the amount is at x = 10 + 100 = 110.
    EXPECT_EQ(lines, QStringList({R"x(1 text x=10.0 y=10.0 w=190.0 h=10.0 "SAMPLE LISTING")x",
                                  R"x(1 text x=10.0 y=24.0 w=100.0 h=6.0 "Refund")x",
                                  R"x(1 text x=110.0 y=24.0 w=50.0 h=6.0 "(1,234.50)")x"}));
}

TEST(ReportOutput, BarCodesOnAPageDecodeToTheirTexts)
{
    test::TempInstallation installation;
    ReportDefinition report;
    report.name = QStringLiteral("barcodes");
    report.title = Band(60);
    report.title.barcode({20, 10, 70.9, 9.3}, [] { return QStringLiteral("900000042"); });
    report.title.barcode({20, 35, 70.9, 10.8}, [] { return QStringLiteral("00000042"); });
    const QString file = installation.filePath("barcodes.pdf");
    ASSERT_TRUE(writePdf(*layoutReport(report), file));
    // The expected list is in the order of the texts, not of the page, where the nine-digit code
    // stands higher.
    EXPECT_EQ(test::decodeBarcodes(file), QStringList({"00000042", "900000042"}));
}

// The painted page holds ink inside every item of its page model and nothing outside them, so
// what a person sees is what the model (which the other tests read) says.
TEST(ReportOutput, APaintedPageShowsItsModelAndNothingElse)
{
    const double pixelsPerMm = 4;
    const ReportPages pages = *layoutReport(sampleReport(Orientation::Portrait));
    ASSERT_FALSE(pages.pages.isEmpty());
    QImage picture(QSize(210 * pixelsPerMm, 297 * pixelsPerMm), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, which could pass for ink.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    paintPage(painter, pages.pages.first(), pixelsPerMm);
    painter.end();

    // The copy is taken once painting has ended. Items are looked for in the untouched picture and
    // wiped only from the copy, so wiping one cannot remove the ink of another that overlaps it.
    QImage blanked = picture;
    QPainter blank(&blanked);
    for (const PlacedItem &item : pages.pages.first().items) {
        const QRectF place(item.rect.topLeft() * pixelsPerMm, item.rect.size() * pixelsPerMm);
        if (!item.text.isEmpty()) {
            EXPECT_TRUE(test::hasInk(picture, place.toAlignedRect()))
                << "not drawn: " << item.text.toStdString();
        }
        // The margin of 2 pixels, half a millimetre, takes in the lines of a frame, which are
        // drawn along the edge and may fall partly outside it.
        blank.fillRect(place.adjusted(-2, -2, 2, 2), Qt::white);
    }
    blank.end();
    EXPECT_FALSE(test::hasInk(blanked, blanked.rect())) << "ink where the model has no item";
}

// A printer sets text at many more dots to the inch than a screen: a right-aligned or centred
// text measured at the screen's resolution would land far to the right of its place.
TEST(ReportOutput, AlignedTextsStayInTheirPlacesAtAPrintersResolution)
{
    const double dotsPerInch = 600;
    const double pixelsPerMm = dotsPerInch / 25.4;
    // The page is put together by hand, so that the painter is tested alone, with places that need
    // no layout to work out.
    ReportPage page;
    for (const auto &[top, alignment] : {std::pair{2.0, Qt::AlignRight | Qt::AlignVCenter},
                                         std::pair{10.0, Qt::AlignHCenter | Qt::AlignVCenter}}) {
        PlacedItem item;
        item.rect = QRectF(10, top, 60, 6);
        item.text = QStringLiteral("(1,234.50)");
        item.alignment = alignment;
        page.items.append(item);
    }
    QImage picture(QSize(80 * pixelsPerMm, 20 * pixelsPerMm), QImage::Format_RGB32);
    // The painter turns point sizes into pixels by the resolution the image reports, so this has
    // to be set before painting begins. 600 / 0.0254 gives 23622 dots a metre.
    picture.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
    picture.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
    picture.fill(Qt::white);
    QPainter painter(&picture);
    paintPage(painter, page, pixelsPerMm);
    painter.end();

    const auto place = [pixelsPerMm](const QRectF &mm) {
        return QRectF(mm.topLeft() * pixelsPerMm, mm.size() * pixelsPerMm).toAlignedRect();
    };
    // The text's place runs from x = 10 to 70 mm. Aligned right, it must leave ink in the last 8
    // mm and none in the first 30; the centred one must have ink around x = 40.
    EXPECT_TRUE(test::hasInk(picture, place({62, 2, 8, 6}))) << "not at the right edge";
    EXPECT_FALSE(test::hasInk(picture, place({10, 2, 30, 6})));
    EXPECT_TRUE(test::hasInk(picture, place({38, 10, 4, 6}))) << "not in the middle";
    QImage blanked = picture;
    QPainter blank(&blanked);
    for (const PlacedItem &item : page.items)
        blank.fillRect(place(item.rect), Qt::white);
    blank.end();
    EXPECT_FALSE(test::hasInk(blanked, blanked.rect())) << "ink outside the texts' places";
}

TEST(ReportOutput, PrintingToANameThatIsNoQueueWritesIntoPrintouts)
{
    test::TempInstallation installation;
    // An unknown printer is not a failure: the pages are written as a PDF, numbered and named
    // after the report.
    const Result<Printout> printed =
        printPages(*layoutReport(sampleReport(Orientation::Portrait)), "No Such Printer");
    ASSERT_TRUE(printed) << printed.failure().text().toStdString();
    EXPECT_EQ(printed->pdfFile, installation.filePath("printouts/001-sample.pdf"));
    EXPECT_EQ(test::pdfPageSize(printed->pdfFile), QSize(595, 842));
}

// A long PDF tells each page as it is drawn and stops where it is told to. A stopped run leaves
// no file (nor a temporary one), and a file already of that name stays as it was.
TEST(ReportOutput, ACancelledPdfLeavesNoFileAndAFinishedOneHasEveryPage)
{
    test::TempInstallation installation;
    const ReportPages pages = *layoutReport(pagedReport(10));
    ASSERT_EQ(pages.pages.size(), 5);
    const QString file = installation.filePath("paged.pdf");
    QList<QPair<int, int>> told;
    const auto stopAfterTwo = [&told](int page, int count) {
        told.append({page, count});
        // Lets page 1 pass and stops at page 2; pages are counted from 1 here.
        return page < 2;
    };

    const Result<Completion> stopped = writePdf(pages, file, stopAfterTwo);
    // Being stopped counts as success, and only the Completion value tells it from a finished run.
    ASSERT_TRUE(stopped) << stopped.failure().text().toStdString();
    EXPECT_EQ(*stopped, Completion::Cancelled);
    EXPECT_EQ(told, (QList<QPair<int, int>>{{1, 5}, {2, 5}}));
    // The pattern also finds a temporary file whose name begins like the target's.
    EXPECT_EQ(QDir(installation.path()).entryList({"paged*"}, QDir::Files), QStringList());

    told.clear();
    const Result<Completion> whole = writePdf(pages, file, [&told](int page, int count) {
        told.append({page, count});
        return true;
    });
    ASSERT_TRUE(whole) << whole.failure().text().toStdString();
    EXPECT_EQ(*whole, Completion::Complete);
    EXPECT_EQ(told.size(), 5);
    // The line break after the 5 keeps a count such as 50 from matching.
    EXPECT_TRUE(test::runTool("pdfinfo", {file}).contains(QRegularExpression("Pages: +5\\n")));

    const QByteArray written = fileBytes(file);
    // Stops at the first page while the finished file exists; its bytes must stay the same and
    // nothing may be left beside it.
    ASSERT_TRUE(writePdf(pages, file, [](int, int) { return false; }));
    EXPECT_EQ(fileBytes(file), written);
    EXPECT_EQ(QDir(installation.path()).entryList({"paged*"}, QDir::Files),
              QStringList({"paged.pdf"}));
}

TEST(ReportOutput, ACancelledPrintoutLeavesNothingInPrintouts)
{
    test::TempInstallation installation;
    const Result<Printout> printed = printPages(*layoutReport(pagedReport(10)), "No Such Printer",
                                                [](int page, int) { return page < 3; });
    ASSERT_TRUE(printed) << printed.failure().text().toStdString();
    EXPECT_EQ(printed->completion, Completion::Cancelled);
    EXPECT_TRUE(printed->pdfFile.isEmpty());
    // The list is empty whether the folder was never made or was made and holds no file.
    EXPECT_EQ(QDir(installation.filePath("printouts")).entryList(QDir::Files), QStringList());
}

TEST(ReportOutput, PreviewPagesThroughTheReport)
{
    ReportPreview preview(*layoutReport(pagedReport(6)), {"PDF"});
    // The label and buttons are found by object name, so renaming one in the preview breaks this
    // test.
    auto *label = preview.findChild<QLabel *>("lblPage");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Page 1 of 3");
    preview.findChild<QPushButton *>("btnNextPage")->click();
    EXPECT_EQ(label->text(), "Page 2 of 3");
    preview.findChild<QPushButton *>("btnLastPage")->click();
    // currentPage counts from 0, so 2 is the page the label would call 3 of 3.
    EXPECT_EQ(preview.currentPage(), 2);
    EXPECT_FALSE(preview.findChild<QPushButton *>("btnNextPage")->isEnabled());
    preview.findChild<QPushButton *>("btnFirstPage")->click();
    EXPECT_EQ(label->text(), "Page 1 of 3");
}
