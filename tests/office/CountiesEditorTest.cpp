/*
 * Takes the counties editor through adding, refusing and deleting a county, and checks both the
 * grid and the table behind it. The single queued Yes is for the delete question.
 */
#include "EditorDriver.h"
#include "office/ui/TCountiesEditor.h"
#include "platform/core/Messages.h"
#include "support/TestDatabase.h"

#include <QTableView>
#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::office;

TEST(TCountiesEditor, RefusesABlankNameAndKeepsTheListInNameOrder)
{
    test::TestDatabase db;
    // Stored out of name order, so the grid cannot pass by showing the rows as they were inserted.
    db.exec("INSERT INTO countynames (County) VALUES ('Carrow'), ('Avonshire')");
    ScopedRecordingMessages messages({Answer::Yes});
    TCountiesEditor editor;
    ASSERT_TRUE(editor.refresh().ok());
    editor.show();
    auto *grid = test::control<QTableView>(editor, "DBGridCountyEditor");

    test::click(editor, "btnCountyEditorAdd");
    test::type(editor, "DBEditCounty", QStringLiteral("   "));
    test::click(editor, "btnCountyEditorOKAdd");
    EXPECT_EQ(messages.texts(),
              QStringList{"1 entry has invalid data! please correct and try again [TL:L2868]"});
    // The refused entry is still open, so the name is typed again without another Add.
    test::type(editor, "DBEditCounty", QStringLiteral("Bexley"));
    test::click(editor, "btnCountyEditorOKAdd");
    ASSERT_EQ(grid->model()->rowCount(), 3);
    EXPECT_EQ(grid->model()->index(1, 0).data().toString(), QStringLiteral("Bexley"));
    EXPECT_EQ(grid->currentIndex().row(), 1); // the stored county stays current

    // Deletes the current row, which is Bexley, between Avonshire and Carrow.
    test::click(editor, "btnCountyEditorDelete");
    EXPECT_EQ(messages.texts().last(),
              QStringLiteral("Are you sure you want to delete the highlighted record?"));
    EXPECT_EQ(db.scalar("SELECT group_concat(County) FROM countynames").toString(),
              QStringLiteral("Carrow,Avonshire"));
}
