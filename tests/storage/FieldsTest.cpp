/*
 * Checks the constants for tables, fields and indexes, which hold positions in the table
 * definitions, and their use in rows and queries. A constant is first matched with the definition
 * it points to, then used on rows of its own and of other tables, and last on a real database.
 * Names passed as plain text are covered as well, since a row has to report one it doesn't know.
 */
#include "storage/core/Fields.h"

#include "storage/core/Table.h"
#include "support/CapturedWarnings.h"
#include "support/TestDatabase.h"

#include <functional>
#include <gtest/gtest.h>

using namespace tolvane;

TEST(Fields, ConstantsNameTheirPlaceInTheDefinitions)
{
    struct Case
    {
        Field field;
        const char *table;
        const char *name;
    };
    // First and last tables, first and last fields, SQL keywords, a table named with capitals
    // and one whose name is a C++ keyword.
    const QList<Case> cases{
        {fields::accounts::Unique, "accounts", "Unique"},
        {fields::accounts::Transaction, "accounts", "Transaction"},
        {fields::personaldetails::Surname, "personaldetails", "Surname"},
        {fields::Membership::MemberTypeDesc, "Membership", "MemberTypeDesc"},
        {fields::register_::RegDetails_31, "register", "RegDetails_31"},
        {fields::tillarchive::ItemData, "tillarchive", "ItemData"},
    };
    for (const Case &c : cases) {
        // The constant carries two positions counted from 0, the table's in the list of
        // definitions and the field's within that table. A definition that is moved without its
        // constant shows up here as a wrong name.
        const TableDefinition &table = tableDefinitions().at(c.field.table());
        EXPECT_EQ(table.sqlName(), QLatin1String(c.table)) << c.name;
        EXPECT_EQ(table.fields.at(c.field.index()).name, QLatin1String(c.name));
        EXPECT_EQ(c.field.name(), QLatin1String(c.name));
    }
    // Checking both ends of the list catches a table added or removed without its constant.
    EXPECT_EQ(tables::accounts.position(), 0);
    EXPECT_EQ(tables::tillarchive.position(), tableDefinitions().size() - 1);
    for (const TableId table : {tables::accounts, tables::Membership, tables::register_}) {
        EXPECT_EQ(table.definition().sqlName(), table.name());
        // The addresses must match: constant and lookup by name lead to the same definition
        // object.
        EXPECT_EQ(findTable(table.name()), &table.definition());
    }
    for (const IndexId index : {indexes::personaldetails::surnamefirstname,
                                indexes::register_::idxDate, indexes::tillarchive::idxDateTime}) {
        EXPECT_EQ(tableDefinitions().at(index.table()).indexes.at(index.position()).name,
                  index.name());
    }
}

TEST(Fields, ReadingAFieldTheTableDoesNotHaveIsReported)
{
    struct Case
    {
        const char *what;
        std::function<void(Row &)> use;
    };
    // Where the build carries on after the fault, each reader gives a neutral result: a null
    // value, an empty text, false or 0.
    const QList<Case> cases{
        {"value", [](Row &row) { EXPECT_TRUE(row.value(u"Surnme").isNull()); }},
        {"text", [](Row &row) { EXPECT_TRUE(row.text(u"Surnme").isEmpty()); }},
        {"isNull", [](Row &row) { (void)row.isNull(u"Surnme"); }},
        {"isChanged", [](Row &row) { EXPECT_FALSE(row.isChanged(u"Surnme")); }},
        {"set", [](Row &row) { row.set(u"Surnme", QStringLiteral("Smith")); }},
        // A constant of another table whose name this table does not have.
        {"constant", [](Row &row) { EXPECT_EQ(row.integer(fields::till::TillItemNumber), 0); }},
    };
    for (const Case &c : cases) {
        // A new row for each case, so that no earlier call can affect the next.
        Row member(tables::personaldetails.definition());
#ifdef QT_NO_DEBUG
        // Must exist before the call to catch its warning. It is made anew for each case, so
        // exactly one text is expected, and that text has to name the table.
        test::CapturedWarnings warnings;
        c.use(member);
        ASSERT_EQ(warnings.texts().size(), 1) << c.what;
        EXPECT_TRUE(warnings.texts().first().contains(QLatin1String("personaldetails")))
            << warnings.texts().first().toStdString();
#else
        // A debug build stops at the fault.
        EXPECT_DEATH(c.use(member), "a field the table does not have") << c.what;
#endif
    }
}

TEST(Fields, AConstantOfAnotherTableReadsTheFieldOfTheSameName)
{
    Row extras(tables::cbextras.definition());
    extras.set(fields::cbextras::Surname, QStringLiteral("Smith"));
    // Surname is the fourth field of cbextras but not of personaldetails.
    ASSERT_NE(fields::personaldetails::Surname.index(), fields::cbextras::Surname.index());
    EXPECT_EQ(extras.text(fields::personaldetails::Surname), QStringLiteral("Smith"));
    // Change tracking has to find the field by name as well, not just the reading of its value.
    EXPECT_TRUE(extras.isChanged(fields::personaldetails::Surname));
}

TEST(Fields, TablesAreReadAndWrittenThroughTheConstants)
{
    namespace old = fields::oldgrades;
    test::TestDatabase db({QStringLiteral("oldgrades")});
    const Table grades(tables::oldgrades);
    // Member 7 gets grades 3 and 1, in that order, so that the sorted read below can't pass on
    // insertion order alone.
    for (const auto &[member, grade] : {std::pair{7, 3}, {7, 1}, {8, 2}}) {
        ASSERT_TRUE(
            grades.insert({{old::Gradepersonunique, member}, {old::Gradenumber, grade}}).ok());
    }
    // Adds 10 to the stored number in the selected rows only: member 8 goes from 2 to 12, and
    // member 7 keeps 1 and 3.
    ASSERT_TRUE(grades.add(old::Gradenumber, 10, Select().where(old::Gradepersonunique, 8)).ok());

    const auto sevens =
        grades.rows(Select().where(old::Gradepersonunique, 7).orderBy({old::Gradenumber}));
    ASSERT_TRUE(sevens.ok());
    // Stops the test before a row is read by position from a list that may be too short.
    ASSERT_EQ(sevens->size(), 2);
    EXPECT_EQ(sevens->at(0).integer(old::Gradenumber), 1);
    const auto found = grades.findKey(indexes::oldgrades::idxgradeperson, {8});
    // Two separate questions: whether the lookup itself worked, and whether it found a row.
    ASSERT_TRUE(found.ok() && found->has_value());
    EXPECT_EQ((*found)->integer(old::Gradenumber), 12);
    // 1 + 3 + 12 = 16, read by plain SQL, which also shows that the addition left the other rows
    // alone.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT SUM(Gradenumber) FROM oldgrades")).toInt(), 16);
}
