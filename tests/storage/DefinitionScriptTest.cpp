/*
 * Checks how a table definition becomes a script, a list of entries whose first value gives their
 * kind: 1 for the header, 2 for a field, 3 for an index, 4 for a check. Some tests compare entries
 * with lists written out by hand, while others count entries or pick values out by position. Runs
 * of varying length inside an entry, such as key fields or the bytes of a limit, end with -1, so
 * the positions after them differ from entry to entry.
 */
#include "storage/core/DefinitionScript.h"

#include <gtest/gtest.h>

using namespace tolvane;
using script::Entry;
using script::Value;

namespace {

Value n(qint32 value)
{
    return Value::number(value);
}

Value t(const char *value)
{
    return Value::shortText(QString::fromLatin1(value));
}

// A long text holding one null character, which is not the same as an empty text; the check
// entries below all carry it.
const Value picture = Value::longText(QString(QChar(0)));

const TableDefinition &table(const char *name)
{
    const TableDefinition *definition = findTable(QString::fromLatin1(name));
    EXPECT_NE(definition, nullptr) << name;
    return *definition;
}

// Makes an entry readable in failure messages. Quotes inside a text are escaped so that they can't
// be taken for its end, and a long text gets an L, since two values may differ in kind alone.
std::string show(const Entry &entry)
{
    QStringList parts;
    for (const Value &value : entry) {
        parts << (value.kind == Value::Kind::Integer
                      ? QString::number(value.integer)
                      : u'"' + value.text.toHtmlEscaped() + u'"' +
                            (value.kind == Value::Kind::LongText ? QStringLiteral("L")
                                                                 : QString()));
    }
    return parts.join(QStringLiteral(", ")).toStdString();
}

} // namespace

TEST(DefinitionScript, AutocompleteIsTheSixEntriesOfTheWorkedExample)
{
    // One header, three fields and two indexes make the six entries, and the header announces them
    // as 3, 2 and 0 checks. In an index entry the key field numbers start at the sixth value and
    // end at -1; the index number and the key count follow.
    const QList<Entry> expected = {
        {n(1), t("autocomplete.DB"), t(""), t("DBWINUS0"), n(3), n(2), n(0), n(0), n(0)},
        {n(2), t("AutoUnique"), n(271), n(0), n(1), n(0)},
        {n(2), t("AutoFieldNumber"), n(267), n(0), n(1), n(0)},
        {n(2), t("AutoText"), n(257), n(0), n(50), n(0)},
        {n(3), t(""), t(""), t(""), t(""), n(1), n(-1), n(0), n(1), n(0), n(2048), n(6)},
        {n(3), t("idxAutoFieldNumber"), t(""), t(""), t(""), n(2), n(-1), n(256), n(1), n(0),
         n(2048), n(64)},
    };
    const QList<Entry> entries = script::definitionScript(table("autocomplete.DB"));
    // The loop indexes both lists by the same position, so a difference in length must stop the
    // test first.
    ASSERT_EQ(entries.size(), expected.size());
    for (qsizetype i = 0; i < entries.size(); ++i)
        EXPECT_EQ(entries[i], expected[i]) << show(entries[i]);
}

TEST(DefinitionScript, CheckEntriesPassEveryLimitWithTheBlankValueOfItsType)
{
    const TableDefinition &clubnames = table("clubnames.DB");
    const Entry percentpayment =
        script::checkEntry(clubnames, *clubnames.checkOn(clubnames.fieldNumber(u"Percentpayment")));
    // After the first three values come three byte lists, each closed by -1: here 0, 100 and 50.
    EXPECT_EQ(percentpayment, (Entry{n(4), n(15), n(28), n(0), n(-1), n(100), n(-1), n(50), n(-1),
                                     picture, t(""), n(0)}))
        << show(percentpayment);

    const TableDefinition &accounts = table("accounts.DB");
    const Entry stocknumb =
        script::checkEntry(accounts, *accounts.checkOn(accounts.fieldNumber(u"Stocknumb")));
    // The first two lists are 0, 0, 0, 128, which read as a little-endian 32-bit integer is the
    // smallest one, -2147483648. The third list is a plain 0, so a real zero stays distinct from
    // that value.
    EXPECT_EQ(stocknumb, (Entry{n(4), n(10), n(16), n(0), n(0), n(0), n(128), n(-1), n(0), n(0),
                                n(0), n(128), n(-1), n(0), n(-1), picture, t(""), n(0)}))
        << show(stocknumb);

    // An Alpha check with only "required" passes 0 for each unset limit.
    const Entry clubname = script::checkEntry(clubnames, clubnames.checks.first());
    EXPECT_EQ(clubname, (Entry{n(4), n(2), n(2), n(0), n(-1), n(0), n(-1), n(0), n(-1), picture,
                               t(""), n(0)}))
        << show(clubname);
}

// Only zeros at the high end are dropped, and at least one byte stays. 300 is 44 + 1 * 256 and
// gives 44, 1, while 0 gives a single 0. Money is written as a double, so 1 keeps its six low zero
// bytes before 240, 63. Bytes run from 0 to 255, so none can be mistaken for the closing -1.
TEST(DefinitionScript, ValueBytesAreLittleEndianWithoutTrailingZeros)
{
    const FieldDefinition alpha{QStringLiteral("A"), FieldType::Alpha, 1};
    const FieldDefinition logical{QStringLiteral("L"), FieldType::Logical, 1};
    const FieldDefinition longInteger{QStringLiteral("I"), FieldType::LongInteger, 1};
    const FieldDefinition money{QStringLiteral("M"), FieldType::Money, 1};
    struct Case
    {
        // A reference, so the field definitions above must outlive the cases.
        const FieldDefinition &field;
        CheckValue value;
        QList<qint32> bytes;
    };
    const Case cases[] = {
        {alpha, CheckValue::text("C"), {67}},
        {alpha, CheckValue::text("S"), {83}},
        {logical, CheckValue::logical(false), {0}},
        {logical, CheckValue::logical(true), {1}},
        {longInteger, CheckValue::number(0), {0}},
        {longInteger, CheckValue::number(50), {50}},
        {longInteger, CheckValue::number(300), {44, 1}},
        {longInteger, CheckValue::number(-1), {255, 255, 255, 255}},
        {money, CheckValue::number(0), {0}},
        {money, CheckValue::number(1), {0, 0, 0, 0, 0, 0, 240, 63}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(script::valueBytes(c.field, c.value), c.bytes) << c.field.name.toStdString();
}

TEST(DefinitionScript, SecondaryIndexesCountDownwardsToTheLastPassed)
{
    const TableDefinition &members = table("personaldetails.DB");
    const QList<Entry> entries = script::definitionScript(members);
    QList<std::pair<QString, qint32>> numbers;
    for (const Entry &entry : entries) {
        if (entry.first().integer == script::IndexEntry) {
            // The search starts at 5 to skip the kind, the name and three more texts. The first -1
            // from there ends the keys, however many there are, and the index number is the value
            // after it.
            const qsizetype endOfKeys = entry.indexOf(n(-1), 5);
            numbers.append({entry[1].text, entry[endOfKeys + 1].integer});
        }
    }
    // The unnamed primary index has number 0. The last secondary index gets 256 and each one
    // before it one more, so the first of six gets 256 + 5 = 261. Adding an index at the end
    // therefore renumbers all the earlier secondary ones.
    const QList<std::pair<QString, qint32>> expected = {
        {QString(), 0},
        {QStringLiteral("surnamefirstname"), 261},
        {QStringLiteral("idxClubName"), 260},
        {QStringLiteral("idxAgeStatus"), 259},
        {QStringLiteral("idxClubNumber"), 258},
        {QStringLiteral("idxGradeNumber"), 257},
        {QStringLiteral("idxxMemberTypeNo"), 256},
    };
    EXPECT_EQ(numbers, expected);
}

TEST(DefinitionScript, MultiKeyIndexListsAllKeysAndTheirCount)
{
    const TableDefinition &cashbook = table("cashbook.DB");
    // The position is the distance from the start of the list, which holds only while the pointer
    // refers into this same list. It counts the primary index too.
    const qsizetype position = cashbook.index(u"idxCashBookPYMD") - cashbook.indexes.constData();
    const Entry entry = script::indexEntry(cashbook, position);
    // CbPerson, CbYear, CbMonth, CbDay; the first of three secondary indexes.
    const Entry expected = {n(3),   t("idxCashBookPYMD"),
                            t(""),  t(""),
                            t(""),  n(5),
                            n(2),   n(3),
                            n(4),   n(-1),
                            n(258), n(4),
                            n(0),   n(2048),
                            n(64)};
    EXPECT_EQ(entry, expected) << show(entry);
}

TEST(DefinitionScript, EveryHeaderAnnouncesTheEntriesThatFollow)
{
    int fields = 0, indexes = 0, checks = 0;
    for (const TableDefinition &definition : tableDefinitions()) {
        const QList<Entry> entries = script::definitionScript(definition);
        const Entry &header = entries.first();
        // The kind is used directly as the subscript; kinds run from 1 to 4, so five slots are
        // needed and slot 0 stays unused.
        QList<int> counts(5, 0);
        for (const Entry &entry : entries)
            ++counts[entry.first().integer];
        EXPECT_EQ(counts[script::HeaderEntry], 1);
        // Values 4, 5 and 6 of the header announce the fields, indexes and checks. A reader that
        // relies on them would lose its place if a count and the entries disagreed.
        EXPECT_EQ(counts[script::FieldEntry], header[4].integer)
            << definition.fileName.toStdString();
        EXPECT_EQ(counts[script::IndexEntry], header[5].integer)
            << definition.fileName.toStdString();
        EXPECT_EQ(counts[script::CheckEntry], header[6].integer)
            << definition.fileName.toStdString();
        fields += header[4].integer;
        indexes += header[5].integer;
        checks += header[6].integer;
    }
    EXPECT_EQ(fields, 352);
    EXPECT_EQ(indexes, 110);
    EXPECT_EQ(checks, 63);
}
