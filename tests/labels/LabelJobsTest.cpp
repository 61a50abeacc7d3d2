/*
 * Checks label printing in three stages: the calls a job makes on a recording printer, the PDF
 * that the Qt printer writes when its name is no print queue, and the start check that decides
 * whether labels can be printed. The tests work in a temporary installation folder, where the
 * label files are looked for and the PDFs are written. Outcomes are turned into message texts
 * separately, by the LabelMessages of the program concerned.
 */
#include "labels/core/LabelJobs.h"
#include "labels/core/LabelMessages.h"
#include "labels/core/LabelPrintingStart.h"

#include "platform/ui/QtLabelPrinter.h"
#include "support/PdfTools.h"
#include "support/LabelFiles.h"
#include "support/TempInstallation.h"

#include <QCoreApplication>
#include <QFile>
#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::labels;

namespace {

// The title has blanks around it on purpose: the expected field is "VORN CENTRE", so the job must
// trim it. The last argument, 5, reappears in the expected call "print 5".
LabelJob ticketJob(const test::TempInstallation &installation)
{
    return prepaidTicketLabel(installation.path(), " VORN CENTRE ", "8000000042", 42,
                              Money::fromDouble(6), 5);
}

} // namespace

TEST(LabelJobs, EveryFieldIsTriedAndPrintingWaitsForAllOfThem)
{
    test::TempInstallation installation;
    const QString open = "open " + installation.filePath("prepaid.lwl");
    // In the order the job sets them. The amount is padded on the left to eight characters: three
    // blanks and "£6.00".
    const QStringList fields = {"set labeltitle=VORN CENTRE", "set bctext=8000000042",
                                "set membnum=42", "set moneytotal=   £6.00"};
    struct Case
    {
        const char *name;
        bool failOpen;
        QStringList failFields;
        bool failPrint;
        LabelOutcome outcome;
        QStringList calls;
    };
    // A failed field does not stop the ones after it, so all four calls are logged, but printing
    // is then skipped. A failed open ends the job at once. A failed print is still logged, so its
    // calls equal those of a good run and the outcome alone tells them apart.
    const QList<Case> cases = {
        {"all well",
         false,
         {},
         false,
         LabelOutcome::Printed,
         QStringList{open} + fields + QStringList{"print 5"}},
        {"open fails", true, {}, false, LabelOutcome::OpenFailed, {open}},
        {"a field fails",
         false,
         {"bctext"},
         false,
         LabelOutcome::FieldFailed,
         QStringList{open} + fields},
        {"first and last fail",
         false,
         {"labeltitle", "moneytotal"},
         false,
         LabelOutcome::FieldFailed,
         QStringList{open} + fields},
        {"print fails",
         false,
         {},
         true,
         LabelOutcome::PrintFailed,
         QStringList{open} + fields + QStringList{"print 5"}},
    };
    for (const Case &c : cases) {
        // A new printer for each case, so calls and failures don't carry over.
        RecordingLabelPrinter printer;
        printer.failOpen = c.failOpen;
        printer.failFields = c.failFields;
        printer.failPrint = c.failPrint;
        EXPECT_EQ(printLabel(printer, ticketJob(installation)), c.outcome) << c.name;
        EXPECT_EQ(printer.calls, c.calls) << c.name;
    }
}

TEST(LabelJobs, StockLabelOnAPrinterThatIsNoQueueBecomesAPdfWithItsBarCode)
{
    test::TempInstallation installation;
    // This printer really opens the label file, so the files must be in place before the job is
    // printed.
    test::installLabelFiles(installation);
    // The test depends on the machine having no print queue of this name; otherwise no PDF would
    // be written.
    QtLabelPrinter printer("DYMO LabelWriter");
    const LabelJob job = stockLabel(installation.path(), "  KARATE SUIT 160CM ", "9000000042",
                                    Money::fromDouble(24.5));
    ASSERT_EQ(printLabel(printer, job), LabelOutcome::Printed) << printer.lastError().toStdString();

    EXPECT_TRUE(printer.lastPdfFile().startsWith(installation.filePath("printouts/")));
    // Reads the bar code back from the finished page, which proves that it can be scanned and
    // holds the number unchanged.
    EXPECT_EQ(test::decodeBarcodes(printer.lastPdfFile()), QStringList({"9000000042"}));
    // One label of 89 x 36 mm lying on its side.
    EXPECT_EQ(test::pdfPageSize(printer.lastPdfFile()), QSize(252, 102));
    const QString text = test::pdfText(printer.lastPdfFile());
    EXPECT_TRUE(text.contains("KARATE SUIT 160CM")) << text.toStdString();
    EXPECT_TRUE(text.contains("£24.50")) << text.toStdString();
}

TEST(LabelPrinting, StartsOnlyWithADymoPrinterAndBothFilesInEachProgramsWords)
{
    test::TempInstallation installation;
    const QString cashboxStock = "Unable to locate STOCK label file. [CB:L00928]";
    const QString cashboxPrepaid = "Unable to locate PREPAID label file. [CB:L00892]";
    struct Case
    {
        const char *name;
        QString printer;
        QStringList files;
        LabelMessages texts;
        bool available;
        QStringList messages;
    };
    // Without a printer nothing is reported, although both files are absent. With one, each absent
    // file gets its own message, prepaid before stock, and either is enough to make printing
    // unavailable. The member office uses the cashbox's texts for this check; the utilities have
    // their own.
    const QList<Case> cases = {
        {"no DYMO printer", {}, {}, LabelMessages::cashbox(), false, {}},
        {"both files", "DYMO LabelWriter", {"prepaid.lwl", "stockid.lwl"},
         LabelMessages::cashbox(), true, {}},
        {"none", "DYMO LabelWriter", {}, LabelMessages::memberOffice(), false,
         {cashboxPrepaid, cashboxStock}},
        {"utilities, stock missing", "DYMO LabelWriter", {"prepaid.lwl"},
         LabelMessages::utilities(), false, {"Unable to locate STOCK label file. [UTIL:L450]"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one installation, so the files of the case before must go first;
        // otherwise "none" would find those of "both files".
        for (const char *name : {"prepaid.lwl", "stockid.lwl"})
            QFile::remove(installation.filePath(name));
        for (const QString &file : c.files) {
            QFile made(installation.filePath(file));
            // An empty file is enough, as the start check looks for the file and not at its
            // content.
            ASSERT_TRUE(made.open(QIODevice::WriteOnly));
        }
        const LabelPrintingStart start = startLabelPrinting(c.printer, installation.path(), c.texts);
        EXPECT_EQ(start.available, c.available);
        EXPECT_EQ(start.messages, c.messages);
    }
    // Unlike the start texts, the member office's outcome texts carry its own code and not the
    // cashbox's.
    EXPECT_EQ(LabelMessages::memberOffice().forOutcome(LabelOutcome::FieldFailed),
              "Unable to set label details. [TL:L8224]");
    EXPECT_EQ(LabelMessages::cashbox().forOutcome(LabelOutcome::PrintFailed),
              "Unable to print or print error. [CB:L8220]");
    // Success has an empty text, so there is nothing to show after a good print.
    EXPECT_EQ(LabelMessages::cashbox().forOutcome(LabelOutcome::Printed), QString());
}
