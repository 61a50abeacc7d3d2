/*
 * Checks how conditions choose members, and how they are edited, saved and opened again. Single
 * filters go straight to filterMembers(), while the tests of editing and files use a CustomReport,
 * whose members follow each accepted change without a separate refresh. Expected surnames are
 * compared as lists, so their order counts too. A refused condition or file must leave the
 * report's conditions and members as they were.
 */
#include "CustomReportFixture.h"
#include "reports/core/FilterFile.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::reports;
using test::surnames;
using enum FilterOperator;

TEST(CustomFilter, TheOfferedFieldsHideTheKeyAndPictureAndNameTheAgeStatus)
{
    QStringList captions;
    for (const FilterField &field : filterFields())
        captions << field.caption;
    EXPECT_FALSE(captions.contains("PersonalUnique"));
    EXPECT_FALSE(captions.contains("Image"));
    EXPECT_FALSE(captions.contains("AgeStatus"));
    // The lookup goes by field name and ignores case, while the list offered to the user shows the
    // caption; AgeStatus is the field where the two differ here.
    const FilterField *age = findFilterField(u"agestatus");
    ASSERT_NE(age, nullptr);
    EXPECT_EQ(age->caption, "Junior or Senior");
    EXPECT_EQ(age->pickList, QStringList({"J", "S"}));
    QStringList sorted = captions;
    // The offered fields must already be in this order, with capitals and small letters mixed;
    // sorting a copy shows any field out of place.
    std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    EXPECT_EQ(captions, sorted);
}

TEST(CustomFilter, ConditionsChooseTheMembers)
{
    test::CustomReportFixture fixture;
    // No condition gives all four members, and several must all hold. Text ignores case, so "n"
    // sorts after Jones and before O'Neil, and a percent sign is an ordinary character, not a
    // wildcard. Dates are day first, with or without leading zeros: 1/1/2000 with GreaterOrEqual
    // still includes Bob, born that day. A blank date is neither before nor after, so O'Neil is in
    // neither date result. NotEqual does keep blanks: SMITHSON and O'Neil have no club and are
    // found, where a bare SQL comparison with NULL would drop them.
    const struct
    {
        QList<FilterCondition> conditions;
        QStringList expected;
    } cases[] = {
        {{}, {"Smith", "Jones", "SMITHSON", "O'Neil"}},
        {{{"AgeStatus", Equal, "J"}}, {"Smith", "SMITHSON"}},
        {{{"AgeStatus", Equal, "s"}}, {"Jones", "O'Neil"}},
        {{{"Surname", Equal, "smith"}}, {"Smith"}},
        {{{"Surname", Contains, "MITH"}}, {"Smith", "SMITHSON"}},
        {{{"Surname", StartsWith, "o'"}}, {"O'Neil"}},
        {{{"Surname", Contains, "%"}}, {}},
        {{{"Surname", Greater, "n"}}, {"Smith", "SMITHSON", "O'Neil"}},
        {{{"DOB", Less, "01/01/2000"}}, {"Smith"}},
        {{{"DOB", GreaterOrEqual, "1/1/2000"}}, {"Jones", "SMITHSON"}},
        {{{"DOB", IsBlank, ""}}, {"O'Neil"}},
        {{{"Email", IsBlank, ""}}, {"Smith", "O'Neil"}},
        {{{"Clubname", NotEqual, "judo"}}, {"Jones", "SMITHSON", "O'Neil"}},
        {{{"Trainingstatus", Equal, "False"}}, {"Jones"}},
        {{{"Comments", Contains, "sparring"}}, {"Smith"}},
        {{{"AgeStatus", Equal, "J"}, {"DOB", Greater, "01/01/2000"}}, {"SMITHSON"}},
    };
    for (const auto &[conditions, expected] : cases) {
        const Result<QList<Row>> found = filterMembers(conditions);
        // The streamed message is built only when the assertion fails, so failure() is asked only
        // of a result that has one.
        ASSERT_TRUE(found) << found.failure().text().toStdString();
        // value(0) gives a default condition for the first case, whose list is empty, where
        // indexing would run past the end.
        EXPECT_EQ(surnames(*found), expected) << conditionText(conditions.value(0)).toStdString();
    }
}

TEST(CustomFilter, TypedSqlIsOnlyAValue)
{
    test::CustomReportFixture fixture;
    // Pasted into the statement, the first value would match every row and the second would end
    // the statement and drop the table. As values they are surnames nobody has, so each operator
    // finds nothing.
    for (const QString value : {"x' OR '1'='1", "');DROP TABLE personaldetails;--"}) {
        for (const FilterOperator op : {Equal, Contains, StartsWith}) {
            const Result<QList<Row>> found = filterMembers({{"Surname", op, value}});
            ASSERT_TRUE(found) << value.toStdString();
            EXPECT_TRUE(found->isEmpty()) << value.toStdString();
        }
    }
    // The count shows that the table is still there with its four rows.
    EXPECT_EQ(fixture.db.scalar("SELECT COUNT(*) FROM personaldetails").toInt(), 4);
}

TEST(CustomFilter, AConditionThatCannotRunIsRefusedAndTheResultStays)
{
    test::CustomReportFixture fixture;
    CustomReport report;
    ASSERT_TRUE(report.addCondition({"AgeStatus", Equal, "J"}));
    // Each is refused for its own reason: the hidden key and picture, an unknown field, a text
    // operator on a date, a day that does not exist, a value outside the pick list, a word that is
    // neither True nor False, a number above the 32-bit limit of 2147483647, and a value of spaces
    // only.
    const FilterCondition refused[] = {
        {"PersonalUnique", Equal, "1"},     {"Image", IsBlank, ""},
        {"Nosuchfield", Equal, "1"},        {"DOB", Contains, "1999"},
        {"DOB", Less, "31/02/2000"},        {"AgeStatus", Equal, "X"},
        {"Trainingstatus", Equal, "maybe"}, {"Gradenumber", Greater, "8000000042"},
        {"Surname", Equal, "  "},
    };
    for (const FilterCondition &condition : refused) {
        EXPECT_FALSE(report.addCondition(condition)) << conditionText(condition).toStdString();
        // Tried as a replacement too, since a refused change must not remove the condition it was
        // meant to replace.
        EXPECT_FALSE(report.changeCondition(0, condition))
            << conditionText(condition).toStdString();
    }
    EXPECT_EQ(report.conditions(), QList<FilterCondition>({{"AgeStatus", Equal, "J"}}));
    EXPECT_EQ(surnames(report.members()), QStringList({"Smith", "SMITHSON"}));
    ASSERT_TRUE(report.changeCondition(0, {"AgeStatus", Equal, "S"}));
    EXPECT_EQ(surnames(report.members()), QStringList({"Jones", "O'Neil"}));
    // Removing the last condition leaves the filter empty, which means every member and not none.
    ASSERT_TRUE(report.removeCondition(0));
    EXPECT_EQ(report.members().size(), 4);
}

TEST(CustomFilter, ASavedFilterOpensInAFreshReportWithTheSameRows)
{
    test::CustomReportFixture fixture;
    ASSERT_TRUE(QDir::current().mkdir("Reports"));
    EXPECT_EQ(filterFolder(), QDir::current().filePath("Reports"));
    CustomReport report;
    EXPECT_TRUE(report.fileName().isEmpty());
    ASSERT_TRUE(report.addCondition({"AgeStatus", Equal, "J"}));
    ASSERT_TRUE(report.addCondition({"Comments", Contains, "knee, \"careful\"\r\n"}));
    // Indexes count from zero, so this drops the memo condition just added; the file must hold
    // only the two that remain.
    ASSERT_TRUE(report.removeCondition(1));
    ASSERT_TRUE(report.addCondition({"Surname", Contains, "smith"}));
    // The name has no extension, so .flt is added, and fileName() then answers the absolute path.
    ASSERT_TRUE(report.saveAs(QDir(filterFolder()).filePath("juniors")));
    const QString saved = QDir::current().absoluteFilePath("Reports/juniors.flt");
    EXPECT_EQ(report.fileName(), saved);
    ASSERT_TRUE(QFile::exists(saved));

    CustomReport fresh;
    // Opening also runs the filter: the members are there with no further call.
    ASSERT_TRUE(fresh.open(saved));
    EXPECT_EQ(fresh.conditions(), report.conditions());
    EXPECT_EQ(surnames(fresh.members()), surnames(report.members()));
    EXPECT_EQ(fresh.fileName(), saved);

    // Saving again keeps the name; a name with the extension gets no second one.
    ASSERT_TRUE(fresh.addCondition({"DOB", Less, "01/01/2000"}));
    // Must come before saveAs, which moves the report to another file; the third report reads this
    // one.
    ASSERT_TRUE(fresh.save());
    // The extension is recognised in capitals and kept as typed.
    ASSERT_TRUE(fresh.saveAs(QDir(filterFolder()).filePath("seniors.FLT")));
    EXPECT_TRUE(QFile::exists("Reports/seniors.FLT"));
    CustomReport third;
    ASSERT_TRUE(third.open(saved));
    // Of the two juniors with "smith" in the surname, only Ann, born 31/12/1999, is before 2000;
    // this shows that save() wrote the added condition.
    EXPECT_EQ(surnames(third.members()), QStringList({"Smith"}));
}

TEST(CustomFilter, FiltersLiveInTheInstallationFolderWithoutAReportsFolder)
{
    // No Reports folder is made in this test, so the current folder itself is the answer.
    test::CustomReportFixture fixture;
    EXPECT_EQ(filterFolder(), QDir::current().path());
}

TEST(CustomFilter, AHandEditedFileIsRefusedWhole)
{
    test::CustomReportFixture fixture;
    // Each case but the last changes one thing in this text: "1," occurs only after "version", so
    // replacing it gives version 2 and nothing else. The same text opens unchanged at the end,
    // which shows that the edits cause the refusals.
    const QByteArray good = R"({"format": "Tolvane member filter", "version": 1, "conditions": [
        {"field": "AgeStatus", "operator": "equals", "value": "J"}]})";
    const struct
    {
        const char *edit;
        QByteArray text;
    } cases[] = {
        {"unknown field", QByteArray(good).replace("AgeStatus", "Password")},
        {"hidden field", QByteArray(good).replace("AgeStatus", "PersonalUnique")},
        {"unknown operator", QByteArray(good).replace("equals", "= 1 OR 1=1 --")},
        {"bad value", QByteArray(good).replace("\"J\"", "\"X\"")},
        {"later version", QByteArray(good).replace("1,", "2,")},
        {"not a filter", "SELECT * FROM personaldetails WHERE 1=1"},
    };
    CustomReport report;
    // Gives the report a state to lose: Jones must still be the only member after each refused
    // file.
    ASSERT_TRUE(report.addCondition({"Surname", Equal, "jones"}));
    for (const auto &[edit, text] : cases) {
        QFile file("edited.flt");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        // Flushes the text to disk before the report reads the file by name.
        file.close();
        const Result<> opened = report.open("edited.flt");
        ASSERT_FALSE(opened) << edit;
        EXPECT_TRUE(opened.failure().text().startsWith("The filter ")) << edit;
        EXPECT_EQ(surnames(report.members()), QStringList({"Jones"})) << edit;
        EXPECT_TRUE(report.fileName().isEmpty()) << edit;
    }
    QFile file("edited.flt");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(good);
    file.close();
    ASSERT_TRUE(report.open("edited.flt"));
    EXPECT_EQ(surnames(report.members()), QStringList({"Smith", "SMITHSON"}));
}

TEST(CustomFilter, CaseIsIgnoredForEveryLetter)
{
    test::CustomReportFixture fixture;
    // Two surnames that differ only in their accents: case is ignored but accents are not, so
    // Nunez never matches Ñúñez and stays in the NotEqual result. SQLite's own LIKE and NOCASE
    // fold only A to Z, which is not enough for Ñ and ú.
    fixture.member(5, "Eli", QString::fromUtf8("Ñúñez"), "S", QDate(), true, {}, {}, {});
    fixture.member(6, "Flo", "Nunez", "S", QDate(), true, {}, {}, {});
    const struct
    {
        FilterCondition condition;
        QStringList expected;
    } cases[] = {
        {{"Surname", Contains, QString::fromUtf8("ÑÚ")}, {QString::fromUtf8("Ñúñez")}},
        {{"Surname", Equal, QString::fromUtf8("ñÚÑEZ")}, {QString::fromUtf8("Ñúñez")}},
        {{"Surname", StartsWith, QString::fromUtf8("ñ")}, {QString::fromUtf8("Ñúñez")}},
        {{"Surname", NotEqual, QString::fromUtf8("ÑÚÑEZ")},
         {"Smith", "Jones", "SMITHSON", "O'Neil", "Nunez"}},
    };
    for (const auto &[condition, expected] : cases) {
        const Result<QList<Row>> found = filterMembers({condition});
        ASSERT_TRUE(found) << found.failure().text().toStdString();
        EXPECT_EQ(surnames(*found), expected) << conditionText(condition).toStdString();
    }
}

TEST(CustomFilter, AFilterOfAThousandConditionsOpensAndRuns)
{
    test::CustomReportFixture fixture;
    QList<FilterCondition> conditions;
    // Nobody has these surnames, so the 999 conditions exclude no one and the last alone picks the
    // juniors. Together they make 1000, SQLite's default limit on expression depth, which a plain
    // chain of ANDs deepens with each term.
    for (int i = 0; i < 999; ++i)
        conditions.append({"Surname", NotEqual, QStringLiteral("Nobody %1").arg(i)});
    conditions.append({"AgeStatus", Equal, "J"});
    // Written directly, so that the long filter is not built up and run once for each added
    // condition.
    ASSERT_TRUE(writeFilterFile("long.flt", conditions));
    CustomReport report;
    const Result<> opened = report.open("long.flt");
    ASSERT_TRUE(opened) << opened.failure().text().toStdString();
    EXPECT_EQ(report.conditions().size(), 1000);
    EXPECT_EQ(surnames(report.members()), QStringList({"Smith", "SMITHSON"}));
}
