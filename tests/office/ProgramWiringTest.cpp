/*
 * Checks that the pages and editors of the office main window work together: a change saved in one
 * editor has to reach the pickers and lists of the others. The tests drive a real window through
 * its controls, found by object name, and read the result from other controls, the database and
 * the recorded messages. Rows that the window should know from the start are inserted before
 * showWindow, while later changes go through the editors so that their signals do the refilling.
 * Most tests end by checking that no message was shown.
 */
#include "OfficeFixture.h"
#include "refeditor/ui/ReferenceEditor.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

using namespace tolvane;
using namespace tolvane::test;

namespace {

class ProgramWiring : public OfficeFixture
{
protected:
    // Pages are told apart by object name, which does not depend on their order.
    static QString currentPage(const office::TfrmControlPanel &window)
    {
        return window.PageControlMain()->currentWidget()->objectName();
    }
    // The Utilities button, then the editor's tab.
    static QWidget *openUtilitiesTab(office::TfrmControlPanel &window, const char *caption)
    {
        // The button comes first because it puts the utilities back on their starting tab, which
        // would undo a tab chosen before it. A caption that matches no tab leaves that starting
        // tab open, and its page is returned.
        click(window, "btnUtilEnable");
        QTabWidget *tabs = window.PageControl2();
        for (int index = 0; index < tabs->count(); ++index) {
            if (tabs->tabText(index) == QLatin1StringView(caption))
                tabs->setCurrentIndex(index);
        }
        return tabs->currentWidget();
    }
    // Selecting everything first makes the typed keys replace the old text. Key events are used
    // because setText does not send textEdited as a user's typing does.
    static void type(const QObject &parent, const char *name, const QString &text)
    {
        auto *box = child<QLineEdit>(parent, name);
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    // Needs at least one instructor in the database, since entry 1 of the instructor picker is
    // chosen. The group type is the position in its picker, and the tests use 1 and 2.
    static void addGroup(office::TfrmControlPanel &window, const QString &name, int groupType)
    {
        QWidget *groups = openUtilitiesTab(window, "Groups Editor");
        click(*groups, "btnAddGroup");
        type(*groups, "DBEditGroupName", name);
        child<QComboBox>(*groups, "cbInstructor")->setCurrentIndex(1);
        child<QComboBox>(*groups, "cbEditGroupType")->setCurrentIndex(groupType);
        click(*groups, "btnGRPsave");
    }
    // The group pickers of the member editor's insert panel and group page and the grades
    // editor's.
    static QList<QComboBox *> groupPickers(const office::TfrmControlPanel &window)
    {
        // The order matters to callers: the first and the last picker have different contents
        // while there are no groups.
        return {child<QComboBox>(window, "choosegroup"),
                child<QComboBox>(window, "ComboBoxClubDetails"),
                child<QComboBox>(window, "cbGradeGroupSelect")};
    }
};

} // namespace

// Controls are found by name in the whole window, so no two may share one.
TEST_F(ProgramWiring, EveryNamedControlIsUniqueInTheWindow)
{
    auto window = makeWindow();
    QMap<QString, int> counts;
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        // The scroll buttons of every tab bar are Qt's own.
        const QString name = widget->objectName();
        // Qt names its own inner widgets with qt_ and can repeat them, so they are left out
        // together with unnamed widgets.
        if (!name.isEmpty() && !name.startsWith(QLatin1StringView("qt_")) &&
            !qobject_cast<const QTabBar *>(widget->parent()))
            ++counts[name];
    }
    QStringList twice;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > 1)
            twice << it.key();
    }
    // Joining the names puts every repeated one into the failure message at once.
    EXPECT_TRUE(twice.isEmpty()) << twice.join(u' ').toStdString();
}

TEST_F(ProgramWiring, TheUtilitiesPageShowsEachEditorInItsTabAndItsCloseReturnsHome)
{
    auto window = showWindow();
    QTabWidget *tabs = window->PageControl2();
    // Pairs each tab with the button that closes it. The button is looked up inside the tab's
    // page, so one that sits in another editor is not accepted.
    const struct
    {
        const char *caption;
        const char *close;
    } editors[] = {
        {"Centre Details Editor", "btnClubEditDisable"},
        {"Grades Editor", "btnGradeEditDisable"},
        {"Counties Editor", "btnEditCountyDisable"},
        {"Fees Editor", "btnFeesEditDisable"},
        {"Payments Editor", "btnEditPaymentDisable"},
        {"Groups Editor", "btnCloseGroups"},
        {"Membership Types Editor", "btnCloseMembTypeEdit"},
        {"Instructor Editor", "btnCloseInstructor"},
    };
    for (const auto &editor : editors) {
        SCOPED_TRACE(editor.caption);
        QWidget *page = openUtilitiesTab(*window, editor.caption);
        EXPECT_EQ(currentPage(*window), QStringLiteral("tabUtils"));
        auto *close = child<QAbstractButton>(*page, editor.close);
        ASSERT_TRUE(close);
        EXPECT_TRUE(close->isVisible());
        close->click();
        // Every close button leaves the utilities altogether, so the next round has to open them
        // again from the main page.
        EXPECT_EQ(currentPage(*window), QStringLiteral("tsControl"));
    }

    // The Utilities button always starts on the centre details and the weekly payments.
    auto *payments = child<QTabWidget>(*window, "PageControl4");
    // Moves the payments away from their weekly page first; otherwise the check below would pass
    // even if the button reset nothing.
    payments->setCurrentIndex(1);
    click(*window, "btnEditPayMonthDisable");
    click(*window, "btnUtilEnable");
    EXPECT_EQ(tabs->tabText(tabs->currentIndex()), QStringLiteral("Centre Details Editor"));
    EXPECT_EQ(payments->currentWidget()->objectName(), QStringLiteral("tsPayWeek"));
    EXPECT_TRUE(messages.entries().isEmpty());
}

TEST_F(ProgramWiring, GroupsSavedInTheGroupsEditorRefillEveryGroupPickerByTheOneGroupRule)
{
    // addGroup picks an instructor, so one has to exist before the window fills its pickers.
    db.exec("INSERT INTO instructor (Clubinstructor) VALUES ('Kim')");
    auto window = showWindow();
    const QList<QComboBox *> pickers = groupPickers(*window);
    // Without groups the member editor's picker says so, while the grades editor's picker is
    // empty.
    EXPECT_EQ(items(*pickers[0]), QStringList{"GROUPS N/A"});
    EXPECT_EQ(items(*pickers[2]), QStringList{});

    addGroup(*window, QStringLiteral("Karate"), 1);
    const qint32 karate = db.scalar("SELECT ClubUnique FROM groupnames").toInt();
    // With a single group there is nothing to choose, so each picker selects it and is disabled,
    // and the window's current group becomes that group's key.
    for (QComboBox *picker : pickers) {
        SCOPED_TRACE(picker->objectName().toStdString());
        EXPECT_EQ(items(*picker), (QStringList{"SELECT GROUP", "Karate"}));
        EXPECT_EQ(picker->currentText(), QStringLiteral("Karate"));
        EXPECT_FALSE(picker->isEnabled());
    }
    EXPECT_EQ(window->clubnum(), karate);
    // The grades editor lists the only group's two new grades at once.
    QWidget *grades = openUtilitiesTab(*window, "Grades Editor");
    EXPECT_EQ(child<QTableView>(*grades, "DBGridGradesEditor")->model()->rowCount(), 2);

    // A second group brings the choice back: the pickers return to their first entry and are
    // enabled, and the current group falls back to 0.
    addGroup(*window, QStringLiteral("Yoga"), 2);
    for (QComboBox *picker : pickers) {
        SCOPED_TRACE(picker->objectName().toStdString());
        EXPECT_EQ(items(*picker), (QStringList{"SELECT GROUP", "Karate", "Yoga"}));
        EXPECT_EQ(picker->currentIndex(), 0);
        EXPECT_TRUE(picker->isEnabled());
    }
    EXPECT_EQ(window->clubnum(), 0);
    // The grades list follows the current group, so with none chosen the two grades of Karate are
    // no longer listed.
    EXPECT_EQ(child<QTableView>(*grades, "DBGridGradesEditor")->model()->rowCount(), 0);
    EXPECT_TRUE(messages.entries().isEmpty()) << messages.texts().join(u'\n').toStdString();
}

TEST_F(ProgramWiring, TheMemberEditorsGroupTypeChoiceRefillsEveryGroupPicker)
{
    // One group of each type, so choosing a type leaves exactly one group.
    db.exec("INSERT INTO groupnames (ClubUnique, ClubType, Clubname) VALUES (1, 1, 'Karate'), "
            "(2, 2, 'Yoga')");
    db.exec("INSERT INTO Membership (MemberTypeDesc) VALUES ('Adult')");
    auto window = showWindow();
    click(*window, "btnMemberEnableEdit");
    click(*window, "btnInsert");
    auto *groupType = child<QComboBox>(*window, "cbSelectGroupType");
    groupType->setCurrentIndex(1);
    // Setting the index does not send activated, so the signal a user's choice would give is sent
    // by hand, after the index is in place.
    Q_EMIT groupType->activated(1);
    // Only the non-martial-art group is left, so every picker takes it.
    for (QComboBox *picker : groupPickers(*window)) {
        SCOPED_TRACE(picker->objectName().toStdString());
        EXPECT_EQ(items(*picker), (QStringList{"SELECT GROUP", "Yoga"}));
        EXPECT_FALSE(picker->isEnabled());
    }
    // The key of Yoga, the group of type 2, and not its position in the picker, which is 1.
    EXPECT_EQ(window->clubnum(), 2);
    EXPECT_TRUE(messages.entries().isEmpty()) << messages.texts().join(u'\n').toStdString();
}

TEST_F(ProgramWiring, TheMembersButtonOpensTheEditorOnTheFirstMemberInSurnameOrder)
{
    // Zoe Young is stored first, so an editor that opened in stored order would show her and not
    // Ann Adams.
    db.exec("INSERT INTO personaldetails (Firstname, Surname) VALUES ('Zoe', 'Young'), "
            "('Ann', 'Adams')");
    // The field number says which box a remembered text belongs to: 3 is offered for the town and
    // 6 for the award description. The text under 1 must appear in neither, which the exact lists
    // below check.
    db.exec("INSERT INTO autocomplete (AutoFieldNumber, AutoText) VALUES (1, 'Rent'), "
            "(3, 'York'), (6, 'Black belt')");
    db.exec("INSERT INTO countynames (County) VALUES ('Kent')");
    auto window = showWindow();
    click(*window, "btnMemberEnableEdit");
    EXPECT_EQ(currentPage(*window), QStringLiteral("tabMembers"));
    EXPECT_EQ(child<QLabel>(*window, "lblMemberName")->text(), QStringLiteral("Ann Adams"));
    auto *pages = child<QTabWidget>(*window, "PageControl1");
    EXPECT_EQ(pages->currentWidget()->objectName(), QStringLiteral("TabSheetPersonalSummary"));
    // The remembered towns and award descriptions and the counties are in their boxes.
    EXPECT_EQ(items(*child<QComboBox>(*window, "DBEditAddress3")), QStringList{"York"});
    EXPECT_EQ(items(*child<QComboBox>(*window, "DBEditAwardDescription")),
              QStringList{"Black belt"});
    EXPECT_TRUE(items(*child<QComboBox>(*window, "DBLookupComboBoxCounty")).contains("Kent"));

    // Moves on to the second member before closing, so that opening the editor again has to return
    // to the first.
    click(*window, "NavNext");
    click(*window, "btnMemberEditDisable");
    EXPECT_EQ(currentPage(*window), QStringLiteral("tsControl"));
    click(*window, "btnMemberEnableEdit");
    EXPECT_EQ(child<QLabel>(*window, "lblMemberName")->text(), QStringLiteral("Ann Adams"));
    EXPECT_TRUE(messages.entries().isEmpty()) << messages.texts().join(u'\n').toStdString();
}

TEST_F(ProgramWiring, ADeletedMembershipTypeLeavesTheMemberEditorsPickers)
{
    // The pickers are filled in stored order, not by name, so Junior comes before Adult.
    db.exec("INSERT INTO Membership (MemberTypeDesc) VALUES ('Junior'), ('Adult')");
    auto window = showWindow();
    const QList<QComboBox *> pickers = {child<QComboBox>(*window, "cbSelectMT"),
                                        child<QComboBox>(*window, "cbSelectType")};
    for (QComboBox *picker : pickers)
        EXPECT_EQ(items(*picker), (QStringList{"SELECT MEMBERSHIP TYPE", "Junior", "Adult"}));
    QWidget *types = openUtilitiesTab(*window, "Membership Types Editor");
    // Row 0 is Junior, the type that has to be missing from the pickers afterwards.
    child<QTableView>(*types, "DBGridMembTypeEditor")->selectRow(0);
    // The answer has to be waiting before the click, because the question is asked while the click
    // is being handled.
    messages.addAnswers({Answer::Yes});
    click(*types, "btnMembTypeEditDEL");
    for (QComboBox *picker : pickers)
        EXPECT_EQ(items(*picker), (QStringList{"SELECT MEMBERSHIP TYPE", "Adult"}));
}

TEST_F(ProgramWiring, ACountySavedInTheCountiesEditorIsOfferedToTheMemberEditor)
{
    auto window = showWindow();
    QWidget *counties = openUtilitiesTab(*window, "Counties Editor");
    click(*counties, "btnCountyEditorAdd");
    type(*counties, "DBEditCounty", QStringLiteral("Kent"));
    click(*counties, "btnCountyEditorOKAdd");
    // The list begins with an empty entry, so the new county comes second.
    EXPECT_EQ(items(*child<QComboBox>(*window, "DBLookupComboBoxCounty")),
              (QStringList{"", "Kent"}));
    EXPECT_TRUE(messages.entries().isEmpty()) << messages.texts().join(u'\n').toStdString();
}

TEST_F(ProgramWiring, AGroupPickerRefillThatFailsAfterADeleteSaysSoOnce)
{
    auto window = showWindow();
    QWidget *groups = openUtilitiesTab(*window, "Groups Editor");
    // The table goes only after the window has been filled, so the failure belongs to the refill
    // and not to the start.
    db.exec("DROP TABLE groupnames");
    // The signal is sent directly, which runs the refill as after a real delete without needing a
    // group to delete. The cast relies on the tab's page being the editor itself.
    Q_EMIT qobject_cast<refeditor::ReferenceEditor *>(groups)->deleted();
    // Several pickers are refilled from the missing table, yet the user is expected to get one
    // message and not one for each picker.
    EXPECT_EQ(messages.texts(),
              QStringList{"Unable to load combo boxes with group names. [TL:L1894]"});
}
