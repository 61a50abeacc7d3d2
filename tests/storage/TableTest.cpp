/*
 * Checks Table against a database that each test builds for itself with just the tables it lists.
 * A Table is given only a name and finds the current database on its own, so the TestDatabase has
 * to exist before the first Table call and outlive the last. A Select carries the order, key and
 * conditions into the call, and what comes back is a Result: one star takes out the value, and
 * look-ups of a single row hold an optional inside it, hence the double stars. Setup and checks
 * that must not depend on Table go through db.exec and db.scalar, which run their statement text
 * directly.
 */
#include "storage/core/Table.h"

#include "support/CapturedWarnings.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

namespace pd = fields::personaldetails;
namespace cb = fields::cbextras;
namespace club = fields::clubnames;
namespace lic = fields::oldlicences;

// Pasted between single quotes in a statement, this text would end the quote after x and add a
// condition that is true for every row. Passed as a value it is only a surname that no member has.
const QString Injection = QStringLiteral("x' OR '1'='1");

// Members in an order that neither their keys nor a case-sensitive sort would give.
void addMembers(const test::TestDatabase &db)
{
    // The rows get keys 1 to 4 in this order. Ignoring case, the order by name is adams Zoe, Brown
    // Cy, SMITH Al, Smith Bob; a case-sensitive sort would put adams last. The two Smiths differ
    // only in case, so the first name has to decide between them.
    for (const auto &[surname, firstname] :
         {std::pair{"Smith", "Bob"}, {"adams", "Zoe"}, {"SMITH", "Al"}, {"Brown", "Cy"}}) {
        db.exec(QStringLiteral("INSERT INTO personaldetails (Surname, Firstname) VALUES (?, ?)"),
                {QString::fromLatin1(surname), QString::fromLatin1(firstname)});
    }
}

void addInvoices(const test::TestDatabase &db)
{
    // Neither rising nor falling, so that a descending result cannot come from the order of
    // insertion or its reverse.
    for (int number : {5, 12, 7})
        db.exec(QStringLiteral("INSERT INTO invoices (InvoiceNumber) VALUES (?)"), {number});
}

// First names identify the rows, since they differ for each member while surnames repeat once case
// is ignored. Comparing the list therefore checks which rows came and in what order.
QStringList names(const QList<Row> &rows)
{
    QStringList result;
    for (const Row &row : rows)
        result << row.text(pd::Firstname);
    return result;
}

QList<int> invoiceNumbers(const QList<Row> &rows)
{
    QList<int> result;
    for (const Row &row : rows)
        result << row.integer(fields::invoices::InvoiceNumber);
    return result;
}

} // namespace

TEST(Table, OpensByItsNameInAnyCaseWithOrWithoutExtension)
{
    // Only personaldetails is created here. That makes stock, a name the program knows, fail below
    // in the same way as a name that it does not know.
    test::TestDatabase db({QStringLiteral("personaldetails")});
    for (const QString &name :
         {QStringLiteral("personaldetails.DB"), QStringLiteral("PersonalDetails"),
          QStringLiteral("PERSONALDETAILS.db")}) {
        const Table table(name);
        // However the name was written, name() gives the one lower-case form without extension.
        EXPECT_EQ(table.name(), QStringLiteral("personaldetails"));
        EXPECT_TRUE(table.check().ok()) << name.toStdString();
    }
    EXPECT_TRUE(Table(tables::stock).check().failure().is(DataError::Kind::UnknownTable));
    EXPECT_TRUE(Table(u"nosuchtable").rows().failure().is(DataError::Kind::UnknownTable));
}

TEST(Table, RowsComeInTheOrderOfTheNamedIndex)
{
    test::TestDatabase db({QStringLiteral("personaldetails"), QStringLiteral("invoices")});
    addMembers(db);
    addInvoices(db);

    const Table members(tables::personaldetails);
    // surnamefirstname compares text without regard to case; the primary order is the key.
    EXPECT_EQ(names(*members.rows(Select(indexes::personaldetails::surnamefirstname))),
              QStringList({"Zoe", "Cy", "Al", "Bob"}));
    // With no Select the rows come by key, 1 to 4, which is the order addMembers wrote them in.
    EXPECT_EQ(names(*members.rows()), QStringList({"Bob", "Zoe", "Al", "Cy"}));
    // Ordering by a list of fields ignores case just as the index does; otherwise Zoe, whose
    // surname is in lower case, would come last.
    EXPECT_EQ(names(*members.rows(Select().orderBy({pd::Surname, pd::Firstname}))),
              QStringList({"Zoe", "Cy", "Al", "Bob"}));
    // The failure names the field at fault, here the second of the two, and not just the table.
    EXPECT_EQ(members.rows(Select().orderBy({"Surname", "Forename"})).failure().detail()->field,
              QStringLiteral("Forename"));

    const Table invoices(tables::invoices);
    // The index runs downwards, so the first row is the highest number.
    EXPECT_EQ(invoiceNumbers(*invoices.rows(Select(indexes::invoices::idxInvNumDescend))),
              QList<int>({12, 7, 5}));
    EXPECT_TRUE(
        invoices.rows(Select(u"idxNoSuchIndex")).failure().is(DataError::Kind::UnknownIndex));
}

// A key is placed in the index order, and the first row at or after that place is the answer. If
// the key lies behind every row, the last row is given instead, so a table with rows always yields
// one here.
TEST(Table, FindNearestLandsAtOrAfterTheKeyInTheIndexOrder)
{
    test::TestDatabase db({QStringLiteral("personaldetails"), QStringLiteral("invoices")});
    addMembers(db);
    addInvoices(db);

    struct Case
    {
        TableId table;
        IndexId index;
        // May hold fewer values than the index has fields: one value is enough for the two-field
        // name index.
        QVariantList key;
        Field field;
        QVariant expected;
    };
    const IndexId byName = indexes::personaldetails::surnamefirstname;
    const IndexId byNumber = indexes::invoices::idxInvNumDescend;
    const Field number = fields::invoices::InvoiceNumber;
    // By name the order is adams Zoe, Brown Cy, SMITH Al, Smith Bob. The key "smith", "b" passes
    // Al, because "al" sorts before "b", and lands on Bob, while an empty first name stays in
    // front of both Smiths and gives Al. By number the order is 12, 7, 5, so "after" means
    // smaller: 8 falls between 12 and 7 and gives 7, 100 lies before everything and gives 12, and
    // 1 lies past the end and gives the last row, 5.
    const QList<Case> cases{
        {tables::personaldetails, byName, {"smi"}, pd::Firstname, "Al"},
        {tables::personaldetails, byName, {"Smith", ""}, pd::Firstname, "Al"},
        {tables::personaldetails, byName, {"smith", "b"}, pd::Firstname, "Bob"},
        {tables::personaldetails, byName, {"B"}, pd::Firstname, "Cy"},
        {tables::personaldetails,
         byName,
         {"zz"},
         pd::Firstname,
         "Bob"}, // after every row: the last
        {tables::invoices, byNumber, {8}, number, 7},
        {tables::invoices, byNumber, {100}, number, 12},
        {tables::invoices, byNumber, {1}, number, 5},
    };
    for (const Case &c : cases) {
        const auto found = Table(c.table).findNearest(c.index, c.key);
        ASSERT_TRUE(found.ok()) << found.failure().text().toStdString();
        // A successful read may still hold no row, so both levels are checked before the row is
        // used.
        ASSERT_TRUE(found->has_value()) << c.key.first().toString().toStdString();
        // Comparing as text lets one list of cases cover a text field and a number field.
        EXPECT_EQ((*found)->value(c.field).toString(), c.expected.toString())
            << c.key.first().toString().toStdString();
    }
}

TEST(Table, FindKeyAndConditionsCompareTheirOwnWay)
{
    test::TestDatabase db({QStringLiteral("personaldetails")});
    addMembers(db);
    const Table members(tables::personaldetails);

    // The index compares without regard to case and stops at the first row in its order...
    const auto smith =
        members.findKey(indexes::personaldetails::surnamefirstname, {QStringLiteral("smith")});
    ASSERT_TRUE(smith.ok() && smith->has_value());
    EXPECT_EQ((*smith)->text(pd::Firstname), QStringLiteral("Al"));
    // ...a condition compares exactly.
    EXPECT_EQ(names(*members.rows(
                  Select(indexes::personaldetails::surnamefirstname).where(pd::Surname, "Smith"))),
              QStringList({"Bob"}));
    // The exact comparison goes by character code, where lower-case letters follow all the
    // capitals. So adams counts as greater than Brown, along with Smith and SMITH, which makes 3;
    // ignoring case it would be 2.
    EXPECT_EQ(*members.count(Select().where(pd::Surname, Select::Compare::Greater, "Brown")), 3);
    // A key that no row has is not a failure: the result is good and its optional is empty. A
    // field that does not exist, as in the next check, is a failure.
    EXPECT_FALSE(
        members.findKey(indexes::personaldetails::surnamefirstname, {QStringLiteral("Smyth")})
            ->has_value());
    EXPECT_EQ(members.rows(Select().where(u"NoSuchField", 1)).failure().detail()->field,
              QStringLiteral("NoSuchField"));
}

// Sends the same text through each way a value can enter a statement: a condition, an index key, a
// range, a removal and a counter change. If it were read as part of the statement, the condition
// would hold for all four members instead of none.
TEST(Table, ValuesNeverBecomeStatementText)
{
    test::TestDatabase db({QStringLiteral("personaldetails")});
    addMembers(db);
    const Table members(tables::personaldetails);

    EXPECT_TRUE(members.rows(Select().where(pd::Surname, Injection))->isEmpty());
    EXPECT_TRUE(members.rows(Select(indexes::personaldetails::surnamefirstname).key({Injection}))
                    ->isEmpty());
    EXPECT_EQ(*members.count(Select().between(pd::Surname, Injection, Injection)), 0);
    // The result is the number of rows removed, so 0 says that nothing matched.
    EXPECT_EQ(*members.removeRows(Select().where(pd::Surname, Injection)), 0);
    EXPECT_EQ(*members.add(pd::GradeTot, 1, Select().where(pd::Surname, Injection)), 0);
    // Read past Table, so the proof does not rest on the counts it returned. Had the add reached
    // all four members, the sum would be 4.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM personaldetails")).toInt(), 4);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT SUM(GradeTot) FROM personaldetails")).toInt(), 0);

    // Stored as typed, found again by its exact text.
    ASSERT_TRUE(members.insert({{pd::Surname, Injection}, {pd::Firstname, "Eve"}}).ok());
    EXPECT_EQ(names(*members.rows(Select().where(pd::Surname, Injection))), QStringList({"Eve"}));
}

// newRow fills in the defaults in memory and writes nothing. The defaults do not count as changes,
// yet post has to store them along with the fields that were set.
TEST(Table, NewRowStartsWithTheDefaultsBeforeItIsPosted)
{
    test::TestDatabase db({QStringLiteral("personaldetails")});
    const Table members(tables::personaldetails);
    Row member = members.newRow();

    EXPECT_TRUE(member.isNew());
    EXPECT_EQ(member.text(pd::AgeStatus), QStringLiteral("S"));
    EXPECT_TRUE(member.logical(pd::Trainingstatus));
    // A default of False is a real value: the field is not null, unlike Surname below, which has
    // no default and stays null until it is set.
    EXPECT_FALSE(member.isNull(pd::PhotoTag));
    EXPECT_FALSE(member.logical(pd::PhotoTag));
    EXPECT_EQ(member.integer(pd::ClubType), 1);
    EXPECT_EQ(member.value(pd::Clubnumber), QVariant(qint32(0)));
    EXPECT_EQ(member.value(pd::GradeTot), QVariant(qint32(0)));
    EXPECT_TRUE(member.isNull(pd::Surname));
    EXPECT_FALSE(member.isChanged());
    // No row exists in the database until post is called.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM personaldetails")).toInt(), 0);

    member.set(pd::Surname, "Smith");
    member.set(pd::DOB, QDate(2010, 2, 28));
    const Result<qint32> key = members.post(member);
    ASSERT_TRUE(key.ok()) << key.failure().text().toStdString();
    EXPECT_EQ(*key, 1);
    // post also writes the new key into the row it was given, so the same Row can go on to be
    // edited as a stored one.
    EXPECT_EQ(member.key(), 1);
    const auto stored = members.get(*key);
    ASSERT_TRUE(stored.ok() && stored->has_value());
    EXPECT_EQ((*stored)->text(pd::AgeStatus), QStringLiteral("S"));
    EXPECT_EQ((*stored)->date(pd::DOB), QDate(2010, 2, 28));
    // A logical True is stored as the number 1.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT Trainingstatus FROM personaldetails")).toInt(), 1);
}

TEST(Table, ValuesComeBackInTheirProgramTypes)
{
    test::TestDatabase db({QStringLiteral("cbextras")});
    const Table extras(tables::cbextras);
    Row speed = extras.newRow();
    speed.set(cb::PersonalUnique, 42);
    speed.set(cb::FeeValue, Money::fromUnits(123450)); // 12.345
    // Set as a plain floating-point number, but read back as Money further down. Half of 24.69 is
    // 12.345, or 123450 units, so the comparison fails if any digit is lost on the way.
    speed.set(cb::PrePaidValue, 24.69);
    speed.set(cb::LastTrainDate, QDate(2024, 2, 29));
    ASSERT_TRUE(extras.post(speed).ok());

    const auto stored = extras.findKey(indexes::cbextras::idxPersonalUnique, {42});
    ASSERT_TRUE(stored.ok() && stored->has_value());
    // The first star opens the Result, the second the optional; both were checked just above. The
    // reference stays valid because stored lives to the end of the test.
    const Row &row = **stored;
    EXPECT_EQ(row.money(cb::FeeValue), Money::fromUnits(123450));
    EXPECT_EQ(row.money(cb::PrePaidValue).percent(50), Money::fromUnits(123450));
    // Checks the type itself, since a QVariant that still held the stored text would also convert
    // to the right date.
    EXPECT_EQ(row.value(cb::LastTrainDate).metaType(), QMetaType::fromType<QDate>());
    EXPECT_EQ(row.date(cb::LastTrainDate), QDate(2024, 2, 29));
    EXPECT_EQ(row.value(cb::PersonalUnique).metaType(), QMetaType::fromType<qint32>());
    EXPECT_TRUE(row.isNull(cb::FeeDesc));
    // In the database the date is text in year-month-day form.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT LastTrainDate FROM cbextras")).toString(),
              QStringLiteral("2024-02-29"));
}

// Each case breaks one rule, on a new row or on one already stored. The refusal must name the
// field and the kind of rule, and the database must look as it did before the post.
TEST(Table, RefusedChecksNameTheirFieldAndWriteNothing)
{
    struct Case
    {
        const char *field;
        QVariant value;
        bool update; // on a stored row, else on a new one
        DataError::Kind kind;
        const char *check;
    };
    const QList<Case> cases{
        {"Percentpayment", 101, false, DataError::Kind::Maximum, "maximum"},
        {"Percentpayment", 101, true, DataError::Kind::Maximum, "maximum"},
        {"Percentpayment", -1, false, DataError::Kind::Minimum, "minimum"},
        {"Clubname", QString(), false, DataError::Kind::Required, "required"},
        {"Clubname", QString(), true, DataError::Kind::Required, "required"},
        {"Telefax", "x", false, DataError::Kind::UnknownField, ""},
    };
    for (const Case &c : cases) {
#ifndef QT_NO_DEBUG
        if (c.kind == DataError::Kind::UnknownField)
            continue; // a debug build stops at the unknown name itself (see FieldsTest)
#endif
        // A fresh database for every case, so that the row counts below depend on this case alone.
        test::TestDatabase db({QStringLiteral("clubnames")});
        const Table groups(tables::clubnames);
        Row group = groups.newRow();
        // A valid name first, so that the value set by the case is the only thing wrong with the
        // row. The two Clubname cases then overwrite it with a null text.
        group.set(club::Clubname, "Karate");
        if (c.update) {
            // From here on the row is a stored one, and the second post takes the update path
            // instead of the insert path.
            ASSERT_TRUE(groups.post(group).ok());
        }
        {
            // Naming a field the table does not have is reported at once, not only on posting.
            test::CapturedWarnings warnings;
            // set returns no error for a bad value. The fault comes out when the row is posted,
            // and only an unknown field also writes a warning here.
            group.set(QString::fromLatin1(c.field), c.value);
            EXPECT_EQ(warnings.texts().size(), c.kind == DataError::Kind::UnknownField ? 1 : 0);
        }

        const Result<qint32> posted = groups.post(group);

        ASSERT_FALSE(posted.ok()) << c.field;
        EXPECT_EQ(posted.failure().detail()->kind, c.kind) << c.field;
        EXPECT_EQ(posted.failure().detail()->check(), QString::fromLatin1(c.check)) << c.field;
        EXPECT_EQ(posted.failure().detail()->field, QString::fromLatin1(c.field));
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM clubnames")).toInt(),
                  c.update ? 1 : 0);
        if (c.update) {
            // Joins both fields into one text to check them together. The 50 is the default
            // percentage, which the test never sets; a 101 written in spite of the refusal would
            // give "101Karate", and a lost name would not match either.
            EXPECT_EQ(db.scalar(QStringLiteral("SELECT Percentpayment || Clubname FROM clubnames"))
                          .toString(),
                      QStringLiteral("50Karate"));
        }
    }
}

// Text longer than its field is cut without an error, while a memo is kept whole.
TEST(Table, AlphaTextIsStoredCutToItsSize)
{
    test::TestDatabase db({QStringLiteral("personaldetails")});
    const Table members(tables::personaldetails);
    // Fifty a's and then ten b's: the field holds 50 characters, so a single b in the result would
    // show a cut in the wrong place.
    const QString sixty = QString(50, u'a') + QString(10, u'b');

    Row member = members.newRow();
    member.set(pd::Email, sixty);
    member.set(pd::Comments, sixty); // a memo keeps its whole text
    ASSERT_TRUE(members.post(member).ok());

    // The row in hand shows the cut text too, so it agrees with what was stored.
    EXPECT_EQ(member.text(pd::Email), QString(50, u'a'));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT Email FROM personaldetails")).toString(),
              QString(50, u'a'));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT length(Comments) FROM personaldetails")).toInt(),
              60);
}

// The row is read with GradeTot 10, the database then goes down to 9, and the post changes only
// Firstname. Writing back every field would restore the old 10 and lose the session counted in
// between.
TEST(Table, PostingAnEditWritesOnlyTheChangedFields)
{
    test::TestDatabase db({QStringLiteral("personaldetails")});
    const Table members(tables::personaldetails);
    const qint32 key = *members.insert({{pd::Surname, "Smith"}, {pd::GradeTot, 10}});

    Row member = **members.get(key);
    // Another program counts a session meanwhile.
    db.exec(QStringLiteral("UPDATE personaldetails SET GradeTot = GradeTot - 1"));
    member.set(pd::Firstname, "Ann");
    ASSERT_TRUE(members.post(member).ok());

    EXPECT_EQ(db.scalar(QStringLiteral("SELECT GradeTot FROM personaldetails")).toInt(), 9);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT Firstname FROM personaldetails")).toString(),
              QStringLiteral("Ann"));
}

TEST(Table, RemovedRowsAreGoneAndASecondRemoveOrPostFails)
{
    test::TestDatabase db({QStringLiteral("personaldetails")});
    const Table members(tables::personaldetails);
    const qint32 key = *members.insert({{pd::Surname, "Smith"}});
    Row member = **members.get(key);

    ASSERT_TRUE(members.remove(key).ok());
    // Removing a key that is already gone is reported, not passed over as done.
    EXPECT_TRUE(members.remove(key).failure().is(DataError::Kind::NotFound));
    member.set(pd::Firstname, "Ann");
    // The row still carries its old key, so this is an update that finds nothing to change. It
    // must not insert the member again, which the count of 0 confirms.
    EXPECT_TRUE(members.post(member).failure().is(DataError::Kind::NotFound));
    EXPECT_EQ(*members.count(), 0);
    // Keys are never reused.
    EXPECT_EQ(*members.insert({{pd::Surname, "Jones"}}), key + 1);
}

TEST(Table, CountersChangeInOneStatementAndCanStopAtZero)
{
    test::TestDatabase db({QStringLiteral("cbextras")});
    const Table extras(tables::cbextras);
    db.exec(QStringLiteral("INSERT INTO cbextras (PersonalUnique, NumLessons) VALUES (7, 1), "
                           "(8, NULL), (9, 5)"));
    // Reads the stored count directly, so that the checks do not rely on Table's own reading.
    const auto lessons = [&db](int member) {
        return db.scalar(QStringLiteral("SELECT NumLessons FROM cbextras WHERE PersonalUnique = ?"),
                         {member});
    };

    const Select member7 = Select(indexes::cbextras::idxPersonalUnique).key({7});
    // add returns how many rows it matched, not the new count. With the floor, 1 goes to 0 and
    // then stays at 0, and the second call still returns 1 because the row was found. Without the
    // floor the same change goes on to -1.
    EXPECT_EQ(*extras.add(cb::NumLessons, -1, member7, Table::Floor::Zero), 1);
    EXPECT_EQ(lessons(7).toInt(), 0);
    EXPECT_EQ(*extras.add(cb::NumLessons, -1, member7, Table::Floor::Zero), 1);
    EXPECT_EQ(lessons(7).toInt(), 0);
    EXPECT_EQ(*extras.add(cb::NumLessons, -1, member7), 1);
    EXPECT_EQ(lessons(7).toInt(), -1);
    // An empty count is 0.
    EXPECT_EQ(*extras.add(cb::NumLessons, 3, Select().where(cb::PersonalUnique, 8)), 1);
    EXPECT_EQ(lessons(8).toInt(), 3);
    // Member 9 was in none of the selections and keeps its 5.
    EXPECT_EQ(lessons(9).toInt(), 5);
    // No such member: nothing changed, and the caller can tell.
    EXPECT_EQ(*extras.add(cb::NumLessons, -1, Select().where(cb::PersonalUnique, 99)), 0);
    // FeeDesc is a field of this table, yet adding to it is answered with the same kind of failure
    // as a name that does not exist.
    EXPECT_TRUE(extras.add(cb::FeeDesc, 1, member7).failure().is(DataError::Kind::UnknownField));
}

// The key gives a value for the member only, and the index puts that member's licences in order,
// latest expiry first. C, D, A is neither the order of insertion (A, C, D) nor that of rising
// dates (A, D, C), and B belongs to member 2.
TEST(Table, DetailRowsFollowTheirMasterInTheIndexOrder)
{
    test::TestDatabase db({QStringLiteral("oldlicences")});
    const Table licences(tables::oldlicences);
    for (const auto &[member, expiry, number] : {std::tuple{1, QDate(2022, 3, 1), "A"},
                                                 {2, QDate(2025, 1, 1), "B"},
                                                 {1, QDate(2024, 3, 1), "C"},
                                                 {1, QDate(2023, 3, 1), "D"}}) {
        ASSERT_TRUE(licences
                        .insert({{lic::LicenceReference, member},
                                 {lic::LicenceexpiryOld, expiry},
                                 {lic::LicencenumberOld, number}})
                        .ok());
    }

    const auto rows = licences.rows(Select(indexes::oldlicences::idxreference_date).key({1}));
    ASSERT_TRUE(rows.ok());
    QStringList numbers;
    for (const Row &row : *rows)
        numbers << row.text(lic::LicencenumberOld);
    EXPECT_EQ(numbers, QStringList({"C", "D", "A"}));
    EXPECT_EQ((*rows).first().date(lic::LicenceexpiryOld), QDate(2024, 3, 1));
}

// Ignoring case has to work beyond the plain Latin letters, so Ñ equals ñ and Ú equals ú. Accents
// still count: Nunez is never found by ñ.
TEST(Table, ConditionsIgnoringCaseFoldEveryLetter)
{
    test::TestDatabase db({QStringLiteral("personaldetails")});
    addMembers(db);
    const Table members(tables::personaldetails);
    for (const auto &[surname, firstname] :
         {std::pair{u"Ñúñez", "Ana"}, {u"ÑÚÑEZ", "Eva"}, {u"Nunez", "Ivo"}, {u"50%_off", "Oz"}}) {
        ASSERT_TRUE(members.insert(
            {{pd::Surname, QString::fromUtf16(surname)}, {pd::Firstname, firstname}}));
    }
    using enum Select::Compare;
    // No order is asked for, so the expected names stand in key order. The signs % and _ are
    // ordinary characters: as a wildcard "%" would match everybody, and "0_" would match the "0%"
    // in 50%_off. For Greater, ñ sorts after s, which brings in Ana and Eva but not Ivo.
    const struct
    {
        Select::Compare compare;
        QString text;
        QStringList expected;
    } cases[] = {
        {Contains, QStringLiteral("ÑÚ"), {"Ana", "Eva"}},
        {Contains, QStringLiteral("ñez"), {"Ana", "Eva"}},
        {Equal, QStringLiteral("ñúñez"), {"Ana", "Eva"}},
        {StartsWith, QStringLiteral("SMI"), {"Bob", "Al"}},
        {StartsWith, QStringLiteral("mith"), {}},
        {Contains, QStringLiteral("%"), {"Oz"}},
        {Contains, QStringLiteral("0_"), {}},
        {NotEqual, QStringLiteral("SMITH"), {"Zoe", "Cy", "Ana", "Eva", "Ivo", "Oz"}},
        {Greater, QStringLiteral("S"), {"Bob", "Al", "Ana", "Eva"}},
    };
    for (const auto &[compare, text, expected] : cases) {
        const auto found = members.rows(Select().whereIgnoringCase(pd::Surname, compare, text));
        ASSERT_TRUE(found) << found.failure().text().toStdString();
        EXPECT_EQ(names(*found), expected) << text.toStdString();
    }
    // Without it, equality keeps every letter's case.
    EXPECT_EQ(names(*members.rows(Select().where(pd::Surname, QStringLiteral("ÑÚÑEZ")))),
              QStringList({"Eva"}));
}

TEST(Table, AThousandConditionsRun)
{
    test::TestDatabase db({QStringLiteral("personaldetails")});
    addMembers(db);
    Select select;
    for (int i = 0; i < 1000; ++i) {
        // Two conditions a round make 2000. All of them hold for every member, whose GradeTot is 0
        // and whose surname is no number, so only the exact "Smith" added afterwards narrows the
        // result, to Bob.
        select.where(pd::GradeTot, Select::Compare::NotEqual, i + 1)
            .whereIgnoringCase(pd::Surname, Select::Compare::NotEqual, QString::number(i));
    }
    const auto found = Table(tables::personaldetails).rows(select.where(pd::Surname, "Smith"));
    ASSERT_TRUE(found) << found.failure().text().toStdString();
    EXPECT_EQ(names(*found), QStringList({"Bob"}));
}

// A row callback may use the data layer as any code does: hundreds of statements of other
// texts, and the walk's own text again, never drop or reuse the statement being walked.
TEST(Table, ARowCallbackMayRunHundredsOfOtherStatements)
{
    test::TestDatabase db({QStringLiteral("personaldetails")});
    addMembers(db);
    const Select walk(indexes::personaldetails::surnamefirstname);
    QStringList walked;
    const Result<> read = Table(tables::personaldetails).forEachRow(walk, [&](const Row &row) {
        walked << row.text(pd::Firstname);
        // The extra statements run once, while the first row is being handled and three rows are
        // still to come.
        if (walked.size() != 1)
            return;
        Select other;
        for (int i = 0; i < 300; ++i) {
            // Each round adds one more condition to the same Select, so the 300 counts have 300
            // different statement texts.
            other.where(pd::GradeTot, Select::Compare::NotEqual, i + 1);
            EXPECT_TRUE(Table(tables::personaldetails).count(other));
        }
        // The same selection as the outer walk, run while that walk is still open. It must read
        // all four rows from the start without moving the outer one.
        EXPECT_EQ(Table(tables::personaldetails).rows(walk)->size(), 4);
    });
    ASSERT_TRUE(read) << read.failure().text().toStdString();
    // The walk goes on after the first row as if nothing had run in between.
    EXPECT_EQ(walked, QStringList({"Zoe", "Cy", "Al", "Bob"}));
}

// A window may reach past the last row and then holds just what is left. An offset behind the last
// row or a count of 0 gives no rows, and a negative offset reads from the first row.
TEST(Table, AWindowReadsUpToItsCountFromItsOffset)
{
    test::TestDatabase db({QStringLiteral("personaldetails")});
    addMembers(db);
    const Table members(tables::personaldetails);
    const Select byName(indexes::personaldetails::surnamefirstname);
    const struct
    {
        int offset;
        int count;
        QStringList expected;
    } cases[] = {
        {0, 2, {"Zoe", "Cy"}}, {2, 2, {"Al", "Bob"}}, {3, 5, {"Bob"}}, {4, 1, {}}, {1, 0, {}},
        {-3, 1, {"Zoe"}},
    };
    for (const auto &[offset, count, expected] : cases) {
        const auto window = members.window(byName, offset, count);
        ASSERT_TRUE(window) << window.failure().text().toStdString();
        EXPECT_EQ(names(*window), expected) << offset << " " << count;
    }
    EXPECT_EQ(names(*members.window(Select().where(pd::Surname, "Smith"), 0, 10)),
              QStringList({"Bob"}));
    EXPECT_TRUE(
        Table(u"nosuchtable").window(byName, 0, 1).failure().is(DataError::Kind::UnknownTable));

    // Told how many rows there are, a window in the later half is read from the end: the same
    // rows in the same order, names the same as the order compares them included.
    for (const char *firstname : {"Ann", "Dee", "Eve"})
        db.exec(QStringLiteral("INSERT INTO personaldetails (Surname, Firstname) VALUES ('smith', ?)"),
                {QString::fromLatin1(firstname)});
    // There are now seven rows: Zoe, Cy, Al, Ann, Bob, Dee, Eve. Offsets 7 and 8 lie past the end
    // and must give nothing.
    for (int offset = 0; offset <= 8; ++offset) {
        for (int count = 1; count <= 4; ++count) {
            // The 7 is the true number of rows. At offset 5 with count 4 only Dee and Eve remain;
            // taking four rows from the end would wrongly bring Ann and Bob as well.
            const auto fromEnd = members.window(byName, offset, count, 7);
            ASSERT_TRUE(fromEnd) << fromEnd.failure().text().toStdString();
            EXPECT_EQ(names(*fromEnd), names(*members.window(byName, offset, count)))
                << offset << " " << count;
        }
    }
}

// Counting by group compares as the order does, so that a key look-up on a group's values reads
// exactly the rows counted for it.
TEST(Table, CountsGroupAsTheOrderComparesAndMatchTheirKeyLookUps)
{
    test::TestDatabase db({QStringLiteral("personaldetails")});
    addMembers(db);
    // A member without a surname, to show that null makes a group of its own and can be looked up
    // by key like the others.
    db.exec(
        QStringLiteral("INSERT INTO personaldetails (Surname, Firstname) VALUES (NULL, 'Nil')"));
    const Table members(tables::personaldetails);
    // The order does two jobs: its fields form the groups, and the groups come back sorted by it.
    const Select bySurname = Select().orderBy({pd::Surname});
    const auto counts = members.counts(bySurname);
    ASSERT_TRUE(counts) << counts.failure().text().toStdString();
    QStringList surnames;
    QList<int> rows;
    for (const Table::Count &count : *counts) {
        // Smith and SMITH fall into one group, whose value may be either spelling, so it is
        // lowered before comparing.
        surnames << count.values[0].toString().toLower();
        rows << count.rows;
        // The group's values go back in as a key, which has to find as many rows as were counted:
        // 2 for the Smiths and 1 for the null surname.
        EXPECT_EQ(*members.count(Select(bySurname).key(count.values)), count.rows)
            << count.values[0].toString().toStdString();
    }
    // The empty text is the null surname, which sorts before all the others.
    EXPECT_EQ(surnames, QStringList({"", "adams", "brown", "smith"}));
    EXPECT_EQ(rows, QList<int>({1, 1, 1, 2}));
    // Conditions apply before the counting. Only Al's row is left, so the value must be his own
    // spelling, in capitals.
    const auto al = members.counts(Select(bySurname).where(pd::Firstname, "Al"));
    ASSERT_TRUE(al && al->size() == 1);
    EXPECT_EQ(al->first().values, QVariantList({QStringLiteral("SMITH")}));
    EXPECT_TRUE(members.counts(Select().orderBy(QStringList{"NoSuchField"}))
                    .failure()
                    .is(DataError::Kind::UnknownField));
}
