/*
 * Drives a MemberSession through the steps of an editor: open, start an edit, a new member or a
 * copy, change the current row, then save or cancel. Desk supplies a fresh database and an opened
 * session, and the tests compare the row held by the session with what SQL reads from the table.
 * Typed values reach the table on save. A session count adjustment is written at once, unless a
 * grade was made current earlier in the same edit.
 */
#include "members/core/MemberSession.h"

#include "Fixtures.h"
#include "platform/core/Clock.h"

#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::members;
using namespace tolvane::test;

namespace {

// A centre with a karate group of two grades and one member at White with 20 sessions and a
// Yellow grading in the history; the session opened on it, no window.
struct Desk
{
    // Keep this order of members. C++ initialises them from top to bottom, so the clock is fixed
    // and the database exists before addGroup and the session are reached.
    clock::ScopedFixed today{QDateTime(QDate(2024, 6, 15), QTime(10, 0))};
    TestDatabase db;
    qint32 karate = addGroup(db, QStringLiteral("Karate"), 1);
    qint32 ann = 0;
    MemberSession session{MemberEditorSettings::memberOffice()};

    Desk()
    {
        addGrade(db, karate, 1, QStringLiteral("White"), 20, QStringLiteral("J"));
        addGrade(db, karate, 2, QStringLiteral("Yellow"), 30, QStringLiteral("S"));
        MemberValues values;
        values.group = karate;
        values.gradeNumber = 1;
        values.sessions = 20;
        ann = addMember(db, values);
        // Opened last, so that the grades and the member are already stored when the session reads
        // them.
        EXPECT_TRUE(session.open());
    }

    // The field text is pasted into the SELECT, so it may also be an expression such as "Surname
    // || AgeStatus". It reads the table directly and so bypasses the session's own row.
    QVariant stored(const char *field) const
    {
        return db.scalar(QStringLiteral("SELECT ") + QLatin1String(field) +
                             QStringLiteral(" FROM personaldetails WHERE PersonalUnique = ?"),
                         {ann});
    }

    // Builds the grading in memory and does not insert it; makeGradeCurrent works from the row it
    // is passed.
    Row yellowGrading() const
    {
        Row grading = Table(u"oldgrades").newRow();
        grading.set(u"Gradepersonunique", ann);
        grading.set(u"Gradenumber", 2);
        grading.set(u"Gradedescription", QStringLiteral("Yellow"));
        grading.set(u"Gradepassdate", QDate(2024, 6, 1));
        return grading;
    }

    int members() const
    {
        return db.scalar(QStringLiteral("SELECT COUNT(*) FROM personaldetails")).toInt();
    }
};

} // namespace

TEST(MemberSession, EditThenCancelWritesNothingAndUpdateStoresTheRecord)
{
    Desk desk;
    ASSERT_TRUE(desk.session.startEdit());
    EXPECT_EQ(desk.session.mode(), MemberSession::Mode::Editing);
    desk.session.member().setValue(u"Surname", QStringLiteral("Jones"));
    desk.session.cancel();
    EXPECT_EQ(desk.session.mode(), MemberSession::Mode::Browsing);
    EXPECT_EQ(desk.stored("Surname").toString(), QStringLiteral("Smith"));

    ASSERT_TRUE(desk.session.startEdit());
    desk.session.member().setValue(u"Surname", QStringLiteral("Jones"));
    EXPECT_EQ(desk.session.saveQuestion(), QStringLiteral("Do you want to save the changes?"));
    const MemberSave save = desk.session.save();
    EXPECT_TRUE(save.stored);
    EXPECT_TRUE(save.messages.isEmpty());
    // Two columns in one read: Jones as typed, followed by the age status S, which the test never
    // sets.
    EXPECT_EQ(desk.stored("Surname || AgeStatus").toString(), QStringLiteral("JonesS"));
}

// CURRENT, then "Adjust Session", then Cancel: the adjustment belonged to the grade CURRENT
// offered, so nothing of it is stored.
TEST(MemberSession, CurrentAdjustCancelLeavesEveryStoredCountAsBefore)
{
    Desk desk;
    ASSERT_TRUE(desk.session.startEdit());
    EXPECT_TRUE(desk.session.makeGradeCurrent(desk.yellowGrading()));
    EXPECT_TRUE(desk.session.adjustSessions(-1));
    EXPECT_TRUE(desk.session.adjustSessions(-1));
    // Yellow brings 30 sessions and two steps down leave 28. This is the session's row; the table
    // still says 1/20.
    EXPECT_EQ(desk.session.member().row().integer(u"GradeTot"), 28);
    desk.session.cancel();
    EXPECT_EQ(desk.stored("Gradenumber || '/' || GradeTot").toString(), QStringLiteral("1/20"));
    EXPECT_EQ(desk.session.member().row().integer(u"GradeTot"), 20);

    // Without CURRENT the stored count moves at once.
    ASSERT_TRUE(desk.session.startEdit());
    // No grade was made current in this second edit, so 20 becomes 21 in the table straight away
    // and the cancel does not take it back. It also shows that the first cancel ended the
    // held-back state.
    EXPECT_TRUE(desk.session.adjustSessions(1));
    desk.session.cancel();
    EXPECT_EQ(desk.stored("GradeTot").toInt(), 21);
}

TEST(MemberSession, NewMemberStartsInItsGroupAndIsStoredWithItsFirstGrading)
{
    Desk desk;
    const NewMemberChoice choice{desk.karate, 1, QStringLiteral("Adult"), std::nullopt};
    // A group of 0 counts as not selected and is refused with a message.
    EXPECT_EQ(
        desk.session.checkInsertChoices(0, 1, std::nullopt).failure().text(),
        QStringLiteral("GROUP/MEMBER TYPE must be selected from the list box(es). [TL:L10264]"));
    ASSERT_TRUE(desk.session.startNew(choice));
    EXPECT_TRUE(desk.session.isUnsaved());
    // First name, surname and postcode are still blank, which gives the three invalid fields. The
    // refusal leaves the new record open, so the same row can be completed and saved below.
    const MemberSave refused = desk.session.save();
    EXPECT_FALSE(refused.stored);
    EXPECT_EQ(refused.invalid.size(), 3);
    EXPECT_EQ(desk.members(), 1);
    // A reference, not a copy: after the save it shows the row the session then stands on.
    CurrentRow &member = desk.session.member();
    member.setValue(u"Firstname", QStringLiteral("Bob"));
    member.setValue(u"Surname", QStringLiteral("Brown"));
    member.setValue(u"Postcode", QStringLiteral("LS1"));
    const MemberSave save = desk.session.save();
    ASSERT_TRUE(save.stored) << save.messages.join(u'|').toStdString();
    EXPECT_EQ(desk.session.mode(), MemberSession::Mode::Browsing);
    EXPECT_EQ(member.row().text(u"Firstname"), QStringLiteral("Bob"));
    // The test never chose a grade. Yellow is the one marked S, the default from the sixteenth
    // birthday on.
    EXPECT_EQ(member.row().text(u"Gradedescription"), QStringLiteral("Yellow"));
    EXPECT_EQ(desk.db
                  .scalar(QStringLiteral("SELECT COUNT(*) FROM oldgrades WHERE "
                                         "Gradepersonunique = ?"),
                          {member.row().key()})
                  .toInt(),
              1);
}

// A transaction that cannot start (or commit) wrote no member: the message is the member
// table's, not the grading row's.
TEST(MemberSession, ANewMemberNotWrittenShowsThePersonalTableMessage)
{
    struct Case
    {
        EditorProgram program;
        bool copy;
        QString message;
    };
    // The wording depends on whether the record is new or a copy, and the tag at its end also on
    // the program.
    const QList<Case> cases = {
        {EditorProgram::MemberOffice, false,
         QStringLiteral("Unable to save new record in Personal Table. [TL:L1809]")},
        {EditorProgram::MemberOffice, true,
         QStringLiteral("Unable to SAVE record in Personal Table [TL:L2334]")},
        {EditorProgram::Cashbox, false,
         QStringLiteral("Unable to save new record in Personal Table. [CB:L0998]")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        Desk desk;
        MemberEditorSettings settings = c.program == EditorProgram::Cashbox
                                            ? MemberEditorSettings::cashbox()
                                            : MemberEditorSettings::memberOffice();
        // A second session on Desk's database, because the settings are given at construction and
        // Desk's own session was built with those of the member office.
        MemberSession session(settings);
        ASSERT_TRUE(session.open());
        if (c.copy)
            ASSERT_TRUE(session.startCopy(CopyParts(), std::nullopt));
        else
            ASSERT_TRUE(session.startNew({desk.karate, 1, QStringLiteral("Adult"),
                                          settings.licenceOnInsert
                                              ? std::optional<FirstLicence>(FirstLicence{
                                                    QStringLiteral("L-1"), QDate(2025, 1, 1)})
                                              : std::nullopt}));
        // With the required fields filled, the save passes the field check and gets as far as its
        // transaction.
        session.member().setValue(u"Firstname", QStringLiteral("Bob"));
        session.member().setValue(u"Surname", QStringLiteral("Brown"));
        session.member().setValue(u"Postcode", QStringLiteral("LS1"));
        desk.db.exec(QStringLiteral("BEGIN")); // the save's transaction cannot start
        const MemberSave save = session.save();
        // Ends the transaction opened above before the checks read the table.
        desk.db.exec(QStringLiteral("ROLLBACK"));
        EXPECT_FALSE(save.stored);
        EXPECT_EQ(save.messages, QStringList{c.message});
        // A failed save keeps the typed record in the session as unsaved, so it is not lost.
        EXPECT_TRUE(session.isUnsaved());
        EXPECT_EQ(desk.members(), 1);
    }
}
