#include "EditorFixture.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::test;

namespace {

bool searchEnabled(const EditorFixture &f)
{
    return f.editor->findChild<QPushButton *>(QStringLiteral("btnSearch"))->isEnabled();
}

} // namespace

// In the quick licence edit the licence panel holds "&Search" back while it is open. Its
// "&Cancel" gives it back in both programs; "&Save" gives it back only at the desk.
TEST(QuickLicenceEdit, LicencePanelGivesSearchBackAsEachProgramDoes)
{
    struct Case
    {
        const char *name;
        members::MemberEditorSettings settings;
        const char *close;
        bool searchAfter;
    };
    const QList<Case> cases = {
        {"office cancel", members::MemberEditorSettings::memberOffice(), "btnLicenceCancel", true},
        {"office save", members::MemberEditorSettings::memberOffice(), "btnLicenceOKAdd", false},
        {"desk cancel", members::MemberEditorSettings::cashbox(), "btnLicenceCancel", true},
        {"desk save", members::MemberEditorSettings::cashbox(), "btnLicenceOKAdd", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EditorFixture f(c.settings);
        addMember(f.db);
        f.open();
        f.click("btnQuickEdit");
        ASSERT_TRUE(searchEnabled(f));
        f.click("btnLicenceAdd");
        EXPECT_FALSE(searchEnabled(f));
        f.type("DBEditLicenceNumb", QStringLiteral("L-9"));
        f.click(c.close);
        EXPECT_EQ(searchEnabled(f), c.searchAfter);
        EXPECT_EQ(f.count("oldlicences"), c.close == std::string("btnLicenceOKAdd") ? 1 : 0);
    }
}

// A search made in the quick licence edit keeps the browsing controls hidden; a cancelled one
// shows them again.
TEST(QuickLicenceEdit, CancelledSearchShowsTheBrowsingControls)
{
    EditorFixture f;
    addMember(f.db);
    f.open();
    f.click("btnQuickEdit");
    const auto *controls = f.editor->findChild<QWidget *>(QStringLiteral("PanelMemberControls"));
    ASSERT_FALSE(controls->isVisibleTo(f.editor.get()));
    QTimer::singleShot(0, f.editor.get(), [] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QPushButton *>(QStringLiteral("btnSearchCancel"))->click();
    });
    f.click("btnSearch");
    EXPECT_TRUE(controls->isVisibleTo(f.editor.get()));
    EXPECT_TRUE(searchEnabled(f));
}
