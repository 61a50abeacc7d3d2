/*
 * Follows a class booking from the sessions of a date to the rows stored for them. One test calls
 * the session query directly; the others work the page through its named widgets, as a user would,
 * and read the grids, the recorded messages and the classbooking table. The steps build on each
 * other: enter the page, look up a date, select a class, then find a member and add or delete. The
 * database fixture is built before the page, because entering already depends on the members
 * stored there.
 */
#include "SchedulerFixture.h"
#include "platform/core/Messages.h"
#include "scheduler/core/ClassBookings.h"
#include "scheduler/ui/ClassBookingPage.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::scheduler;
using namespace tolvane::scheduler::test;

namespace {

// Two sessions at 18:00 on 12 March, one on 13 March; bookable members 11 Ann Ash and
// 12 Bea Birch, and two who cannot be booked.
struct BookingFixture : SchedulerFixture
{
    // The rows go in out of order, Karate at 09:30 after the sessions at 18:00 and member 12
    // before 11, so a sorted list cannot come from the order of insertion. Members 13 and 14 each
    // miss one condition: 13 has type 2 but is not in training, 14 is in training but has type 1.
    BookingFixture()
    {
        session(QStringLiteral("Judo"), "2024-03-12 18:00:00.000");
        session(QStringLiteral("Yoga"), "2024-03-12 18:00:00.000");
        session(QStringLiteral("Karate"), "2024-03-12 09:30:00.000");
        session(QStringLiteral("Judo"), "2024-03-13 18:00:00.000");
        member(12, QStringLiteral("Bea"), QStringLiteral("Birch"));
        member(11, QStringLiteral("Ann"), QStringLiteral("Ash"));
        member(13, QStringLiteral("Cy"), QStringLiteral("Cole"), false, 2);
        member(14, QStringLiteral("Di"), QStringLiteral("Dunn"), true, 1);
    }
    void session(const QString &caption, const char *start) const
    {
        db.exec("INSERT INTO sched (Start, Finish, Caption) VALUES (?, ?, ?)",
                {start, start, caption});
    }
    // The database hands out the numbers, so they are looked up and not assumed. Caption and start
    // are both needed, as there is a Judo session on each of the two days.
    int sessionId(const QString &caption, const char *start) const
    {
        return db.scalar("SELECT Id FROM sched WHERE Caption = ? AND Start = ?", {caption, start})
            .toInt();
    }
    // Writes the whole table as one text in the order of ClassUniq, so one comparison covers rows,
    // values and order. With a session number of 2, a row reads "2:12 Bea Birch 0 0", ending in
    // attendance and money.
    QString bookings() const
    {
        QStringList rows;
        QSqlQuery query = db.exec("SELECT ClassBookingID, PersonID, Firstname, Surname, "
                                  "AttendedYN, MoneyValue FROM classbooking ORDER BY ClassUniq");
        while (query.next())
            rows << QStringLiteral("%1:%2 %3 %4 %5 %6")
                        .arg(query.value(0).toString(), query.value(1).toString(),
                             query.value(2).toString(), query.value(3).toString(),
                             query.value(4).toString(), query.value(5).toString());
        return rows.join(u';');
    }
};

struct Page
{
    ClassBookingPage page;

    template <typename W> W *get(const char *name)
    {
        // Widgets are found by their object names, so renaming one in the page makes the tests
        // that use it fail.
        W *widget = page.findChild<W *>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    void click(const char *name) { get<QPushButton>(name)->click(); }
    // Choosing the date is only half of it; the button then fetches the sessions.
    void lookUp(const QDate &date)
    {
        get<QCalendarWidget>("bookingcalendar")->setSelectedDate(date);
        click("btnretrieveclasses");
    }
    QStringList classes()
    {
        QStringList texts;
        auto *list = get<QListWidget>("classlistbox");
        for (int row = 0; row < list->count(); ++row)
            texts << list->item(row)->text();
        return texts;
    }
    // Rows count from 0 in the order of the list: on 12 March, 0 is Karate, 1 is Judo and 2 is
    // Yoga.
    void selectClass(int row)
    {
        get<QListWidget>("classlistbox")->setCurrentRow(row);
        click("btnselectclass");
    }
    QStringList column(const char *grid, int column)
    {
        QStringList values;
        QAbstractItemModel *model = get<QTableView>(grid)->model();
        for (int row = 0; row < model->rowCount(); ++row)
            values << model->index(row, column).data().toString();
        return values;
    }
    // Arguments left out empty their fields, so nothing from an earlier search takes part in the
    // new one.
    void find(const QString &number, const QString &surname = {}, const QString &first = {})
    {
        get<QLineEdit>("Edit1")->setText(number);
        get<QLineEdit>("Edit2")->setText(surname);
        get<QLineEdit>("Edit3")->setText(first);
        click("btnEd");
    }
    // Gives the member number from column 0 of the current row, whichever column the cursor is in,
    // and an empty text when there is no current row.
    QString memberAtCursor()
    {
        const QModelIndex current = get<QTableView>("gridAvailable")->currentIndex();
        return current.siblingAtColumn(0).data().toString();
    }
};

} // namespace

TEST(ClassBookings, SessionsOfADateAreListedInStartOrderWithTheirOwnNumbers)
{
    BookingFixture f;
    const Result<QList<ClassEntry>> classes = classesOn(QDate(2024, 3, 12));
    ASSERT_TRUE(classes);
    // The parentheses around the list keep the macro from splitting it at its commas.
    EXPECT_EQ(*classes, (QList<ClassEntry>{
                            {"09:30:00 - Karate", f.sessionId("Karate", "2024-03-12 09:30:00.000")},
                            {"18:00:00 - Judo", f.sessionId("Judo", "2024-03-12 18:00:00.000")},
                            {"18:00:00 - Yoga", f.sessionId("Yoga", "2024-03-12 18:00:00.000")}}));
}

TEST(ClassBookings, TheMessagesOfThePage)
{
    struct Case
    {
        const char *name;
        std::function<void(Page &)> act;
        QString message;
    };
    const QList<Case> cases = {
        {"a date without sessions", [](Page &p) { p.lookUp(QDate(2024, 3, 14)); },
         "No classes have been defined for that date [L0829]"},
        {"no search", [](Page &p) { p.find({}); }, "Search criteria has not been entered [L0844]"},
        {"a number that is none", [](Page &p) { p.find("12a"); }, "Invalid member number [L0855]"},
        {"a member not in training", [](Page &p) { p.find("13"); },
         "Cannot locate a member with number 13 [L0870]"},
        {"a member of another type", [](Page &p) { p.find("14"); },
         "Cannot locate a member with number 14 [L0870]"},
        {"a member booked twice",
         [](Page &p) {
             // The cursor still stands on member 12 after the first booking, so the second click
             // tries to book the same member again.
             p.find("12");
             p.click("btnAdd");
             p.click("btnAdd");
         },
         "Member # 12 Bea Birch is already listed [L1022]"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        BookingFixture f;
        // Has to exist before the page is used, so that it receives every message from entering
        // onwards.
        ScopedRecordingMessages messages;
        Page p;
        ASSERT_TRUE(p.page.enter(QDate(2024, 3, 12)));
        // This case looks up its own date and gets no class to select; the others need a class
        // chosen before they can search.
        if (QString(c.name) != "a date without sessions") {
            p.lookUp(QDate(2024, 3, 12));
            p.selectClass(1);
        }
        c.act(p);
        // The whole list is compared, so a message from entering, from the lookup or from the
        // first booking would fail the case too.
        EXPECT_EQ(messages.texts(), QStringList{c.message});
    }
}

TEST(ClassBookings, OnlyMembersInTrainingOfTypeTwoAreOfferedAndFound)
{
    BookingFixture f;
    Page p;
    ASSERT_TRUE(p.page.enter(QDate(2024, 3, 12)));
    p.lookUp(QDate(2024, 3, 12));
    p.selectClass(1);
    EXPECT_EQ(p.column("gridAvailable", 0), (QStringList{"11", "12"}));
    p.find("12");
    EXPECT_EQ(p.memberAtCursor(), QStringLiteral("12"));
    // A surname is found whatever its case: "ash" finds Ash.
    p.find({}, "ash");
    EXPECT_EQ(p.memberAtCursor(), QStringLiteral("11"));
    // No surname begins with "Bz", and it sorts after both Ash and Birch; the cursor comes to rest
    // on Birch, the last of them.
    p.find({}, "Bz");
    EXPECT_EQ(p.memberAtCursor(), QStringLiteral("12"));
}

TEST(ClassBookings, AFailedNumberSearchClearsTheNumberSoANameSearchCanFollow)
{
    BookingFixture f;
    ScopedRecordingMessages messages;
    Page p;
    ASSERT_TRUE(p.page.enter(QDate(2024, 3, 12)));
    p.lookUp(QDate(2024, 3, 12));
    p.selectClass(1);
    // Member 13 exists but cannot be booked, so the search fails with a message and empties the
    // number field.
    p.find("13");
    EXPECT_TRUE(p.get<QLineEdit>("Edit1")->text().isEmpty());
    // Only the surname is typed here. Going through find() would empty the number field itself and
    // hide whether the page had done so.
    p.get<QLineEdit>("Edit2")->setText(QStringLiteral("Birch"));
    p.click("btnEd");
    EXPECT_EQ(p.memberAtCursor(), QStringLiteral("12"));
    EXPECT_EQ(messages.texts(), QStringList{"Cannot locate a member with number 13 [L0870]"});
}

TEST(ClassBookings, BookingsBelongToTheirSessionAndTheLastDeleteDisablesDelete)
{
    BookingFixture f;
    // Yes is the answer kept ready for the question that comes before a delete.
    ScopedRecordingMessages messages({Answer::Yes});
    Page p;
    ASSERT_TRUE(p.page.enter(QDate(2024, 3, 12)));
    p.lookUp(QDate(2024, 3, 12));
    EXPECT_EQ(p.classes(),
              (QStringList{"09:30:00 - Karate", "18:00:00 - Judo", "18:00:00 - Yoga"}));
    p.selectClass(1);
    // Nothing is booked for Judo yet, so there is nothing to delete.
    EXPECT_FALSE(p.get<QPushButton>("btnDel")->isEnabled());
    p.find("12");
    p.click("btnAdd");
    EXPECT_TRUE(p.get<QPushButton>("btnDel")->isEnabled());

    // The other session at the same time shows none of them; the same member can be booked.
    p.click("btnbackbook");
    p.selectClass(2);
    EXPECT_TRUE(p.column("gridBooked", 0).isEmpty());
    p.find("12");
    p.click("btnAdd");
    p.find("11");
    p.click("btnAdd");
    // The booked members appear in the order they were added, not by number.
    EXPECT_EQ(p.column("gridBooked", 0), (QStringList{"12", "11"}));
    const int judo = f.sessionId("Judo", "2024-03-12 18:00:00.000");
    const int yoga = f.sessionId("Yoga", "2024-03-12 18:00:00.000");
    // %2 stands in the pattern twice, and one arg call fills both places.
    EXPECT_EQ(f.bookings(), QStringLiteral("%1:12 Bea Birch 0 0;%2:12 Bea Birch 0 0;"
                                           "%2:11 Ann Ash 0 0")
                                .arg(judo)
                                .arg(yoga));

    // Deleting Judo's one booking, after the question.
    p.click("btnbackbook");
    p.selectClass(1);
    p.click("btnDel");
    EXPECT_EQ(messages.texts(), QStringList{"Delete member # 12 Bea Birch: Are you sure?"});
    EXPECT_FALSE(p.get<QPushButton>("btnDel")->isEnabled());
    EXPECT_EQ(
        f.db.scalar("SELECT COUNT(*) FROM classbooking WHERE ClassBookingID = ?", {judo}).toInt(),
        0);
    // Both Yoga rows remain, that of member 12 included, so the delete goes by session and not by
    // member alone.
    EXPECT_EQ(f.db.scalar("SELECT COUNT(*) FROM classbooking").toInt(), 2);
}

TEST(ClassBookings, ThePageIsNotEnteredWithoutBookableMembers)
{
    // The plain fixture, with one member who is not in training: the table is not empty, yet
    // nobody in it can be booked.
    SchedulerFixture f;
    f.member(13, QStringLiteral("Cy"), QStringLiteral("Cole"), false, 2);
    ScopedRecordingMessages messages;
    Page p;
    EXPECT_FALSE(p.page.enter(QDate(2024, 3, 12)));
    EXPECT_EQ(messages.texts(),
              QStringList{"Unable to continue because there are no personal details [L0807]"});
}
