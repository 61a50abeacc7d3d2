/*
 * Starts a new record, a copy or an edit, types over three fields, leaves by Cancel or by
 * answering No, and checks that the stored rows, the shown member and the page layout are as they
 * were before. The six cases share one body but each gets its own fixture, so nothing carries over
 * between them.
 */
#include "EditorFixture.h"

#include <QPlainTextEdit>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::test;

// Every way out of a new record or an edit writes nothing and returns to the summary page with
// the browse buttons and the history pages back.
TEST(MemberEditor, LeavingANewRecordOrAnEditWritesNothing)
{
    const struct
    {
        // A label that picks the branch below, not the name of a widget.
        const char *start;
        const char *leave; // Cancel, or No to the save question
    } cases[] = {
        {"insert", "btnSaveCancel"}, {"insert", "btnSaveNew"},  {"copy", "btnSaveCancel"},
        {"copy", "btnSaveCopy"},     {"edit", "btnSaveCancel"}, {"edit", "btnSave"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.start) + " " + c.leave);
        EditorFixture f;
        const qint32 ann = addMember(f.db);
        f.open();
        if (std::string(c.start) == "insert") {
            f.click("btnInsert");
            // Both choices are needed before btnInsertYes opens the record, and the group must
            // have grades, as Karate at position 1 does.
            f.choose("choosegroup", 1);
            f.choose("cbSelectMT", 1);
            f.click("btnInsertYes");
        } else if (std::string(c.start) == "copy") {
            f.click("btnCopy");
            f.click("btnMemberCopyOK");
        } else {
            f.click("btnEditRec");
        }
        ASSERT_TRUE(f.editor->isEditing());
        auto *pages = f.editor->findChild<QTabWidget *>(QStringLiteral("PageControl1"));
        EXPECT_EQ(pages->currentWidget()->objectName(), QStringLiteral("TabSheetPersonal"));
        auto *comments = f.editor->findChild<QPlainTextEdit *>(QStringLiteral("DBMemoComments"));
        auto *quickEdit = f.editor->findChild<QPushButton *>(QStringLiteral("btnQuickEdit"));
        EXPECT_FALSE(comments->isReadOnly());
        EXPECT_FALSE(quickEdit->isEnabled());
        f.type("DBEditFirstname", QStringLiteral("Zed"));
        f.type("DBEditSurname", QStringLiteral("Zulu"));
        f.type("DBEditPostcode", QStringLiteral("ZZ1 1ZZ"));
        // The save buttons ask first, so the No has to be queued before the click.
        f.messages.addAnswers({Answer::No});
        f.click(c.leave);
        EXPECT_FALSE(f.editor->isEditing());
        EXPECT_EQ(f.count("personaldetails"), 1);
        // A saved insert into Karate would also write a first grading, so 0 shows that no part of
        // the record was stored.
        EXPECT_EQ(f.count("oldgrades"), 0);
        EXPECT_EQ(f.stored(ann, "Firstname || Surname").toString(), QStringLiteral("AnnSmith"));
        EXPECT_EQ(f.editor->member().row().key(), ann);
        EXPECT_EQ(f.editor->member().row().text(u"Firstname"), QStringLiteral("Ann"));
        EXPECT_EQ(pages->currentWidget()->objectName(), QStringLiteral("TabSheetPersonalSummary"));
        EXPECT_FALSE(pages->isTabVisible(0));
        for (int tab = 1; tab < pages->count(); ++tab)
            EXPECT_TRUE(pages->isTabVisible(tab)) << tab;
        // isVisibleTo asks whether the panel would be shown if the editor were, so the result does
        // not depend on the window being on screen.
        EXPECT_TRUE(f.editor->findChild<QWidget *>(QStringLiteral("PanelMemberControls"))
                        ->isVisibleTo(f.editor.get()));
        EXPECT_FALSE(f.editor->findChild<QWidget *>(QStringLiteral("PanelMemberEdit"))
                         ->isVisibleTo(f.editor.get()));
        EXPECT_TRUE(f.editor->findChild<QPushButton *>(QStringLiteral("btnSearch"))->isEnabled());
        EXPECT_TRUE(comments->isReadOnly());
        EXPECT_TRUE(quickEdit->isEnabled());
    }
}
