/*
 * Exercises the label printer that writes PDF files, and the parser for the label templates it
 * opens. A label has to be opened before fields can be set or copies printed, and the fields that
 * can be set are those its template names. Refusals come back as failed results, so a caller can
 * go on with the same printer.
 */
#include "platform/core/LabelPrinter.h"

#include "support/PdfTools.h"
#include "platform/core/LabelTemplate.h"
#include "platform/ui/QtLabelPrinter.h"
#include "support/LabelFiles.h"
#include "support/TempInstallation.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace tolvane;

TEST(LabelPrinter, RealBackEndRefusesWhatTheLabelCannotTake)
{
    test::TempInstallation installation;
    test::installLabelFiles(installation);
    QtLabelPrinter printer("DYMO LabelWriter");
    EXPECT_FALSE(printer.setField("bctext", "9000000042")) << "no label open yet";
    EXPECT_FALSE(printer.print(1)) << "no label open yet";
    // A failed open is no obstacle to opening another file with the same printer.
    EXPECT_FALSE(printer.openLabelFile(installation.filePath("missing.lwl")));
    ASSERT_TRUE(printer.openLabelFile(installation.filePath("prepaid.lwl")));
    EXPECT_FALSE(printer.setField("stocktitle", "not on a ticket"));
    // Not every field is filled before printing; bctext, for one, is never set on this label.
    EXPECT_TRUE(printer.setField("membnum", "42"));
    EXPECT_FALSE(printer.print(0));
    ASSERT_TRUE(printer.print(3));
    // Each copy is a page of its own, so three copies give a PDF of three pages.
    EXPECT_TRUE(test::runTool("pdfinfo", {printer.lastPdfFile()})
                    .contains(QRegularExpression("Pages:\\s+3")));
}

TEST(LabelTemplate, ReadsTheTemplateFormatAndRefusesFaults)
{
    // An element takes its text either from a named field, filled in later, or from a fixed value
    // written in the template.
    const Result<LabelTemplate> parsed = LabelTemplate::parse(
        "# a comment\nlabel width=57 height=32\n"
        "text field=title x=1 y=2 w=55 h=6 font=Courier size=12 bold align=center\n"
        "text value=\"PRE PAY TICKET\" x=1 y=8 w=55 h=5\n"
        "barcode field=bctext x=3 y=14 w=51 h=12\n");
    ASSERT_TRUE(parsed) << parsed.failure().text().toStdString();
    EXPECT_EQ(parsed->sizeMm(), QSizeF(57, 32));
    ASSERT_EQ(parsed->elements().size(), 3);
    const auto &title = parsed->elements()[0];
    EXPECT_EQ(title.font.family, "Courier");
    EXPECT_TRUE(title.font.bold);
    // The template sets the horizontal alignment; centring in the height is added by the parser.
    EXPECT_EQ(title.alignment, Qt::AlignHCenter | Qt::AlignVCenter);
    EXPECT_EQ(parsed->elements()[1].value, "PRE PAY TICKET");
    EXPECT_TRUE(parsed->hasField("bctext"));
    // A fixed text is not a field, so it cannot be set by its wording.
    EXPECT_FALSE(parsed->hasField("PRE PAY TICKET"));

    // Among the faults are an element before any label line, a width of zero, a missing height, an
    // unknown kind of element and a quote left open.
    for (const char *faulty : {"text field=a x=1 y=1 w=1 h=1\n", "label width=0 height=10\n",
                               "label width=50 height=30\ntext field=a x=1 y=1 w=1\n",
                               "label width=50 height=30\ncircle x=1\n",
                               "label width=50 height=30\ntext value=\"open x=1 y=1 w=1 h=1\n",
                               "label width=50 height=30\ntext x=1 y=1 w=1 h=1 align=middle\n"}) {
        EXPECT_FALSE(LabelTemplate::parse(QString::fromLatin1(faulty))) << faulty;
    }
}
