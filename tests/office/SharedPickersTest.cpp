/*
 * Checks how the main window fills the pickers that other pages register with it, covering their
 * order, keys, prompts and enabled state. A test inserts its rows, creates the window, registers
 * the pickers and only then shows it, because the first showing loads all but the instructor
 * picker. That one waits for LoadInstructorPicker. Entry 0 is a prompt or a not-available text and
 * carries key 0, so a key of 0 means that nothing is chosen.
 */
#include "OfficeFixture.h"
#include "platform/ui/Picker.h"

#include <QSignalSpy>

using namespace tolvane;
using namespace tolvane::test;

namespace {

// The pickers other pages hold, registered with the main window as those pages do.
class SharedPickersTest : public OfficeFixture
{
protected:
    // Call this before the window is shown, since the tests rely on the first showing to fill the
    // pickers. The grade picker is the one that stays empty when there are no groups; the other
    // three then show GROUPS N/A.
    void registerPickers(office::TfrmControlPanel &window)
    {
        for (QComboBox *picker : {&invoiceClub, &clubDetails, &chooseGroup})
            window.pickers().addGroupPicker(picker, office::WhenNoGroups::ShowNotAvailable);
        window.pickers().addGroupPicker(&gradeGroup, office::WhenNoGroups::StayEmpty);
        window.pickers().addMembershipTypePicker(&selectMT);
        window.pickers().addMembershipTypePicker(&selectType);
        window.pickers().addInstructorPicker(&instructor);
        window.pickers().addStockPicker(&stock);
    }

    // The window is given pointers to these boxes. They belong to the fixture and so outlive the
    // windows, which are local to the tests.
    QComboBox invoiceClub, clubDetails, chooseGroup, gradeGroup;
    QComboBox selectMT, selectType, instructor, stock;
};

} // namespace

// With one group there is nothing to choose, so it is selected and the pickers are disabled. With
// two the prompt stays selected and the user has to decide. Yoga comes before Karate because its
// key 3 is lower than 7, not because of its name or type.
TEST_F(SharedPickersTest, GroupPickersWithNoneOneAndTwoGroups)
{
    const struct
    {
        const char *groups;
        QStringList entries;
        QStringList gradeEntries;
        int chosen;
        bool enabled;
        qint32 clubnum;
    } cases[] = {
        {"", {"GROUPS N/A"}, {}, 0, true, 0},
        {"(7, 1, 'Karate')", {"SELECT GROUP", "Karate"}, {"SELECT GROUP", "Karate"}, 1, false, 7},
        {"(7, 1, 'Karate'), (3, 2, 'Yoga')",
         {"SELECT GROUP", "Yoga", "Karate"},
         {"SELECT GROUP", "Yoga", "Karate"},
         0,
         true,
         0},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.groups);
        db.exec("DELETE FROM groupnames");
        if (*entry.groups)
            db.exec(QStringLiteral("INSERT INTO groupnames (ClubUnique, ClubType, Clubname) "
                                   "VALUES %1")
                        .arg(QLatin1StringView(entry.groups)));
        auto window = makeWindow();
        registerPickers(*window);
        // The spy is attached before show, because the signal is sent while the window is being
        // shown.
        QSignalSpy chosen(window.get(), &office::TfrmControlPanel::clubnumChanged);
        window->show();
        for (QComboBox *picker : {&invoiceClub, &clubDetails, &chooseGroup}) {
            EXPECT_EQ(items(*picker), entry.entries);
            EXPECT_EQ(picker->currentIndex(), entry.chosen);
            EXPECT_EQ(picker->isEnabled(), entry.enabled);
            EXPECT_EQ(picker->itemData(0).toInt(), 0);
        }
        EXPECT_EQ(items(gradeGroup), entry.gradeEntries);
        EXPECT_EQ(gradeGroup.isEnabled(), entry.enabled);
        EXPECT_EQ(pickerKey(clubDetails), entry.clubnum);
        EXPECT_EQ(window->clubnum(), entry.clubnum);
        // The choice is announced exactly once however many pickers there are, and also when it is
        // 0 for no group.
        ASSERT_EQ(chosen.size(), 1);
        EXPECT_EQ(chosen.first().first().toInt(), entry.clubnum);
    }
    EXPECT_TRUE(messages.entries().isEmpty());
}

TEST_F(SharedPickersTest, EmptyTablesLeaveOnlyTheNotAvailableEntries)
{
    auto window = makeWindow();
    registerPickers(*window);
    window->show();
    // Showing the window does not fill the instructor picker, so it is loaded by hand before its
    // text is checked.
    window->LoadInstructorPicker();
    EXPECT_EQ(items(selectMT), QStringList{"MEMBERSHIP TYPE N/A"});
    EXPECT_EQ(items(selectType), QStringList{"MEMBERSHIP TYPE N/A"});
    EXPECT_EQ(items(instructor), QStringList{"INSTRUCTOR N/A"});
    EXPECT_EQ(items(stock), QStringList{"STOCK N/A"});
    for (QComboBox *picker : {&selectMT, &instructor, &stock}) {
        EXPECT_EQ(picker->currentIndex(), 0);
        EXPECT_EQ(pickerKey(*picker), 0);
    }
}

TEST_F(SharedPickersTest, EntriesKeepTheirRowsKeys)
{
    // Both tables are filled out of key order, so a picker that listed rows as they were inserted
    // would fail.
    db.exec("INSERT INTO instructor (InstructorUnique, Clubinstructor) VALUES (4, 'Ann'), "
            "(2, 'Bob')");
    db.exec("INSERT INTO stock (\"Unique\", Stocknumb, StockDescription, Total) VALUES "
            "(42, 2, 'Belt', 0), (40, 1, 'Gloves', 3)");
    auto window = makeWindow();
    registerPickers(*window);
    window->show();
    // The instructor picker is filled by the groups editor, not at the first showing.
    EXPECT_EQ(instructor.count(), 0);
    window->LoadInstructorPicker();
    EXPECT_EQ(items(instructor), (QStringList{"SELECT INSTRUCTOR", "Bob", "Ann"}));
    EXPECT_EQ(instructor.currentIndex(), 0);
    EXPECT_EQ(instructor.itemData(0).toInt(), 0);
    EXPECT_EQ(instructor.itemData(2).toInt(), 4);
    EXPECT_EQ(stock.itemData(0).toInt(), 0);
    // Every item is offered, also one that is out of stock.
    EXPECT_EQ(items(stock), (QStringList{"SELECT STOCK ITEM", "Gloves", "Belt"}));
    // The selection goes by the row's key and not by position: 42 finds Belt, which is at index 2.
    EXPECT_TRUE(selectPickerKey(stock, 42));
    EXPECT_EQ(stock.currentText(), QStringLiteral("Belt"));
}
