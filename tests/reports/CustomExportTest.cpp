/*
 * Exports the members a condition chooses to each file format and to the clipboard, then reads the
 * result back and compares its text, rows and values. A file export goes through exported() or a
 * CustomReport of the test's own; zip-based formats are then unpacked with the unzip program so
 * that their inner parts can be searched. The paths are relative, so files land in the current
 * folder, and each test builds the fixture before its first export. The last two tests cover the
 * proposed file name, the refusal to write over the filter, and what remains after a failure or a
 * cancel.
 */
#include "CustomReportFixture.h"
#include "reports/core/FilterFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::reports;
using enum FilterOperator;

namespace {

// A file that does not open is recorded as a failure without ending the test; the read then gives
// an empty array, so the caller's own comparison fails as well.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// Needs unzip on the search path. The -p option sends only the member's bytes to standard output,
// with no names or progress around them, so the answer can be compared exactly.
QByteArray unzipped(const QString &archive, const QString &member)
{
    QProcess unzip;
    unzip.start("unzip", {"-p", archive, member});
    // False when unzip could not be started as well as when it ran past the default wait of thirty
    // seconds.
    EXPECT_TRUE(unzip.waitForFinished());
    EXPECT_EQ(unzip.exitCode(), 0) << member.toStdString();
    return unzip.readAllStandardOutput();
}

// Exports the fixture's juniors (Smith with the memo, SMITHSON) and answers the file.
QByteArray exported(ExportFormat format, const ExportHeading &heading = {})
{
    // A new report for each call, so no condition carries over. The path depends only on the
    // format: a second export of one format must replace the first file, as the heading test does
    // four times with juniors.csv.
    CustomReport report;
    EXPECT_TRUE(report.addCondition({"AgeStatus", Equal, "J"}));
    const QString path = "juniors" + formatExtension(format);
    const Result<ExportEnd> done = report.exportTo(format, heading, path);
    // The order matters: the result is dereferenced only once it is known to hold a value.
    EXPECT_TRUE(done && *done == ExportEnd::Done);
    return readAll(path);
}

} // namespace

TEST(CustomExport, CsvHasAHeadingAndOneRecordAMember)
{
    test::CustomReportFixture fixture;
    const QString csv = QString::fromUtf8(exported(ExportFormat::Csv));
    // This also cuts inside the quoted memo, so only the heading, lines[0], is a whole record
    // here; the records are looked for in the unsplit text.
    const QStringList lines = csv.split("\r\n");
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith("PersonalUnique,Firstname,Surname,Address1,"))
        << lines[0].toStdString();
    EXPECT_FALSE(lines[0].contains("Image"));
    EXPECT_TRUE(lines[0].contains(",AgeStatus,"));
    // The memo's comma and line end stay inside its quotes: three records and an empty end.
    EXPECT_TRUE(csv.contains("\r\n1,Ann,Smith,,,,,,31/12/1999,J,True,,,,,\"Left knee, careful\r\n"
                             "No sparring\",,"))
        << csv.toStdString();
    EXPECT_TRUE(csv.contains("Cy,SMITHSON,,,,,,15/06/2005,J,True,"));
    // The heading and the two records end with one line end each, and Ann's memo holds one more:
    // four in all.
    EXPECT_EQ(csv.count("\r\n"), 1 + 2 + 1);
    EXPECT_TRUE(csv.endsWith("\r\n"));
}

TEST(CustomExport, HeadingOptionsShapeTheFirstLine)
{
    test::CustomReportFixture fixture;
    // The second switch adds the colons, as the second row shows. The third row starts like the
    // first, because the key's caption is its field name; the captions show only in the check for
    // "Junior or Senior", the caption of AgeStatus. With the first switch off there is no heading
    // at all, whatever the others say, and the file starts with Ann's record.
    const struct
    {
        ExportHeading heading;
        QString firstLine;
    } cases[] = {
        {{true, false, false}, "PersonalUnique,Firstname,"},
        {{true, true, false}, "PersonalUnique:,Firstname:,"},
        {{true, false, true}, "PersonalUnique,Firstname,"},
        {{false, true, true}, "1,Ann,Smith,"},
    };
    for (const auto &[heading, firstLine] : cases) {
        const QString csv = QString::fromUtf8(exported(ExportFormat::Csv, heading));
        EXPECT_TRUE(csv.startsWith(firstLine)) << csv.left(60).toStdString();
        EXPECT_EQ(csv.contains("Junior or Senior"), heading.fieldNames && heading.captions);
    }
}

TEST(CustomExport, ValuesTakeTheDefaultFormats)
{
    // Times lose their seconds without rounding: 09:05:30 gives 09:05. Whole numbers are grouped
    // by thousands, numbers and money get two decimals, and money below ten has a leading zero, so
    // 4.5 becomes 04.50£. An empty QVariant stands for a blank field and gives empty text.
    const struct
    {
        FieldType type;
        QVariant value;
        QString text;
    } cases[] = {
        {FieldType::Date, QDate(2009, 3, 7), "07/03/2009"},
        {FieldType::Timestamp, QDateTime(QDate(2009, 3, 7), QTime(9, 5, 30)), "07/03/2009 09:05"},
        {FieldType::Time, QTime(18, 30, 12), "18:30"},
        {FieldType::LongInteger, 1234567, "1,234,567"},
        {FieldType::Autoincrement, 0, "0"},
        {FieldType::Number, 1234.5, "1,234.50"},
        {FieldType::Money, QVariant::fromValue(Money::fromDouble(4.5)), "04.50£"},
        {FieldType::Logical, false, "False"},
        {FieldType::Alpha, QVariant(), ""},
    };
    for (const auto &[type, value, text] : cases)
        EXPECT_EQ(exportText(type, value), text) << text.toStdString();
}

TEST(CustomExport, TheSpreadsheetHoldsTypedCells)
{
    test::CustomReportFixture fixture;
    exported(ExportFormat::Excel);
    const QString sheet = QString::fromUtf8(unzipped("juniors.xlsx", "xl/worksheets/sheet1.xml"));
    // One heading row and the two juniors; the space after the tag name keeps other tags that
    // start with "row" out of the count.
    EXPECT_EQ(sheet.count("<row "), 1 + 2);
    // 31/12/1999 is day 36525 of the spreadsheet calendar, in a cell with a date style.
    const QRegularExpression dateCell(R"re(<c r="I2" s="(\d+)"><v>36525</v></c>)re");
    const QRegularExpressionMatch match = dateCell.match(sheet);
    ASSERT_TRUE(match.hasMatch()) << sheet.toStdString();
    const QString styles = QString::fromUtf8(unzipped("juniors.xlsx", "xl/styles.xml"));
    EXPECT_TRUE(styles.contains("formatCode=\"dd/mm/yyyy\"")) << styles.toStdString();
    // Cell texts are kept in a part of their own and the sheet refers to them by index, so names
    // and headings are looked for here.
    const QString strings = QString::fromUtf8(unzipped("juniors.xlsx", "xl/sharedStrings.xml"));
    EXPECT_TRUE(strings.contains("SMITHSON"));
    EXPECT_TRUE(strings.contains("Surname"));
}

TEST(CustomExport, WordProcessorFilesHoldTheNames)
{
    test::CustomReportFixture fixture;
    exported(ExportFormat::Word);
    QProcess list;
    // Lists one name a line in archive order. OpenDocument wants the mimetype member first, so
    // that the type can be read from the start of the file.
    list.start("unzip", {"-Z1", "juniors.odt"});
    ASSERT_TRUE(list.waitForFinished());
    EXPECT_TRUE(list.readAllStandardOutput().startsWith("mimetype\n"));
    EXPECT_EQ(unzipped("juniors.odt", "mimetype"), "application/vnd.oasis.opendocument.text");
    const QString content = QString::fromUtf8(unzipped("juniors.odt", "content.xml"));
    EXPECT_TRUE(content.contains("<text:p>SMITHSON</text:p>"));
    // The memo's line end becomes each format's own break: an element here, \line in RTF and a
    // space in plain text, where a real one would split the record.
    EXPECT_TRUE(content.contains("Left knee, careful<text:line-break/>No sparring"));
    EXPECT_EQ(content.count("<table:table-row>"), 1 + 2);

    const QString rtf = QString::fromLatin1(exported(ExportFormat::Rtf));
    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
    EXPECT_TRUE(rtf.contains("\\intbl SMITHSON\\cell"));
    EXPECT_TRUE(rtf.contains("Left knee, careful\\line No sparring"));
    // Counts row ends only: a row opens with \trowd, which does not contain \row.
    EXPECT_EQ(rtf.count("\\row"), 1 + 2);

    const QString text = QString::fromUtf8(exported(ExportFormat::Text));
    const QStringList lines = text.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1 + 2);
    // Columns are padded to one width: the surnames line up although Ann and Cy differ in length.
    EXPECT_EQ(lines[1].indexOf("Smith"), lines[2].indexOf("SMITHSON"));
    EXPECT_TRUE(lines[1].contains("Left knee, careful No sparring"));
}

TEST(CustomExport, TheClipboardGetsTabsAndATable)
{
    test::CustomReportFixture fixture;
    CustomReport report;
    ASSERT_TRUE(report.addCondition({"Surname", Equal, "jones"}));
    const ClipboardContent content = report.clipboard({});
    const QStringList lines = content.text.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith("PersonalUnique\tFirstname\tSurname\t"));
    EXPECT_TRUE(lines[1].startsWith("2\tBob\tJones\t"));
    EXPECT_TRUE(content.html.contains("<td>bob@example.org</td>"));
}

TEST(CustomExport, TheProposedFileFollowsTheFilterAndNeverIsIt)
{
    test::CustomReportFixture fixture;
    ASSERT_TRUE(QDir::current().mkdir("Reports"));
    CustomReport report;
    // Without a saved filter there is no name to build a proposal from, so it stays empty for
    // these formats.
    for (const ExportFormat format : {ExportFormat::Excel, ExportFormat::Csv})
        EXPECT_TRUE(report.exportName(format).isEmpty());
    ASSERT_TRUE(report.addCondition({"AgeStatus", Equal, "J"}));
    ASSERT_TRUE(report.saveAs("Reports/juniors"));
    const QDir reports(QDir::current().absoluteFilePath("Reports"));
    const struct
    {
        ExportFormat format;
        QString name;
    } cases[] = {
        {ExportFormat::Excel, reports.filePath("juniors.xlsx")},
        {ExportFormat::Word, reports.filePath("juniors.odt")},
        {ExportFormat::Rtf, reports.filePath("juniors.rtf")},
        {ExportFormat::Text, reports.filePath("juniors.txt")},
        {ExportFormat::Csv, reports.filePath("juniors.csv")},
        {ExportFormat::Clipboard, ""},
    };
    // Taken before the exports, so that the last check can show the filter file is unchanged byte
    // for byte.
    const QByteArray filter = readAll(report.fileName());
    for (const auto &[format, name] : cases) {
        EXPECT_EQ(report.exportName(format), name);
        if (!name.isEmpty()) {
            ASSERT_TRUE(report.exportTo(format, {}, name));
        }
    }
    // The relative path names the same file as the report's absolute fileName(), and must be
    // recognised as such.
    const Result<ExportEnd> overFilter =
        report.exportTo(ExportFormat::Csv, {}, "Reports/juniors.flt");
    ASSERT_FALSE(overFilter);
    EXPECT_EQ(overFilter.failure().text(), "Unable to EXPORT report. [L0699]");
    EXPECT_EQ(readAll(report.fileName()), filter);
}

TEST(CustomExport, AFailedOrCancelledExportLeavesNoFile)
{
    test::CustomReportFixture fixture;
    CustomReport report;
    // No condition is set, so all four members are exported, more than the two after which the
    // callback below stops.
    ASSERT_TRUE(report.refresh());
    for (const ExportFormat format : {ExportFormat::Excel, ExportFormat::Word, ExportFormat::Csv}) {
        const Result<ExportEnd> failed =
            report.exportTo(format, {}, "missing/folder/out" + formatExtension(format));
        ASSERT_FALSE(failed) << formatTitle(format).toStdString();
        EXPECT_EQ(failed.failure().text(), "Unable to EXPORT report. [L0699]");

        const QString path = "cancelled" + formatExtension(format);
        int rows = 0;
        // The callback answers whether to go on: one row done gives 1 < 2 and continues, two give
        // 2 < 2 and cancel. A cancel is a result of its own, not a failure.
        const Result<ExportEnd> cancelled =
            report.exportTo(format, {}, path, [&rows](int done, int) { return (rows = done) < 2; });
        ASSERT_TRUE(cancelled);
        EXPECT_EQ(*cancelled, ExportEnd::Cancelled);
        EXPECT_EQ(rows, 2);
        // The wildcard would also find a partly written file left under a longer name.
        EXPECT_EQ(QDir::current().entryList({"cancelled*"}, QDir::Files), QStringList());
    }
}
