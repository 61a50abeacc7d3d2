#include "platform/core/LabelPrinter.h"

#include "support/PdfTools.h"
#include "platform/core/LabelTemplate.h"
#include "platform/ui/QtLabelPrinter.h"
#include "support/TempInstallation.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace tolvane;

namespace {

// The label files as the build places them beside the programs.
void installLabelFiles(const test::TempInstallation &installation)
{
    const QString built = QCoreApplication::applicationDirPath();
    for (const char *name : {"prepaid.lwl", "stockid.lwl"})
        ASSERT_TRUE(QFile::copy(built + "/" + name, installation.filePath(name))) << name;
}

LabelJob ticketJob(const test::TempInstallation &installation)
{
    return prepaidTicketLabel(installation.path(), " VORN CENTRE ", "8000000042", 42,
                              Money::fromDouble(6), 5);
}

} // namespace

TEST(LabelPrinter, EveryFieldIsTriedAndPrintingWaitsForAllOfThem)
{
    test::TempInstallation installation;
    const QString open = "open " + installation.filePath("prepaid.lwl");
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
        RecordingLabelPrinter printer;
        printer.failOpen = c.failOpen;
        printer.failFields = c.failFields;
        printer.failPrint = c.failPrint;
        EXPECT_EQ(printLabel(printer, ticketJob(installation)), c.outcome) << c.name;
        EXPECT_EQ(printer.calls, c.calls) << c.name;
    }
}

TEST(LabelPrinter, StockLabelOnAPrinterThatIsNoQueueBecomesAPdfWithItsBarCode)
{
    test::TempInstallation installation;
    installLabelFiles(installation);
    QtLabelPrinter printer("DYMO LabelWriter");
    const LabelJob job = stockLabel(installation.path(), "  KARATE SUIT 160CM ", "9000000042",
                                    Money::fromDouble(24.5));
    ASSERT_EQ(printLabel(printer, job), LabelOutcome::Printed) << printer.lastError().toStdString();

    EXPECT_TRUE(printer.lastPdfFile().startsWith(installation.filePath("printouts/")));
    EXPECT_EQ(test::decodeBarcodes(printer.lastPdfFile()), QStringList({"9000000042"}));
    // One label of 89 x 36 mm lying on its side.
    EXPECT_EQ(test::pdfPageSize(printer.lastPdfFile()), QSize(252, 102));
    const QString text = test::pdfText(printer.lastPdfFile());
    EXPECT_TRUE(text.contains("KARATE SUIT 160CM")) << text.toStdString();
    EXPECT_TRUE(text.contains("£24.50")) << text.toStdString();
}

TEST(LabelPrinter, RealBackEndRefusesWhatTheLabelCannotTake)
{
    test::TempInstallation installation;
    installLabelFiles(installation);
    QtLabelPrinter printer("DYMO LabelWriter");
    EXPECT_FALSE(printer.setField("bctext", "9000000042")) << "no label open yet";
    EXPECT_FALSE(printer.print(1)) << "no label open yet";
    EXPECT_FALSE(printer.openLabelFile(installation.filePath("missing.lwl")));
    ASSERT_TRUE(printer.openLabelFile(installation.filePath("prepaid.lwl")));
    EXPECT_FALSE(printer.setField("stocktitle", "not on a ticket"));
    EXPECT_TRUE(printer.setField("membnum", "42"));
    EXPECT_FALSE(printer.print(0));
    ASSERT_TRUE(printer.print(3));
    EXPECT_TRUE(test::runTool("pdfinfo", {printer.lastPdfFile()})
                    .contains(QRegularExpression("Pages:\\s+3")));
}

TEST(LabelTemplate, ReadsTheTemplateFormatAndRefusesFaults)
{
    QString error;
    const auto parsed = LabelTemplate::parse(
        "# a comment\nlabel width=57 height=32\n"
        "text field=title x=1 y=2 w=55 h=6 font=Courier size=12 bold align=center\n"
        "text value=\"PRE PAY TICKET\" x=1 y=8 w=55 h=5\n"
        "barcode field=bctext x=3 y=14 w=51 h=12\n",
        &error);
    ASSERT_TRUE(parsed.has_value()) << error.toStdString();
    EXPECT_EQ(parsed->sizeMm(), QSizeF(57, 32));
    ASSERT_EQ(parsed->elements().size(), 3);
    const auto &title = parsed->elements()[0];
    EXPECT_EQ(title.font.family, "Courier");
    EXPECT_TRUE(title.font.bold);
    EXPECT_EQ(title.alignment, Qt::AlignHCenter | Qt::AlignVCenter);
    EXPECT_EQ(parsed->elements()[1].value, "PRE PAY TICKET");
    EXPECT_TRUE(parsed->hasField("bctext"));
    EXPECT_FALSE(parsed->hasField("PRE PAY TICKET"));

    for (const char *faulty : {"text field=a x=1 y=1 w=1 h=1\n", "label width=0 height=10\n",
                               "label width=50 height=30\ntext field=a x=1 y=1 w=1\n",
                               "label width=50 height=30\ncircle x=1\n",
                               "label width=50 height=30\ntext value=\"open x=1 y=1 w=1 h=1\n",
                               "label width=50 height=30\ntext x=1 y=1 w=1 h=1 align=middle\n"}) {
        EXPECT_FALSE(LabelTemplate::parse(faulty).has_value()) << faulty;
    }
}
