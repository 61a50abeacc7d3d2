#include "storage/core/Table.h"

#include "support/CapturedWarnings.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

const QString Injection = QStringLiteral("x' OR '1'='1");

// Members in an order that neither their keys nor a case-sensitive sort would give.
void addMembers(const test::TestDatabase &db)
{
    for (const auto &[surname, firstname] :
         {std::pair{"Smith", "Bob"}, {"adams", "Zoe"}, {"SMITH", "Al"}, {"Brown", "Cy"}}) {
        db.exec(QStringLiteral("INSERT INTO personaldetails (Surname, Firstname) VALUES (?, ?)"),
                {QString::fromLatin1(surname), QString::fromLatin1(firstname)});
    }
}

void addInvoices(const test::TestDatabase &db)
{
    for (int number : {5, 12, 7})
        db.exec(QStringLiteral("INSERT INTO invoices (InvoiceNumber) VALUES (?)"), {number});
}

QStringList names(const QList<Row> &rows)
{
    QStringList result;
    for (const Row &row : rows)
        result << row.text(u"Firstname");
    return result;
}

QList<int> invoiceNumbers(const QList<Row> &rows)
{
    QList<int> result;
    for (const Row &row : rows)
        result << row.integer(u"InvoiceNumber");
    return result;
}

} // namespace

TEST(Table, OpensByItsNameInAnyCaseWithOrWithoutExtension)
{
    test::TestDatabase db({QStringLiteral("personaldetails")});
    for (const QString &name :
         {QStringLiteral("personaldetails.DB"), QStringLiteral("PersonalDetails"),
          QStringLiteral("PERSONALDETAILS.db")}) {
        const Table table(name);
        EXPECT_EQ(table.name(), QStringLiteral("personaldetails"));
        EXPECT_TRUE(table.check().ok()) << name.toStdString();
    }
    EXPECT_EQ(Table(u"stock").check().error().kind, DbError::Kind::UnknownTable);
    EXPECT_EQ(Table(u"nosuchtable").rows().error().kind, DbError::Kind::UnknownTable);
}

TEST(Table, RowsComeInTheOrderOfTheNamedIndex)
{
    test::TestDatabase db({QStringLiteral("personaldetails"), QStringLiteral("invoices")});
    addMembers(db);
    addInvoices(db);

    const Table members(u"personaldetails.DB");
    // surnamefirstname compares text without regard to case; the primary order is the key.
    EXPECT_EQ(names(*members.rows(Select(u"surnamefirstname"))),
              QStringList({"Zoe", "Cy", "Al", "Bob"}));
    EXPECT_EQ(names(*members.rows()), QStringList({"Bob", "Zoe", "Al", "Cy"}));
    EXPECT_EQ(names(*members.rows(Select().orderBy({"Surname", "Firstname"}))),
              QStringList({"Zoe", "Cy", "Al", "Bob"}));
    EXPECT_EQ(members.rows(Select().orderBy({"Surname", "Forename"})).error().field,
              QStringLiteral("Forename"));

    const Table invoices(u"invoices.DB");
    EXPECT_EQ(invoiceNumbers(*invoices.rows(Select(u"idxInvNumDescend"))), QList<int>({12, 7, 5}));
    EXPECT_EQ(invoices.rows(Select(u"idxNoSuchIndex")).error().kind, DbError::Kind::UnknownIndex);
}

TEST(Table, FindNearestLandsAtOrAfterTheKeyInTheIndexOrder)
{
    test::TestDatabase db({QStringLiteral("personaldetails"), QStringLiteral("invoices")});
    addMembers(db);
    addInvoices(db);

    struct Case
    {
        const char *table;
        const char *index;
        QVariantList key;
        QVariant expected; // Firstname of the member, or InvoiceNumber
    };
    const QList<Case> cases{
        {"personaldetails", "surnamefirstname", {"smi"}, "Al"},
        {"personaldetails", "surnamefirstname", {"Smith", ""}, "Al"},
        {"personaldetails", "surnamefirstname", {"smith", "b"}, "Bob"},
        {"personaldetails", "surnamefirstname", {"B"}, "Cy"},
        {"personaldetails", "surnamefirstname", {"zz"}, "Bob"}, // after every row: the last
        {"invoices", "idxInvNumDescend", {8}, 7},
        {"invoices", "idxInvNumDescend", {100}, 12},
        {"invoices", "idxInvNumDescend", {1}, 5},
    };
    for (const Case &c : cases) {
        const Table table(QString::fromLatin1(c.table));
        const auto found = table.findNearest(QString::fromLatin1(c.index), c.key);
        ASSERT_TRUE(found.ok()) << found.error().text.toStdString();
        ASSERT_TRUE(found->has_value()) << c.key.first().toString().toStdString();
        const QVariant value = (*found)->hasField(u"Firstname") ? (*found)->value(u"Firstname")
                                                                : (*found)->value(u"InvoiceNumber");
        EXPECT_EQ(value.toString(), c.expected.toString())
            << c.key.first().toString().toStdString();
    }
}

TEST(Table, FindKeyAndConditionsCompareTheirOwnWay)
{
    test::TestDatabase db({QStringLiteral("personaldetails")});
    addMembers(db);
    const Table members(u"personaldetails");

    // The index compares without regard to case and stops at the first row in its order...
    const auto smith = members.findKey(u"surnamefirstname", {QStringLiteral("smith")});
    ASSERT_TRUE(smith.ok() && smith->has_value());
    EXPECT_EQ((*smith)->text(u"Firstname"), QStringLiteral("Al"));
    // ...a condition compares exactly.
    EXPECT_EQ(names(*members.rows(Select(u"surnamefirstname").where(u"Surname", "Smith"))),
              QStringList({"Bob"}));
    EXPECT_EQ(*members.count(Select().where(u"Surname", Select::Compare::Greater, "Brown")), 3);
    EXPECT_FALSE(members.findKey(u"surnamefirstname", {QStringLiteral("Smyth")})->has_value());
    EXPECT_EQ(members.rows(Select().where(u"NoSuchField", 1)).error().field,
              QStringLiteral("NoSuchField"));
}

TEST(Table, ValuesNeverBecomeStatementText)
{
    test::TestDatabase db({QStringLiteral("personaldetails")});
    addMembers(db);
    const Table members(u"personaldetails");

    EXPECT_TRUE(members.rows(Select().where(u"Surname", Injection))->isEmpty());
    EXPECT_TRUE(members.rows(Select(u"surnamefirstname").key({Injection}))->isEmpty());
    EXPECT_EQ(*members.count(Select().between(u"Surname", Injection, Injection)), 0);
    EXPECT_EQ(*members.removeRows(Select().where(u"Surname", Injection)), 0);
    EXPECT_EQ(*members.add(u"GradeTot", 1, Select().where(u"Surname", Injection)), 0);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM personaldetails")).toInt(), 4);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT SUM(GradeTot) FROM personaldetails")).toInt(), 0);

    // Stored as typed, found again by its exact text.
    ASSERT_TRUE(members.insert({{u"Surname", Injection}, {u"Firstname", "Eve"}}).ok());
    EXPECT_EQ(names(*members.rows(Select().where(u"Surname", Injection))), QStringList({"Eve"}));
}

TEST(Table, NewRowStartsWithTheDefaultsBeforeItIsPosted)
{
    test::TestDatabase db({QStringLiteral("personaldetails")});
    const Table members(u"personaldetails");
    Row member = members.newRow();

    EXPECT_TRUE(member.isNew());
    EXPECT_EQ(member.text(u"AgeStatus"), QStringLiteral("S"));
    EXPECT_TRUE(member.logical(u"Trainingstatus"));
    EXPECT_FALSE(member.isNull(u"PhotoTag"));
    EXPECT_FALSE(member.logical(u"PhotoTag"));
    EXPECT_EQ(member.integer(u"ClubType"), 1);
    EXPECT_EQ(member.value(u"Clubnumber"), QVariant(qint32(0)));
    EXPECT_EQ(member.value(u"GradeTot"), QVariant(qint32(0)));
    EXPECT_TRUE(member.isNull(u"Surname"));
    EXPECT_FALSE(member.isChanged());
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM personaldetails")).toInt(), 0);

    member.set(u"Surname", "Smith");
    member.set(u"DOB", QDate(2010, 2, 28));
    const DbExpected<qint32> key = members.post(member);
    ASSERT_TRUE(key.ok()) << key.error().text.toStdString();
    EXPECT_EQ(*key, 1);
    EXPECT_EQ(member.key(), 1);
    const auto stored = members.get(*key);
    ASSERT_TRUE(stored.ok() && stored->has_value());
    EXPECT_EQ((*stored)->text(u"AgeStatus"), QStringLiteral("S"));
    EXPECT_EQ((*stored)->date(u"DOB"), QDate(2010, 2, 28));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT Trainingstatus FROM personaldetails")).toInt(), 1);
}

TEST(Table, ValuesComeBackInTheirProgramTypes)
{
    test::TestDatabase db({QStringLiteral("cbextras")});
    const Table extras(u"cbextras");
    Row speed = extras.newRow();
    speed.set(u"PersonalUnique", 42);
    speed.set(u"FeeValue", Money::fromUnits(123450)); // 12.345
    speed.set(u"PrePaidValue", 24.69);
    speed.set(u"LastTrainDate", QDate(2024, 2, 29));
    ASSERT_TRUE(extras.post(speed).ok());

    const auto stored = extras.findKey(u"idxPersonalUnique", {42});
    ASSERT_TRUE(stored.ok() && stored->has_value());
    const Row &row = **stored;
    EXPECT_EQ(row.money(u"FeeValue"), Money::fromUnits(123450));
    EXPECT_EQ(row.money(u"PrePaidValue").percent(50), Money::fromUnits(123450));
    EXPECT_EQ(row.value(u"LastTrainDate").metaType(), QMetaType::fromType<QDate>());
    EXPECT_EQ(row.date(u"LastTrainDate"), QDate(2024, 2, 29));
    EXPECT_EQ(row.value(u"PersonalUnique").metaType(), QMetaType::fromType<qint32>());
    EXPECT_TRUE(row.isNull(u"FeeDesc"));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT LastTrainDate FROM cbextras")).toString(),
              QStringLiteral("2024-02-29"));
}

TEST(Table, RefusedChecksNameTheirFieldAndWriteNothing)
{
    struct Case
    {
        const char *field;
        QVariant value;
        bool update; // on a stored row, else on a new one
        DbError::Kind kind;
        const char *check;
    };
    const QList<Case> cases{
        {"Percentpayment", 101, false, DbError::Kind::Maximum, "maximum"},
        {"Percentpayment", 101, true, DbError::Kind::Maximum, "maximum"},
        {"Percentpayment", -1, false, DbError::Kind::Minimum, "minimum"},
        {"Clubname", QString(), false, DbError::Kind::Required, "required"},
        {"Clubname", QString(), true, DbError::Kind::Required, "required"},
        {"Telefax", "x", false, DbError::Kind::UnknownField, ""},
    };
    for (const Case &c : cases) {
        test::TestDatabase db({QStringLiteral("clubnames")});
        const Table groups(u"clubnames.DB");
        Row group = groups.newRow();
        group.set(u"Clubname", "Karate");
        if (c.update) {
            ASSERT_TRUE(groups.post(group).ok());
        }
        {
            // Naming a field the table does not have is reported at once, not only on posting.
            test::CapturedWarnings warnings;
            group.set(QString::fromLatin1(c.field), c.value);
            EXPECT_EQ(warnings.texts().size(), c.kind == DbError::Kind::UnknownField ? 1 : 0);
        }

        const DbExpected<qint32> posted = groups.post(group);

        ASSERT_FALSE(posted.ok()) << c.field;
        EXPECT_EQ(posted.error().kind, c.kind) << c.field;
        EXPECT_EQ(posted.error().check(), QString::fromLatin1(c.check)) << c.field;
        EXPECT_EQ(posted.error().field, QString::fromLatin1(c.field));
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM clubnames")).toInt(),
                  c.update ? 1 : 0);
        if (c.update) {
            EXPECT_EQ(db.scalar(QStringLiteral("SELECT Percentpayment || Clubname FROM clubnames"))
                          .toString(),
                      QStringLiteral("50Karate"));
        }
    }
}

TEST(Table, AlphaTextIsStoredCutToItsSize)
{
    test::TestDatabase db({QStringLiteral("personaldetails")});
    const Table members(u"personaldetails");
    const QString sixty = QString(50, u'a') + QString(10, u'b');

    Row member = members.newRow();
    member.set(u"Email", sixty);
    member.set(u"Comments", sixty); // a memo keeps its whole text
    ASSERT_TRUE(members.post(member).ok());

    EXPECT_EQ(member.text(u"Email"), QString(50, u'a'));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT Email FROM personaldetails")).toString(),
              QString(50, u'a'));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT length(Comments) FROM personaldetails")).toInt(),
              60);
}

TEST(Table, PostingAnEditWritesOnlyTheChangedFields)
{
    test::TestDatabase db({QStringLiteral("personaldetails")});
    const Table members(u"personaldetails");
    const qint32 key = *members.insert({{u"Surname", "Smith"}, {u"GradeTot", 10}});

    Row member = **members.get(key);
    // Another program counts a session meanwhile.
    db.exec(QStringLiteral("UPDATE personaldetails SET GradeTot = GradeTot - 1"));
    member.set(u"Firstname", "Ann");
    ASSERT_TRUE(members.post(member).ok());

    EXPECT_EQ(db.scalar(QStringLiteral("SELECT GradeTot FROM personaldetails")).toInt(), 9);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT Firstname FROM personaldetails")).toString(),
              QStringLiteral("Ann"));
}

TEST(Table, RemovedRowsAreGoneAndASecondRemoveOrPostFails)
{
    test::TestDatabase db({QStringLiteral("personaldetails")});
    const Table members(u"personaldetails");
    const qint32 key = *members.insert({{u"Surname", "Smith"}});
    Row member = **members.get(key);

    ASSERT_TRUE(members.remove(key).ok());
    EXPECT_EQ(members.remove(key).error().kind, DbError::Kind::NotFound);
    member.set(u"Firstname", "Ann");
    EXPECT_EQ(members.post(member).error().kind, DbError::Kind::NotFound);
    EXPECT_EQ(*members.count(), 0);
    // Keys are never reused.
    EXPECT_EQ(*members.insert({{u"Surname", "Jones"}}), key + 1);
}

TEST(Table, CountersChangeInOneStatementAndCanStopAtZero)
{
    test::TestDatabase db({QStringLiteral("cbextras")});
    const Table extras(u"cbextras.db");
    db.exec(QStringLiteral("INSERT INTO cbextras (PersonalUnique, NumLessons) VALUES (7, 1), "
                           "(8, NULL), (9, 5)"));
    const auto lessons = [&db](int member) {
        return db.scalar(QStringLiteral("SELECT NumLessons FROM cbextras WHERE PersonalUnique = ?"),
                         {member});
    };

    const Select member7 = Select(u"idxPersonalUnique").key({7});
    EXPECT_EQ(*extras.add(u"NumLessons", -1, member7, Table::Floor::Zero), 1);
    EXPECT_EQ(lessons(7).toInt(), 0);
    EXPECT_EQ(*extras.add(u"NumLessons", -1, member7, Table::Floor::Zero), 1);
    EXPECT_EQ(lessons(7).toInt(), 0);
    EXPECT_EQ(*extras.add(u"NumLessons", -1, member7), 1);
    EXPECT_EQ(lessons(7).toInt(), -1);
    // An empty count is 0.
    EXPECT_EQ(*extras.add(u"NumLessons", 3, Select().where(u"PersonalUnique", 8)), 1);
    EXPECT_EQ(lessons(8).toInt(), 3);
    EXPECT_EQ(lessons(9).toInt(), 5);
    // No such member: nothing changed, and the caller can tell.
    EXPECT_EQ(*extras.add(u"NumLessons", -1, Select().where(u"PersonalUnique", 99)), 0);
    EXPECT_EQ(extras.add(u"FeeDesc", 1, member7).error().kind, DbError::Kind::UnknownField);
}

TEST(Table, DetailRowsFollowTheirMasterInTheIndexOrder)
{
    test::TestDatabase db({QStringLiteral("oldlicences")});
    const Table licences(u"oldlicences");
    for (const auto &[member, expiry, number] : {std::tuple{1, QDate(2022, 3, 1), "A"},
                                                 {2, QDate(2025, 1, 1), "B"},
                                                 {1, QDate(2024, 3, 1), "C"},
                                                 {1, QDate(2023, 3, 1), "D"}}) {
        ASSERT_TRUE(licences
                        .insert({{u"LicenceReference", member},
                                 {u"LicenceexpiryOld", expiry},
                                 {u"LicencenumberOld", number}})
                        .ok());
    }

    const auto rows = licences.rows(Select(u"idxreference_date").key({1}));
    ASSERT_TRUE(rows.ok());
    QStringList numbers;
    for (const Row &row : *rows)
        numbers << row.text(u"LicencenumberOld");
    EXPECT_EQ(numbers, QStringList({"C", "D", "A"}));
    EXPECT_EQ((*rows).first().date(u"LicenceexpiryOld"), QDate(2024, 3, 1));
}
