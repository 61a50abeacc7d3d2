/*
 * Checks the age status update by clicking its buttons, once through the control panel and once on
 * the page alone. Members are inserted into a fresh database, the update runs, and then the stored
 * letters, the list of changed members and the recorded messages are compared. The first test
 * fixes the clock, since the expected letters depend on today's date.
 */
#include "platform/core/Clock.h"
#include "platform/core/Messages.h"
#include "support/TestDatabase.h"
#include "utilities/ui/AgeStatusPage.h"
#include "utilities/ui/MainMenuPage.h"
#include "utilities/ui/TfrmControlPanel.h"

#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::utilities;

namespace {

// One personaldetails row to insert; an invalid dob stands for a member without a birth date.
struct Member
{
    qint32 number;
    const char *firstname;
    const char *surname;
    QDate dob;
    bool training;
    const char *status;
};

void insertMember(const test::TestDatabase &db, const Member &m)
{
    db.exec(QStringLiteral("INSERT INTO personaldetails (PersonalUnique, Firstname, Surname, DOB, "
                           "Trainingstatus, AgeStatus) VALUES (?, ?, ?, ?, ?, ?)"),
            {m.number, QString::fromUtf8(m.firstname), QString::fromUtf8(m.surname),
             m.dob.isValid() ? QVariant(m.dob) : QVariant(), m.training,
             QString::fromUtf8(m.status)});
}

QString statusOf(const test::TestDatabase &db, qint32 member)
{
    return db.scalar(QStringLiteral("SELECT AgeStatus FROM personaldetails WHERE PersonalUnique = ?"),
                     {member})
        .toString();
}

QStringList listed(const AgeStatusPage &page)
{
    QStringList names;
    for (int index = 0; index < page.resultList()->count(); ++index)
        names.append(page.resultList()->item(index)->text());
    return names;
}

} // namespace

TEST(AgeStatus, TheUpdateSetsEachTrainingMembersStatusAndListsOnlyTheChanged)
{
    test::TestDatabase db;
    // Today is 15 June 2020, so a member born on 15 June 2004 turns 16 on this very day.
    const clock::ScopedFixed now(QDateTime(QDate(2020, 6, 15), QTime(10, 0)));
    struct Case
    {
        Member member;
        const char *expected;
    };
    // Anna is 16 today and becomes S, while Ben, born a day later, is still 15 and goes back to J.
    // Cara has no date and becomes S. Dan is 10 but not in training, so his S stays. Eve and Gus
    // already hold the right letter.
    const QList<Case> cases = {
        {{1, "Anna ", "Birthday", QDate(2004, 6, 15), true, "J"}, "S"},
        {{2, "Ben", "Tomorrow", QDate(2004, 6, 16), true, "S"}, "J"},
        {{3, "Cara", "Nodate", QDate(), true, "J"}, "S"},
        {{4, "Dan", "Resting", QDate(2010, 1, 1), false, "S"}, "S"},
        {{5, "Eve", "Already", QDate(2000, 1, 1), true, "S"}, "S"},
        {{6, "Finn", "Leapling", QDate(2004, 2, 29), true, "J"}, "S"},
        {{7, "Gus", "Young", QDate(2004, 7, 1), true, "J"}, "J"},
    };
    for (const Case &c : cases)
        insertMember(db, c.member);

    ScopedRecordingMessages messages;
    TfrmControlPanel window(QString(), {QStringLiteral("PDF")}, QString());
    window.mainMenu()->ageStatusButton()->click();
    ASSERT_EQ(window.pages()->currentWidget(), window.ageStatusPage());
    AgeStatusPage &page = *window.ageStatusPage();
    page.updateButton()->click();

    for (const Case &c : cases)
        EXPECT_EQ(statusOf(db, c.member.number), QString::fromUtf8(c.expected))
            << c.member.surname;
    // The order is by surname, not by number, and the trailing space in "Anna " is gone. Dan, Eve
    // and Gus are missing because their letters did not change.
    EXPECT_EQ(listed(page), (QStringList{QStringLiteral("Anna Birthday"),
                                         QStringLiteral("Finn Leapling"),
                                         QStringLiteral("Cara Nodate"),
                                         QStringLiteral("Ben Tomorrow")}));
    EXPECT_TRUE(page.resultPanel()->isVisibleTo(&page));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();

    page.resultOkButton()->click();
    EXPECT_EQ(window.pages()->currentWidget(), window.mainMenu());

    // The first run has already corrected the letters, so a second one finds nothing to change: no
    // list, no message, and the page stays open.
    window.mainMenu()->ageStatusButton()->click();
    page.updateButton()->click();
    EXPECT_FALSE(page.resultPanel()->isVisibleTo(&page));
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(window.pages()->currentWidget(), window.ageStatusPage());
}

TEST(AgeStatus, WithoutMembersOrWithoutMembersInTrainingTheUpdateSaysSo)
{
    struct Case
    {
        QList<Member> members;
        QString message;
    };
    // An empty table and a table without anyone in training give different messages.
    const QList<Case> cases = {
        {{}, QStringLiteral("Unable to continue because there are no personal details [L0977]")},
        {{{1, "Dan", "Resting", QDate(1990, 1, 1), false, "J"}},
         QStringLiteral("No members found. [L1001]")},
    };
    for (const Case &c : cases) {
        test::TestDatabase db;
        for (const Member &m : c.members)
            insertMember(db, m);
        ScopedRecordingMessages messages;
        AgeStatusPage page;
        page.updateButton()->click();
        EXPECT_EQ(messages.texts(), QStringList{c.message});
        EXPECT_FALSE(page.resultPanel()->isVisibleTo(&page));
        if (!c.members.isEmpty()) {
            // Dan was born in 1990, so an update that ignored his training status would have made
            // him S.
            EXPECT_EQ(statusOf(db, 1), QStringLiteral("J"));
        }
    }
}
