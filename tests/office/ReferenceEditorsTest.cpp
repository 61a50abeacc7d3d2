/*
 * Drives the reference data editors (centre details, membership types, instructors and others)
 * through the main window and checks the messages raised, what is shown and what the database then
 * holds. Tests put in the rows they need, open a window, click buttons by object name and read the
 * tables back with SQL. The message log grows throughout a test, so it is cleared wherever a later
 * step compares the whole list. Answers to confirmation questions must be queued before the click
 * that asks.
 */
#include "OfficeFixture.h"
#include "office/core/CentreDetails.h"
#include "platform/core/Clock.h"
#include "storage/core/Table.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>

using namespace tolvane;
using namespace tolvane::test;

namespace {

class ReferenceEditors : public OfficeFixture
{
protected:
    // Types text into a bound box as a user does, and leaves the box.
    static void type(const QObject &parent, const char *name, const QString &text)
    {
        // The old contents are selected so that the first key replaces them. An empty text would
        // send no keys and leave the box as it was, so a blank entry has to be typed as spaces.
        auto *box = child<QLineEdit>(parent, name);
        box->selectAll();
        QTest::keyClicks(box, text);
        // Key clicks do not move the focus, so the signal a user causes by leaving the box is
        // emitted by hand. Whatever the editor does on leaving, such as putting a postcode in
        // capitals, would otherwise not be triggered here.
        Q_EMIT box->editingFinished();
    }

    // Fixes today as 14 March 2026. The instructor tests expect exactly this date wherever no
    // expiry was entered, so changing it means changing their expected values too.
    clock::ScopedFixed now{QDateTime(QDate(2026, 3, 14), QTime(10, 0))};
};

} // namespace

// Goes through the whole life of one centre entry: nothing to edit, a refused update, a corrected
// one, reopening and cancelling. Adding and deleting stay disabled, so the row has to be inserted
// by SQL.
TEST_F(ReferenceEditors, CentreDetailsEditOnlyTheExistingRow)
{
    auto empty = showWindow();
    click(*empty, "btnClubEditorEdit");
    EXPECT_EQ(messages.texts(),
              QStringList{"There are no Centre Detail Records to EDIT. [TL:L5473]"});
    // This window was opened on empty tables. It is destroyed before the rows are inserted, and
    // the next window starts with them in place.
    empty.reset();
    messages.clear();

    db.exec("INSERT INTO clubnames (Clubname, County) VALUES ('Old Name', 'Kent')");
    db.exec("INSERT INTO countynames (County) VALUES ('Kent'), ('Avon')");
    auto window = showWindow();
    EXPECT_FALSE(child(*window, "btnClubEditorAdd")->isEnabled());
    EXPECT_FALSE(child(*window, "btnClubEditorDelete")->isEnabled());
    click(*window, "btnClubEditorEdit");
    EXPECT_FALSE(child<QWidget>(*window, "PanelClubEditor")->isHidden());
    // No delivery address of its own: its fields are covered until the box is ticked.
    auto *delivery = child<QWidget>(*window, "PanelDeliveryAddress");
    EXPECT_TRUE(delivery->isHidden());
    child(*window, "dbcDelAddress")->click();
    EXPECT_FALSE(delivery->isHidden());

    // Three spaces do not count as a name, which makes this the one invalid entry reported below.
    // The lower-case postcodes are not counted as invalid.
    type(*window, "DBEditClubname", QStringLiteral("   "));
    type(*window, "DBEditClubPostcode", QStringLiteral("ab1 2cd"));
    type(*window, "DBEditDelPostCode", QStringLiteral("xy9 8zz"));
    // The capitals appear as soon as the box is left, before anything is stored.
    EXPECT_EQ(child<QLineEdit>(*window, "DBEditClubPostcode")->text(), QStringLiteral("AB1 2CD"));
    click(*window, "btnClubEditorOKUpdate");
    EXPECT_EQ(messages.texts(),
              QStringList{"1 entry has invalid data! please correct and try again [TL:L5513]"});
    // A refused update keeps the editor open with its contents. Only the name is typed again
    // below, yet both postcodes reach the table.
    EXPECT_FALSE(child<QWidget>(*window, "PanelClubEditor")->isHidden());

    type(*window, "DBEditClubname", QStringLiteral("Tolvane Centre"));
    click(*window, "btnClubEditorOKUpdate");
    // The log was not cleared after the refusal, so a size of still 1 means that the second update
    // raised no message.
    EXPECT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(child<QWidget>(*window, "PanelClubEditor")->isHidden());
    // One row after the update shows that the existing entry was changed and no second one added.
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM clubnames").toInt(), 1);
    QSqlQuery row =
        db.exec("SELECT Clubname, Postcode, DelPostCode, DeliveryDifferent, County FROM clubnames");
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.value(0).toString(), QStringLiteral("Tolvane Centre"));
    EXPECT_EQ(row.value(1).toString(), QStringLiteral("AB1 2CD"));
    EXPECT_EQ(row.value(2).toString(), QStringLiteral("XY9 8ZZ"));
    // Ticking dbcDelAddress is what set this to 1; the inserted row gave no value for it.
    EXPECT_EQ(row.value(3).toInt(), 1);
    EXPECT_EQ(row.value(4).toString(), QStringLiteral("Kent"));

    // The cover follows the stored choice when the entry opens again.
    click(*window, "btnClubEditorEdit");
    EXPECT_FALSE(delivery->isHidden());
    type(*window, "DBEditClubname", QStringLiteral("Not kept"));
    click(*window, "btnClubEditorCancel");
    EXPECT_EQ(db.scalar("SELECT Clubname FROM clubnames").toString(),
              QStringLiteral("Tolvane Centre"));
}

TEST_F(ReferenceEditors, MembershipTypesAppearInAndDisappearFromBothPickers)
{
    // The window is made without being shown, so that both pickers can be registered first. They
    // are declared after the window and therefore destroyed before it, so its closing cannot
    // depend on them.
    auto window = makeWindow();
    QComboBox selectMT, selectType;
    window->pickers().addMembershipTypePicker(&selectMT);
    window->pickers().addMembershipTypePicker(&selectType);
    window->show();

    click(*window, "btnMembTypeEditEDIT");
    EXPECT_EQ(messages.texts(),
              QStringList{"There is no Membership Type data to EDIT. [TL:L10383]"});
    messages.clear();

    click(*window, "btnMembTypeEditADD");
    // Nothing has been typed yet, so the save is refused. The entry stays open, and the next text
    // goes into it without another click on ADD.
    click(*window, "btnMTEsave");
    EXPECT_EQ(messages.texts(),
              QStringList{"1 entry has invalid data! please correct and try again [TL:L10434]"});
    type(*window, "DBEditMemberTypeDesc", QStringLiteral("Junior"));
    click(*window, "btnMTEsave");
    click(*window, "btnMembTypeEditADD");
    type(*window, "DBEditMemberTypeDesc", QStringLiteral("Adult"));
    click(*window, "btnMTEsave");
    // Both pickers must follow every change. The types stand in the order they were added, not by
    // alphabet, below a heading entry.
    for (QComboBox *picker : {&selectMT, &selectType})
        EXPECT_EQ(items(*picker), (QStringList{"SELECT MEMBERSHIP TYPE", "Junior", "Adult"}));

    // No row is chosen here: the edit applies to Adult, the type added last, and the new name
    // takes its place in the list.
    click(*window, "btnMembTypeEditEDIT");
    type(*window, "DBEditMemberTypeDesc", QStringLiteral("Adults"));
    click(*window, "btnMTEupdate");
    EXPECT_EQ(items(selectType), (QStringList{"SELECT MEMBERSHIP TYPE", "Junior", "Adults"}));

    // A deleted type cannot be chosen any more; with none left only "N/A" remains.
    messages.clear();
    // The answers are used in order, one for each confirmed deletion. Yes removes Adults, No keeps
    // Junior, and the last Yes removes Junior and leaves the table empty.
    messages.addAnswers({Answer::Yes, Answer::No, Answer::Yes});
    click(*window, "btnMembTypeEditDEL");
    for (QComboBox *picker : {&selectMT, &selectType})
        EXPECT_EQ(items(*picker), (QStringList{"SELECT MEMBERSHIP TYPE", "Junior"}));
    click(*window, "btnMembTypeEditDEL");
    EXPECT_EQ(items(selectMT), (QStringList{"SELECT MEMBERSHIP TYPE", "Junior"}));
    click(*window, "btnMembTypeEditDEL");
    for (QComboBox *picker : {&selectMT, &selectType})
        EXPECT_EQ(items(*picker), QStringList{"MEMBERSHIP TYPE N/A"});
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM Membership").toInt(), 0);
    // With an empty table the click leads to a refusal, and no fourth answer is queued for it.
    // Only the last text is compared because the log still covers the deletions before it.
    click(*window, "btnMembTypeEditDEL");
    EXPECT_EQ(messages.texts().last(),
              QStringLiteral("There are no Member Type records to DELETE. [TL:L10361]"));
}

// The date boxes show today where the table holds NULL. That shown date must not reach the table
// by merely opening the entry, only by updating it.
TEST_F(ReferenceEditors, InstructorExpiryIsWrittenOnlyWhenTheEntryIsStored)
{
    db.exec("INSERT INTO instructor (InstructorUnique, Clubinstructor) VALUES (1, 'Ann Lee')");
    auto window = showWindow();
    auto *ppl = child<QDateEdit>(*window, "dtpPPLexpiry");
    auto *insurance = child<QDateEdit>(*window, "dtpInsuranceExpiry");

    click(*window, "btnEditInstructor");
    EXPECT_EQ(ppl->date(), QDate(2026, 3, 14));
    EXPECT_EQ(insurance->date(), QDate(2026, 3, 14));
    click(*window, "btnCancelInstructor");
    // Cancelling leaves both columns NULL although the boxes showed a date.
    EXPECT_TRUE(db.scalar("SELECT PPLexpiry FROM instructor").isNull());
    EXPECT_TRUE(db.scalar("SELECT InsuranceExpiry FROM instructor").isNull());

    click(*window, "btnEditInstructor");
    insurance->setDate(QDate(2027, 1, 31));
    type(*window, "DBEditInstructorPostcode", QStringLiteral("le1 1aa"));
    click(*window, "btnInstructorUpdate");
    // The PPL box was never touched, but the update stores the date it showed, so the NULL becomes
    // today. The insurance date was set by hand and is stored as set.
    EXPECT_EQ(db.scalar("SELECT PPLexpiry FROM instructor").toString(),
              QStringLiteral("2026-03-14"));
    EXPECT_EQ(db.scalar("SELECT InsuranceExpiry FROM instructor").toString(),
              QStringLiteral("2027-01-31"));
    EXPECT_EQ(db.scalar("SELECT Postcode FROM instructor").toString(), QStringLiteral("LE1 1AA"));

    // A stored date is shown as it is.
    click(*window, "btnEditInstructor");
    EXPECT_EQ(insurance->date(), QDate(2027, 1, 31));
    click(*window, "btnCancelInstructor");
    // The log was never cleared in this test, so neither the cancels nor the update raised a
    // message.
    EXPECT_TRUE(messages.entries().isEmpty());
}

TEST_F(ReferenceEditors, NewInstructorsNeedANameAndGetTodayAsExpiry)
{
    auto window = showWindow();
    click(*window, "btnAddInstructor");
    click(*window, "btnInstructorSave");
    EXPECT_EQ(messages.texts(),
              QStringList{"1 entry has invalid data! please correct and try again [TL:L10872]"});
    // The refused entry is still open, so the name completes it and the second save succeeds.
    type(*window, "DBEditInstructorName", QStringLiteral("Ann Lee"));
    click(*window, "btnInstructorSave");
    // In SQLite, joining text with NULL gives NULL, so this one comparison fails if either expiry
    // was left unset.
    EXPECT_EQ(db.scalar("SELECT PPLexpiry || ' ' || InsuranceExpiry FROM instructor").toString(),
              QStringLiteral("2026-03-14 2026-03-14"));

    messages.clear();
    // The same question comes twice: No keeps the row for the second click, and Yes then removes
    // it.
    messages.addAnswers({Answer::No, Answer::Yes});
    click(*window, "btnDeleteInstructor");
    click(*window, "btnDeleteInstructor");
    EXPECT_EQ(messages.texts(), (QStringList{"Delete Ann Lee ?", "Delete Ann Lee ?"}));
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM instructor").toInt(), 0);
}

// Lets the database itself refuse writes that pass the editors' own checks. Each refusal must give
// one message, close the panel and put back what was there before.
TEST_F(ReferenceEditors, AWriteTheDatabaseRefusesIsReportedAndTheEditorBrowsesAgain)
{
    // This row has to go in before the triggers exist, because they refuse every later INSERT into
    // clubnames.
    db.exec("INSERT INTO clubnames (Clubname) VALUES ('Tolvane Centre')");
    for (const char *table : {"clubnames", "Membership", "instructor"}) {
        // Makes six triggers, two for each table, such as refuse_clubnames_INSERT, which runs
        // before an INSERT on clubnames and aborts it.
        for (const char *event : {"INSERT", "UPDATE"})
            db.exec(QStringLiteral("CREATE TRIGGER refuse_%1_%2 BEFORE %2 ON %1 BEGIN "
                                   "SELECT RAISE(ABORT, 'refused'); END")
                        .arg(QLatin1StringView(table), QLatin1StringView(event)));
    }
    auto window = showWindow();
    const struct
    {
        const char *open;
        const char *name;
        const char *store;
        const char *panel;
        const char *message;
        // The text expected in the name box afterwards: the stored name where an existing row was
        // edited, and nothing where a new entry was dropped.
        const char *shownAfter;
    } cases[] = {
        {"btnClubEditorEdit", "DBEditClubname", "btnClubEditorOKUpdate", "PanelClubEditor",
         "Unable to UPDATE record in the Clubs Table [TL:L5544]", "Tolvane Centre"},
        {"btnMembTypeEditADD", "DBEditMemberTypeDesc", "btnMTEsave", "PanelMembTypeEditor",
         "Unable to INSERT new record in the Member Type table [TL:L10444]", ""},
        {"btnAddInstructor", "DBEditInstructorName", "btnInstructorSave", "PanelInstructorEditor",
         "Unable to save Instructor Record. [TL:L10880]", ""},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.store);
        messages.clear();
        click(*window, entry.open);
        type(*window, entry.name, QStringLiteral("Changed"));
        click(*window, entry.store);
        EXPECT_EQ(messages.texts(), QStringList{QLatin1StringView(entry.message)});
        EXPECT_TRUE(child<QWidget>(*window, entry.panel)->isHidden());
        // What was typed is dropped with the refused write.
        EXPECT_EQ(child<QLineEdit>(*window, entry.name)->text(),
                  QLatin1StringView(entry.shownAfter));
    }
    EXPECT_EQ(db.scalar("SELECT Clubname FROM clubnames").toString(),
              QStringLiteral("Tolvane Centre"));
}

// Runs the same blank-name update through seven editors. The message text is the same for all of
// them, so only the tag at its end differs.
TEST_F(ReferenceEditors, EditingAnEntryToABlankNameIsRefusedWithItsUpdateTag)
{
    db.exec("INSERT INTO instructor (Clubinstructor) VALUES ('Kim')");
    db.exec("INSERT INTO groupnames (ClubType, Clubname, Clubinstructor) VALUES (1, 'Karate', 1)");
    // The stock row has the number 7 that the grade below carries as its GradeStockCode.
    db.exec("INSERT INTO stock (\"Unique\", Stocknumb, StockDescription) VALUES (7, 1, 'Belt')");
    db.exec("INSERT INTO gradenames (GroupRefno, Gradenumber, Gradedescription, GradeTot, "
            "GradeStockCode) VALUES (1, 1, 'White', 10, 7)");
    db.exec("INSERT INTO fees (FeesOrder, TypeofFee, FeeCode, FeeValue) VALUES (1, 'Adult', 'A', "
            "5)");
    db.exec("INSERT INTO countynames (County) VALUES ('Kent')");
    db.exec("INSERT INTO Membership (MemberTypeDesc) VALUES ('Adult')");
    db.exec("INSERT INTO payments (PWeek, PMonth, Description, PaymentDay, DayofWeek, "
            "PaymentType, Value) VALUES (1, 0, 'Rent', 0, 'SUNDAY', 'D', -5)");
    auto window = showWindow();
    const struct
    {
        const char *edit;
        const char *name;
        const char *update;
        const char *tag;
    } cases[] = {
        {"btnGradeEditorEdit", "DBEditGradedescription", "btnGradeEditorOKUpdate", "[TL:L5858]"},
        {"btnCountyEditorEdit", "DBEditCounty", "btnCountyEditorOKUpdate", "[TL:L2919]"},
        {"btnFeeEditorEdit", "DBEditTypeofFee", "btnFeeEditorOKUpdate", "[TL:L2630]"},
        {"btnPaymentEditorEdit", "DBEditPaymentDescription", "btnPaymentEditorOKUpdate",
         "[TL:L6353]"},
        {"btnEditGroup", "DBEditGroupName", "btnGRPupdate", "[TL:L5513]"},
        {"btnMembTypeEditEDIT", "DBEditMemberTypeDesc", "btnMTEupdate", "[TL:L10476]"},
        {"btnEditInstructor", "DBEditInstructorName", "btnInstructorUpdate", "[TL:L10909]"},
    };
    click(*window, "btnUtilEnable");
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.edit);
        QTabWidget *tabs = window->PageControl2();
        // The editors lie on different tabs, so the tab that contains the case's edit button is
        // brought to the front before the click.
        for (int index = 0; index < tabs->count(); ++index) {
            if (tabs->widget(index)->isAncestorOf(child<QWidget>(*window, entry.edit)))
                tabs->setCurrentIndex(index);
        }
        messages.clear();
        click(*window, entry.edit);
        type(*window, entry.name, QStringLiteral("  "));
        click(*window, entry.update);
        EXPECT_EQ(messages.texts(),
                  QStringList{QStringLiteral("1 entry has invalid data! please correct and try "
                                             "again ") +
                              QLatin1StringView(entry.tag)});
    }
    // Nothing was stored.
    EXPECT_EQ(db.scalar("SELECT Gradedescription || County || TypeofFee || Description || "
                        "Clubname || MemberTypeDesc || instructor.Clubinstructor FROM gradenames, "
                        "countynames, fees, payments, groupnames, Membership, instructor")
                  .toString(),
              QStringLiteral("WhiteKentAdultRentKarateAdultKim"));
}

TEST_F(ReferenceEditors, TheMinimumInstructorsPaymentTakesOnlyAnAmount)
{
    const struct
    {
        const char *name;
        const char *minimum;
        // How many entries are invalid, not just whether one is. A blank minimum and spaces around
        // a number are accepted; a currency sign or a decimal comma is not. The last case counts
        // 2, for the blank name and for "5,00".
        int invalid;
    } cases[] = {{"Centre", "", 0},    {"Centre", "12.50", 0}, {"Centre", " 5 ", 0},
                 {"Centre", "abc", 1}, {"Centre", "£5", 1},    {"", "5,00", 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.minimum);
        Row centre = Table(u"clubnames").newRow();
        centre.set(u"Clubname", QLatin1StringView(c.name));
        centre.set(u"Minimumpayment", QLatin1StringView(c.minimum));
        EXPECT_EQ(office::invalidCentreDetails(centre), c.invalid);
    }

    // SQL puts in a text that the editor would refuse. The update below is refused although
    // nothing was typed, so stored values are checked as well as new ones.
    db.exec("INSERT INTO clubnames (Clubname, Minimumpayment) VALUES ('Tolvane Centre', 'ten')");
    auto window = showWindow();
    click(*window, "btnClubEditorEdit");
    click(*window, "btnClubEditorOKUpdate");
    EXPECT_EQ(messages.texts(),
              QStringList{"1 entry has invalid data! please correct and try again [TL:L5513]"});
    // What is typed is never changed into another number: text that is no amount stays as
    // typed and is refused as an invalid entry until it is corrected.
    auto *minimum = child<QLineEdit>(*window, "DBEditMinimumpayment");
    type(*window, "DBEditMinimumpayment", QStringLiteral("1x5.5"));
    EXPECT_EQ(minimum->text(), QStringLiteral("1x5.5"));
    click(*window, "btnClubEditorOKUpdate");
    // The stored text is still the old one, so the second refusal wrote nothing either.
    EXPECT_EQ(db.scalar("SELECT Minimumpayment FROM clubnames").toString(), QStringLiteral("ten"));
    type(*window, "DBEditMinimumpayment", QStringLiteral("15.5"));
    click(*window, "btnClubEditorOKUpdate");
    // The amount is stored with two decimals: "15.5" typed becomes "15.50".
    EXPECT_EQ(db.scalar("SELECT Minimumpayment FROM clubnames").toString(), QStringLiteral("15.50"));
}
