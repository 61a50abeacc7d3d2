/*
 * Drives the grade update page through its own methods, from choosing a group to committing or
 * simulating a promotion. A run puts proposed grades into tempgrade, the include calls mark rows
 * there as selected, and the commit carries the selected ones into personaldetails and oldgrades.
 * The tests compare those tables, the page's current step and the recorded messages. The belt
 * order report, built from the same selection, is checked for its contents and its page breaks.
 */
#include "PromotionFixture.h"
#include "platform/core/Messages.h"
#include "platform/core/ReportLayout.h"
#include "support/TestDatabase.h"
#include "utilities/core/BeltOrder.h"
#include "utilities/ui/BeltOrderReport.h"
#include "utilities/ui/GradeUpdatePage.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::utilities;

namespace {

// The page as the main window leaves it after its first showing, group 1 chosen.
struct GradePage
{
    // The fixture rows must be written before the pickers are filled from the database. The
    // calendar is set last, and its day, 14 March 2009, is the pass date the commit tests expect.
    explicit GradePage(const test::TestDatabase &db)
    {
        test::writePromotionFixture(db);
        page.fillGroupPicker();
        page.fillGradePicker();
        page.prepare();
        page.calendar()->setSelectedDate(QDate(2009, 3, 14));
    }

    // The steps are pages of a tab widget, so the object name of the current one tells where the
    // run stands.
    QString step() const { return page.steps()->currentWidget()->objectName(); }
    QStringList surnames() const
    {
        QStringList names;
        for (const RunMember &member : page.members())
            names.append(member.surname);
        return names;
    }

    GradeUpdatePage page;
};

// Turns a whole table into text, with columns joined by a bar and rows by a line break, so that
// two states can be compared with one string. NULL and an empty text look alike in it.
QString dump(const test::TestDatabase &db, const QString &table)
{
    QSqlQuery rows = db.exec(QStringLiteral("SELECT * FROM ") + table);
    QStringList lines;
    while (rows.next()) {
        QStringList values;
        for (int column = 0; column < rows.record().count(); ++column)
            values.append(rows.value(column).toString());
        lines.append(values.join(u'|'));
    }
    return lines.join(u'\n');
}

// Adds a member of club 1 in training at grade 4, for which the fixture has no next grade. The
// cbextras row goes with the personaldetails row under the same number.
void addMemberAtLastGrade(const test::TestDatabase &db, int number, const QString &surname)
{
    db.exec(QStringLiteral("INSERT INTO personaldetails (PersonalUnique, Firstname, Surname, "
                           "Clubnumber, Trainingstatus, Gradenumber) VALUES (?, 'X', ?, 1, 1, 4)"),
            {number, surname});
    db.exec(QStringLiteral("INSERT INTO cbextras (PersonalUnique, Clubnumber) VALUES (?, 1)"),
            {number});
}

} // namespace

TEST(GradePromotion, UpdateProposesTheNextGradeAndTheCommitPromotesTheIncluded)
{
    test::TestDatabase db;
    GradePage fixture(db);
    GradeUpdatePage &page = fixture.page;
    ASSERT_EQ(page.groupPicker()->currentText(), QStringLiteral("Juniors"));
    EXPECT_FALSE(page.groupPicker()->isEnabled());
    ScopedRecordingMessages messages;

    page.btnGradeUpdateClick();
    ASSERT_EQ(fixture.step(), QStringLiteral("tsUpdate2"));
    // Three members are listed but only two get a tempgrade row, because Dunn's grade is not in
    // the set and nothing can be proposed for him.
    EXPECT_EQ(fixture.surnames(), (QStringList{QStringLiteral("ADAMS"), QStringLiteral("Dunn"),
                                               QStringLiteral("Evans")}));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM tempgrade")).toInt(), 2);
    // Adams is offered grade 2, Green, with total 20 and stock code 102. The final 0 is Selected:
    // a proposal is not included until someone asks for it.
    EXPECT_EQ(
        db.scalar(QStringLiteral("SELECT GNumber || ',' || GDesc || ',' || GTotal || ',' || "
                                 "GStockCode || ',' || Selected FROM tempgrade WHERE PNumber = 1"))
            .toString(),
        QStringLiteral("2,Green,20,102,0"));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT GNumber FROM tempgrade WHERE PNumber = 5")).toInt(),
              3);
    EXPECT_EQ(page.newGradeShown(), QStringLiteral("Green"));
    EXPECT_FALSE(page.includedShown());

    page.moveTo(1); // Dunn: his grade is not in the set
    EXPECT_EQ(page.newGradeShown(), QString());
    // Including everyone while Dunn is shown must not create a row for him: the count stays at 2
    // and both existing rows become selected.
    page.includeAll(true);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM tempgrade")).toInt(), 2);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM tempgrade WHERE Selected")).toInt(),
              2);
    // Everything is cleared and only Adams is included again, so the commit below has exactly one
    // member to promote.
    page.includeAll(false);
    page.moveTo(0);
    page.include(true);
    EXPECT_TRUE(page.includedShown());

    page.changeNewGrade();
    EXPECT_EQ(fixture.step(), QStringLiteral("tsnewgrade1"));
    // The picker opens on White, the grade Adams holds now, not on the Green proposed for him.
    EXPECT_EQ(page.newGradePicker()->currentText(), QStringLiteral("White"));
    // Entry 0 is the prompt, not a grade, so taking it over is refused; cancelling then leaves the
    // proposal of Green in place.
    page.newGradePicker()->setCurrentIndex(0);
    page.newGradeUpdate();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("New grade not specified. [L2569]")});
    page.newGradeCancel();
    // Cleared so that the commit's message can be compared alone.
    messages.clear();

    page.btnGUupdateClick();
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("1 grade record(s) updated successfully. [L0814]")});
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT Gradenumber || ',' || Gradedescription || ',' || "
                                       "GradePassdate || ',' || GradeTot FROM personaldetails "
                                       "WHERE PersonalUnique = 1"))
                  .toString(),
              QStringLiteral("2,Green,2009-03-14,20"));
    // Evans had grade 3 proposed but was not included, so he keeps grade 2.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT Gradenumber FROM personaldetails "
                                       "WHERE PersonalUnique = 5"))
                  .toInt(),
              2);
    // The first column is cut off and the rest compared: member 1, grade 2, Green and the pass
    // date. A second history row would lengthen the text and fail the comparison.
    EXPECT_EQ(dump(db, QStringLiteral("oldgrades")).section(u'|', 1),
              QStringLiteral("1|2|Green|2009-03-14"));
    EXPECT_EQ(fixture.step(), QStringLiteral("tsGU"));
}

TEST(GradePromotion, CommitCountsWhatItDidAndWhatItCouldNot)
{
    struct Case
    {
        bool deleteMember;
        QString message;
    };
    // Nobody is included in either case, so there is nothing to promote. In the second, member 5
    // is deleted after his proposal was written, and the commit reports that one record as a
    // problem.
    const QList<Case> cases = {
        {false, QStringLiteral("0 grade record(s) updated successfully. [L0814]")},
        {true, QStringLiteral("1 record(s) not updated due to problems. [L0787]")},
    };
    for (const Case &c : cases) {
        test::TestDatabase db;
        GradePage fixture(db);
        fixture.page.btnGradeUpdateClick();
        if (c.deleteMember)
            db.exec(QStringLiteral("DELETE FROM personaldetails WHERE PersonalUnique = 5"));
        // Taken after the deletion, so the comparison covers only what the commit does.
        const QString before = dump(db, QStringLiteral("personaldetails"));
        ScopedRecordingMessages messages;
        fixture.page.btnGUupdateClick();
        EXPECT_EQ(messages.texts(), QStringList{c.message});
        EXPECT_EQ(dump(db, QStringLiteral("personaldetails")), before);
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM oldgrades")).toInt(), 0);
    }
}

TEST(GradePromotion, AMemberAtTheLastGradeStopsTheRun)
{
    struct Case
    {
        bool simulation;
        QStringList messages;
        QString step;
    };
    // Two members lack a next grade and the message comes twice, so the run looks at both before
    // it stops. The update stays on its first step; the simulation adds a third message about the
    // query and stays on tsSim1.
    const QList<Case> cases = {
        {false,
         {QStringLiteral("Cannot continue because the next grade is unavailable! [L0804]"),
          QStringLiteral("Cannot continue because the next grade is unavailable! [L0804]")},
         QStringLiteral("tsGU")},
        {true,
         {QStringLiteral("Unable to locate next grade information. [L2043]"),
          QStringLiteral("Unable to locate next grade information. [L2043]"),
          QStringLiteral("Unable to set up query. [L1918]")},
         QStringLiteral("tsSim1")},
    };
    for (const Case &c : cases) {
        test::TestDatabase db;
        GradePage fixture(db);
        addMemberAtLastGrade(db, 6, QStringLiteral("Fox"));
        addMemberAtLastGrade(db, 7, QStringLiteral("Gray"));
        ScopedRecordingMessages messages;
        // A simulation needs two calls, because its settings step comes before the members are
        // gathered; the update gathers them at once.
        if (c.simulation) {
            fixture.page.btnGradeUpdateSimClick();
            fixture.page.simulationNext();
        } else {
            fixture.page.btnGradeUpdateClick();
        }
        EXPECT_EQ(messages.texts(), c.messages);
        EXPECT_EQ(fixture.step(), c.step);
    }
}

TEST(GradePromotion, SimulationKeepsToTheToleranceWritesNoMemberAndOrdersBelts)
{
    test::TestDatabase db;
    GradePage fixture(db);
    GradeUpdatePage &page = fixture.page;
    const QString before = dump(db, QStringLiteral("personaldetails"));
    ScopedRecordingMessages messages;

    page.btnGradeUpdateSimClick();
    ASSERT_EQ(fixture.step(), QStringLiteral("tsSim1"));
    // With a tolerance of 2 sessions Evans drops out, leaving two of the three members the update
    // lists.
    page.withinSessions()->setChecked(true);
    page.tolerance()->setValue(2);
    page.simulationNext();
    ASSERT_EQ(fixture.step(), QStringLiteral("tsSim2"));
    EXPECT_EQ(fixture.surnames(), (QStringList{QStringLiteral("ADAMS"), QStringLiteral("Dunn")}));
    // Kept for the second run below, which fills the same picker and must not add its entries
    // again.
    const int gradeEntries = page.newGradePicker()->count();
    EXPECT_EQ(gradeEntries, 5);

    page.includeAll(true);
    const Result<QList<BeltOrderLine>> lines = beltOrder();
    ASSERT_TRUE(lines);
    // Dunn is in the run but has no proposed grade, so including everyone orders a belt for Adams
    // alone. The item, 102, is the stock code of the Green proposed for her.
    ASSERT_EQ(lines->size(), 1);
    EXPECT_EQ(lines->at(0).beltStockItem, 102);
    EXPECT_EQ(lines->at(0).inStock, 6);
    const report::ReportPages pages = *report::layoutReport(beltOrderReport(*lines));
    ASSERT_EQ(pages.pages.size(), 1);
    EXPECT_EQ(pages.texts(0),
              (QStringList{QStringLiteral("GRADING: NEW BELT REQUIREMENTS"),
                           QStringLiteral("Green"), QStringLiteral("Anna Adams"),
                           QStringLiteral("In Stock Total:"), QStringLiteral("6")}));

    // The second run keeps the tolerance without setting it again and finds the same two members.
    // Its proposals start unselected, so the belt order has nothing to show.
    page.abortRun();
    page.btnGradeUpdateSimClick();
    page.simulationNext();
    EXPECT_EQ(page.newGradePicker()->count(), gradeEntries);
    EXPECT_EQ(fixture.surnames(), (QStringList{QStringLiteral("ADAMS"), QStringLiteral("Dunn")}));
    messages.clear();
    page.btnGradeViewClick();
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("No (belt order) details to display. [L2086]")});
    // Two simulations, one with everyone included, have left the member table exactly as it was.
    EXPECT_EQ(dump(db, QStringLiteral("personaldetails")), before);
}

// A grade's heading never stands alone at a page's foot, and a grade that runs onto a new page
// has its heading again there: each page's member lines stand under their grade.
TEST(GradePromotion, BeltOrderKeepsEachGradeHeadingWithItsMembers)
{
    // Makes the green lines first and then the blue ones, with members numbered from 0 across
    // both: lines(43, 2) gives Member 0 to Member 42 under Green and Member 43 and 44 under Blue.
    const auto lines = [](int greens, int blues) {
        QList<BeltOrderLine> made;
        for (int i = 0; i < greens + blues; ++i) {
            const bool green = i < greens;
            made.append({102, 6, green ? 4 : 5,
                         green ? QStringLiteral("Green") : QStringLiteral("Blue"),
                         QStringLiteral("Member %1").arg(i)});
        }
        return made;
    };
    struct Case
    {
        int greens;
        int blues;
    };
    // 43 green lines leave room for a heading but not for a heading and a line; 60 run over.
    for (const Case c : {Case{43, 2}, Case{60, 2}}) {
        SCOPED_TRACE(c.greens);
        const report::ReportPages pages =
            *report::layoutReport(beltOrderReport(lines(c.greens, c.blues)));
        // With 43 greens the Blue heading has to move to the second page along with its members;
        // with 60 the greens themselves run over and need their heading again.
        ASSERT_EQ(pages.pages.size(), 2);
        for (int page = 0; page < 2; ++page) {
            const QStringList texts = pages.texts(page);
            // The expression has to match a whole text, so this finds the page's first member
            // line. Its index must exceed 1, and the text just before it must be the grade
            // heading.
            const qsizetype firstMember =
                texts.indexOf(QRegularExpression(QStringLiteral("Member \\d+")));
            ASSERT_GT(firstMember, 1);
            EXPECT_TRUE(texts.at(firstMember - 1) == QStringLiteral("Green") ||
                        texts.at(firstMember - 1) == QStringLiteral("Blue"))
                << texts.at(firstMember - 1).toStdString();
            // A page may end with a member or with the stock figure 6, which closes a grade; a
            // heading in last place fails here.
            EXPECT_TRUE(texts.last().startsWith(QStringLiteral("Member")) ||
                        texts.last() == QStringLiteral("6"))
                << texts.last().toStdString();
        }
    }
}

TEST(GradePromotion, AMemberIsNeverPromotedWithoutHisHistoryRow)
{
    test::TestDatabase db;
    GradePage fixture(db);
    fixture.page.btnGradeUpdateClick();
    fixture.page.includeAll(true);
    // The history table is dropped only after the proposals are made and included, so the failure
    // falls within the commit itself.
    db.exec(QStringLiteral("DROP TABLE oldgrades"));
    const QString before = dump(db, QStringLiteral("personaldetails"));
    ScopedRecordingMessages messages;
    fixture.page.btnGUupdateClick();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral(
                                    "There was a problem while updating the grades. [L0774]")});
    // The failed history insert must leave the grades of both included members untouched.
    EXPECT_EQ(dump(db, QStringLiteral("personaldetails")), before);
    EXPECT_EQ(fixture.step(), QStringLiteral("tsGU"));
}

TEST(GradePromotion, TheDatePickersShowTheCalendarsDayAndAMonthChosenKeepsItsYear)
{
    // The real clock: the calendar starts on today, which it may hold already.
    test::TestDatabase db;
    test::writePromotionFixture(db);
    GradeUpdatePage page;
    page.fillGroupPicker();
    page.fillGradePicker();
    page.prepare();
    const QDate today = QDate::currentDate();
    auto *month = page.findChild<QComboBox *>(QStringLiteral("GUMonth"));
    auto *year = page.findChild<QSpinBox *>(QStringLiteral("GUYear"));
    ASSERT_EQ(page.calendar()->selectedDate(), today);
    // The month picker counts from 0, so June is entry 5.
    EXPECT_EQ(month->currentIndex(), today.month() - 1);
    EXPECT_EQ(year->value(), today.year());

    // The month after (or before, in December) this one, chosen with the keyboard.
    const bool december = today.month() == 12;
    // December is the last entry and has no next one, so the test goes up to November there
    // instead.
    QTest::keyClick(month, december ? Qt::Key_Up : Qt::Key_Down);
    // Choosing a month puts the calendar on its first day within the same year: from any day in
    // June it goes to 1 July, from December to 1 November.
    const QDate chosen(today.year(), today.month() + (december ? -1 : 1), 1);
    EXPECT_EQ(page.calendar()->selectedDate(), chosen);

    ScopedRecordingMessages messages;
    page.btnGradeUpdateClick();
    // The run opens on its first member, Adams, so this includes member 1, whose pass date is read
    // below.
    page.include(true);
    page.btnGUupdateClick();
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT GradePassdate FROM personaldetails "
                                       "WHERE PersonalUnique = 1"))
                  .toString(),
              chosen.toString(Qt::ISODate));
}

TEST(GradePromotion, ChangingTheGradeOfAMemberOutsideTheSetStartsOnThePrompt)
{
    test::TestDatabase db;
    GradePage fixture(db);
    GradeUpdatePage &page = fixture.page;
    ScopedRecordingMessages messages;
    page.btnGradeUpdateClick();
    // Adams (grade 1) first, with Blue chosen and cancelled; then Dunn, whose grade 9 the set
    // does not hold.
    page.changeNewGrade();
    // Leaves Blue chosen in the picker although the change is cancelled, so that a choice carried
    // over to Dunn would show up.
    page.newGradePicker()->setCurrentIndex(3);
    page.newGradeCancel();
    page.moveTo(1);
    page.changeNewGrade();
    // Dunn's grade matches no entry, so the picker must fall back to the prompt instead of keeping
    // Blue from the previous member.
    EXPECT_EQ(page.newGradePicker()->currentText(), QStringLiteral("SELECT GRADE"));
    page.newGradeUpdate();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("New grade not specified. [L2569]")});
    // Refusing the prompt must not leave a tempgrade row for Dunn, who is member 4 and had none
    // before.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM tempgrade WHERE PNumber = 4")).toInt(),
              0);
}
