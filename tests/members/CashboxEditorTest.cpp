/*
 * Compares the member editor under the cashbox's settings, called the desk, with the same editor
 * under the member office's. Many tests loop over both, with a new fixture and database each time,
 * and write the expected difference as a choice on desk. They work the editor through widgets
 * found by object name, so renaming a widget breaks them. Answers to questions are queued before
 * the click that asks, and results are read from the recorded messages and from the database, not
 * just from the screen.
 */
#include "EditorFixture.h"
#include "frame/ui/CompletingComboBox.h"
#include "members/ui/MemberPersonalPage.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::test;

TEST(CashboxEditor, RunsInsideAnotherProgramsWindowWithTheDesksSettings)
{
    EditorFixture f(members::MemberEditorSettings::cashbox());
    const qint32 ann = addMember(f.db);
    // Declared after the fixture and so destroyed before it: the editor, which the window comes to
    // own, is gone before the fixture's database is.
    QMainWindow window;
    auto *tabs = new QTabWidget(&window);
    window.setCentralWidget(tabs);
    f.open();
    // addTab makes the tab widget the owner, so the fixture has to let go of the editor or it
    // would be deleted twice. From here on f.editor is empty, which is why the test finds the
    // editor through the window and has its own click.
    tabs->addTab(f.editor.release(), QStringLiteral("Personal Details"));
    auto *editor = window.findChild<members::MemberEditor *>();
    f.editor.reset();
    window.show();
    const auto click = [editor](const char *name) {
        editor->findChild<QPushButton *>(QLatin1String(name))->click();
    };

    EXPECT_EQ(editor->findChild<QPushButton *>(QStringLiteral("btnDelete")), nullptr);
    auto *groupType = editor->findChild<QComboBox *>(QStringLiteral("cbSelectGRPtype"));
    ASSERT_NE(groupType, nullptr);
    EXPECT_EQ(groupType->itemText(1), QStringLiteral("NON MARTAL ART"));
    // Inside another program's window the editor doesn't act on these buttons itself but emits
    // signals for the host. The editor stays in use after Close, and the print request carries the
    // member's key.
    QSignalSpy closed(editor, &members::MemberEditor::closeRequested);
    QSignalSpy printed(editor, &members::MemberEditor::cardPrintRequested);
    click("btnMemberClose");
    click("btntogglephototag");
    EXPECT_EQ(closed.count(), 1);
    ASSERT_EQ(printed.count(), 1);
    EXPECT_EQ(printed.first().first().toInt(), ann);
    // The card is asked for at once, so the member is not tagged for later printing.
    EXPECT_EQ(f.stored(ann, "PhotoTag").toInt(), 0);

    // A new member needs a licence number, which becomes its current and first licence.
    click("btnInsert");
    // Group and membership type are chosen first, so that the licence number is what the panel
    // still lacks.
    editor->groupPickers().first()->setCurrentIndex(1);
    editor->membershipTypePickers().first()->setCurrentIndex(1);
    click("btnInsertYes");
    EXPECT_EQ(f.messages.texts().last(),
              QStringLiteral("LICENCE NUMBER must be completed. [CB:L7373]"));
    auto *licence = editor->findChild<QLineEdit *>(QStringLiteral("newlicencenum"));
    QTest::keyClicks(licence, QStringLiteral("DESK-9"));
    click("btnInsertYes");
    // Accepting the panel opens a new record for editing; the saves below make no sense without
    // it.
    ASSERT_TRUE(editor->isEditing());
    f.messages.addAnswers({Answer::Yes});
    click("btnSaveNew");
    // The three entries are first name, surname and post code, which are filled in next.
    EXPECT_EQ(f.messages.texts().last(),
              QStringLiteral("3 entries have invalid data! please correct and try again "
                             "[CB:L0937]"));
    for (const auto &[name, text] :
         {std::pair{"DBEditFirstname", "Cy"}, std::pair{"DBEditSurname", "Brown"}}) {
        auto *edit = editor->findChild<QLineEdit *>(QLatin1String(name));
        QTest::keyClicks(edit, QLatin1String(text));
    }
    auto *postcode = editor->postcodeBox()->lineEdit();
    // Typed in lower case to show that it is stored in capitals, as "LS2 7HY"; Return completes
    // the entry.
    QTest::keyClicks(postcode, QStringLiteral("ls2 7hy"));
    QTest::keyClick(postcode, Qt::Key_Return);
    f.messages.addAnswers({Answer::Yes});
    click("btnSaveNew");
    const qint32 cy = editor->member().row().key();
    // The key is read after saving and must differ from Ann's, which shows that a row was added
    // and hers was not overwritten.
    ASSERT_NE(cy, ann);
    // Joins the columns in SQL, so that one query checks all three. The expiry date was not
    // entered here; the insert panel supplied it.
    EXPECT_EQ(f.stored(cy, "PhotoTag || ' ' || Licencenumber || ' ' || Licenceexpiry").toString(),
              QStringLiteral("0 DESK-9 2025-06-15"));
    EXPECT_EQ(f.db.scalar(QStringLiteral("SELECT LicencenumberOld FROM oldlicences WHERE "
                                         "LicenceReference = ?"),
                          {cy})
                  .toString(),
              QStringLiteral("DESK-9"));
    // The desk remembers typed post codes.
    EXPECT_EQ(f.db.scalar(QStringLiteral("SELECT AutoText FROM autocomplete WHERE "
                                         "AutoFieldNumber = 5"))
                  .toString(),
              QStringLiteral("LS2 7HY"));
    // The open editor's own list has the new post code as well, without being opened again;
    // findText gives -1 for an absent text.
    EXPECT_GE(editor->postcodeBox()->findText(QStringLiteral("LS2 7HY")), 0);
}

TEST(MemberPicture, MustDecodeAndIsStoredAsTheFilesBytes)
{
    EditorFixture f;
    const qint32 ann = addMember(f.db);
    f.open();
    f.click("btnEditRec");
    auto *personal = f.editor->findChild<members::MemberPersonalPage *>();
    // The name ends in .bmp but the content is text, so the refusal must come from trying to
    // decode it and not from the name.
    QFile text(QStringLiteral("photos-note.bmp"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    // Closed before the editor reads it, so that the text is on disk and not still in the buffer.
    text.close();
    personal->takePicture(text.fileName());
    EXPECT_EQ(f.messages.texts(),
              QStringList{QStringLiteral("The file is not a picture: photos-note.bmp")});
    // A refused file leaves the record as it was, with no picture.
    EXPECT_TRUE(f.editor->member().row().isNull(u"Image"));

    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    ASSERT_TRUE(image.save(QStringLiteral("ann.bmp")));
    personal->takePicture(QStringLiteral("ann.bmp"));
    f.messages.addAnswers({Answer::Yes});
    f.click("btnSave");
    QFile file(QStringLiteral("ann.bmp"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Compares bytes, not pixels: loading the picture and saving it again could change the file
    // while looking the same.
    EXPECT_EQ(f.stored(ann, "Image").toByteArray(), file.readAll());
    // A new picture tags the member for card printing under the fixture's default settings.
    EXPECT_EQ(f.stored(ann, "PhotoTag").toInt(), 1);
}

namespace {

members::MemberEditorSettings settingsFor(bool desk)
{
    return desk ? members::MemberEditorSettings::cashbox()
                : members::MemberEditorSettings::memberOffice();
}

// Returns null for an unknown name, and the callers use the result at once.
QPushButton *buttonOf(const EditorFixture &f, const char *name)
{
    return f.editor->findChild<QPushButton *>(QLatin1String(name));
}

// Widgets on a tab page that is not in front count as not visible, so call this before checking
// isVisible() on anything in that page.
void showPage(const EditorFixture &f, const char *name)
{
    f.editor->findChild<QTabWidget *>(QStringLiteral("PageControl1"))
        ->setCurrentWidget(f.editor->findChild<QWidget *>(QLatin1String(name)));
}

} // namespace

TEST(CashboxEditor, GradingPanelLeavesTheSessionButtonsEnabledAtTheDesk)
{
    for (const bool desk : {false, true}) {
        EditorFixture f(settingsFor(desk));
        MemberValues values;
        values.group = f.karate;
        values.gradeNumber = 1;
        values.sessions = 4;
        const qint32 ann = addMember(f.db, values);
        f.open();
        f.click("btnEditRec");
        f.click("btnGradeAdd");
        // The office locks both session buttons while the grading panel is open; the desk leaves
        // them usable.
        EXPECT_EQ(buttonOf(f, "btnAdjustSessionUP")->isEnabled(), desk) << desk;
        EXPECT_EQ(buttonOf(f, "btnAdjustSessionDOWN")->isEnabled(), desk) << desk;
        if (desk) {
            f.click("btnAdjustSessionUP");
            // The session goes from 4 to 5 in the database straight away, although the record is
            // still being edited and Save was not clicked.
            EXPECT_EQ(f.stored(ann, "GradeTot").toInt(), 5);
        }
        f.click("btnGradeCancel");
        // Cancelling the panel gives the office its buttons back; at the desk they were never
        // locked.
        EXPECT_TRUE(buttonOf(f, "btnAdjustSessionUP")->isEnabled()) << desk;
    }
}

// The office chooses the group as "&Insert" opens the panel (the prompt among several groups);
// the desk leaves the group picker as it stands, resets the membership type and starts at the
// group type.
TEST(CashboxEditor, InsertPanelLeavesTheGroupAsItStandsAtTheDesk)
{
    for (const bool desk : {false, true}) {
        EditorFixture f(settingsFor(desk));
        addMember(f.db);
        f.open();
        // Qt reports a focus widget only for the active window, so the focus check at the end
        // would fail without this.
        QApplication::setActiveWindow(f.editor.get());
        f.click("btnInsert");
        // Both pickers are moved off their first entry and the panel is closed with No, so that
        // reopening it shows which choice is kept. The desk keeps group 2 and sets the type back
        // to 0; the office does the opposite and keeps type 3.
        f.choose("choosegroup", 2);
        f.choose("cbSelectMT", 3);
        f.click("btnInsertNo");
        f.click("btnInsert");
        auto *group = f.editor->findChild<QComboBox *>(QStringLiteral("choosegroup"));
        auto *type = f.editor->findChild<QComboBox *>(QStringLiteral("cbSelectMT"));
        auto *groupType = f.editor->findChild<QComboBox *>(QStringLiteral("cbSelectGroupType"));
        EXPECT_EQ(group->currentIndex(), desk ? 2 : 0) << desk;
        EXPECT_EQ(type->currentIndex(), desk ? 0 : 3) << desk;
        EXPECT_EQ(groupType->currentIndex(), 0) << desk;
        EXPECT_EQ(QApplication::focusWidget(), desk ? static_cast<QWidget *>(groupType) : group)
            << desk;
    }
}

// The office warns about an existing or missing membership type and edits it with "&Update";
// the desk reports these as errors and edits with "&Save", which writes the same.
TEST(CashboxEditor, MembershipTypeEditSavesAndItsAssignmentMessagesAreErrorsAtTheDesk)
{
    for (const bool desk : {false, true}) {
        EditorFixture f(settingsFor(desk));
        const qint32 ann = addMember(f.db);
        f.open();
        f.click("btnEditRec");
        // The member has no membership type yet, so both Edit and Delete must complain. The
        // messages are cleared before each click because the count is checked.
        for (const char *name : {"btnEditMembType", "btnDelMembType"}) {
            f.messages.clear();
            f.click(name);
            ASSERT_EQ(f.messages.entries().size(), 1) << name;
            EXPECT_EQ(f.messages.entries().first().kind,
                      desk ? MessageKind::Error : MessageKind::Warning)
                << name;
        }
        // Gives the member a type, so that the second click on Add below meets one that exists.
        f.click("btnAddMembType");
        f.choose("cbSelectType", 1);
        f.click("btnTypeSaveOK");
        f.messages.clear();
        f.click("btnAddMembType");
        ASSERT_EQ(f.messages.entries().size(), 1);
        EXPECT_EQ(f.messages.entries().first().kind,
                  desk ? MessageKind::Error : MessageKind::Warning);

        // Needed before the visibility checks on the two save buttons.
        showPage(f, "TabSheetExtra");
        f.click("btnEditMembType");
        EXPECT_EQ(buttonOf(f, "btnTypeSaveOK")->isVisible(), desk) << desk;
        EXPECT_EQ(buttonOf(f, "btnTypeSaveUpdate")->isVisible(), !desk) << desk;
        f.choose("cbSelectType", 3);
        // Each program saves through the button it shows; the record must come out the same either
        // way.
        f.click(desk ? "btnTypeSaveOK" : "btnTypeSaveUpdate");
        f.messages.addAnswers({Answer::Yes});
        f.click("btnSave");
        // Number and description are joined, so the check fails if just one of the two columns was
        // updated.
        EXPECT_EQ(f.stored(ann, "MemberTypeNo || MemberTypeDesc").toString(),
                  QStringLiteral("3Student"))
            << desk;
    }
}

// The office lists a member's gradings highest grade first; the desk by member number alone,
// which leaves them in the order they were written.
TEST(CashboxEditor, GradingHistoryOrderedByMemberNumberAloneAtTheDesk)
{
    for (const bool desk : {false, true}) {
        EditorFixture f(settingsFor(desk));
        const qint32 ann = addMember(f.db);
        // Written as 1, 3, 2, which is neither rising nor falling, so the order of writing can't
        // be mistaken for a sort by grade. The office shows 3, 2, 1.
        for (const auto &[number, name] :
             {std::pair{1, "White"}, std::pair{3, "Green"}, std::pair{2, "Yellow"}})
            f.db.exec(QStringLiteral("INSERT INTO oldgrades (Gradepersonunique, Gradenumber, "
                                     "Gradedescription) VALUES (?, ?, ?)"),
                      {ann, number, QLatin1String(name)});
        f.open();
        auto *grid = f.editor->findChild<QTableView *>(QStringLiteral("DBGridGradeHistory"));
        QStringList shown;
        for (int line = 0; line < grid->model()->rowCount(); ++line)
            shown << grid->model()->index(line, 0).data().toString();
        EXPECT_EQ(shown, desk ? QStringList({"White", "Green", "Yellow"})
                              : QStringList({"Green", "Yellow", "White"}));
    }
}

// At the desk the group pickers list the groups by name; the group page's ADD fills them again
// (so a group added meanwhile is offered) and hides the group's ADD, EDIT and DELETE while its
// panel is open; Save and Update need only a group.
TEST(CashboxEditor, GroupChoiceAtTheDesk)
{
    for (const bool desk : {false, true}) {
        EditorFixture f(settingsFor(desk));
        const qint32 ann = addMember(f.db);
        // Added after Karate but before it in the alphabet, so the first group offered tells the
        // two orders apart.
        addGroup(f.db, QStringLiteral("Aikido"), 1);
        f.open();
        auto *insertGroups = f.editor->findChild<QComboBox *>(QStringLiteral("choosegroup"));
        EXPECT_EQ(insertGroups->itemText(1), desk ? QStringLiteral("Aikido") : "Karate") << desk;

        // Added while the editor is open, so it can be offered only if the list is filled again.
        // Add does that at the desk and not in the office.
        const qint32 judo = addGroup(f.db, QStringLiteral("Judo"), 1);
        f.click("btnEditRec");
        showPage(f, "TabSheetExtra");
        f.click("btnClubAdd");
        auto *groups = f.editor->findChild<QComboBox *>(QStringLiteral("ComboBoxClubDetails"));
        EXPECT_EQ(groups->findText(QStringLiteral("Judo")) > 0, desk) << desk;
        EXPECT_EQ(buttonOf(f, "btnClubEdit")->isVisible(), !desk) << desk;
        // The two programs' group type pickers differ in name by capitals alone, and findChild
        // distinguishes them.
        auto *groupType = f.editor->findChild<QComboBox *>(
            desk ? QStringLiteral("cbSelectGRPtype") : QStringLiteral("cbSelectGrpType"));
        // Takes the group type away, so that a group is all that is chosen: the office refuses
        // this and the desk accepts it.
        groupType->setCurrentIndex(-1);
        f.choose("ComboBoxClubDetails", groups->findText(QStringLiteral("Aikido")));
        f.messages.clear();
        f.click("btnClubOKAdd");
        if (!desk) {
            EXPECT_EQ(f.messages.texts(),
                      QStringList{QStringLiteral("Group or Group Type has not been selected. "
                                                 "[TL:L6750]")});
            // The office's part ends with the refusal; the rest needs a group that was accepted.
            continue;
        }
        EXPECT_TRUE(f.messages.texts().isEmpty());
        // Accepting the panel brings the buttons back, and opening it again through Edit hides
        // them once more.
        EXPECT_TRUE(buttonOf(f, "btnClubEdit")->isVisible());
        f.click("btnClubEdit");
        EXPECT_FALSE(buttonOf(f, "btnClubEdit")->isVisible());
        f.choose("ComboBoxClubDetails", groups->findText(QStringLiteral("Judo")));
        f.click("btnClubOKUpdate");
        f.messages.addAnswers({Answer::Yes});
        f.click("btnSave");
        // Aikido was added and then changed to Judo before saving, so Judo's key shows that the
        // update was what got stored.
        EXPECT_EQ(f.stored(ann, "Clubnumber").toInt(), judo);
    }
}

TEST(CashboxEditor, CaptionsOfTheDesk)
{
    for (const bool desk : {false, true}) {
        EditorFixture f(settingsFor(desk));
        f.open();
        EXPECT_EQ(f.editor->findChild<QGroupBox *>(QStringLiteral("PanelGRPselect"))->title(),
                  desk ? QStringLiteral("  INSERT MEMBER RECORD  ") : "INSERT RECORD");
        EXPECT_EQ(f.editor->findChild<QCheckBox *>(QStringLiteral("CheckBox9"))->text(),
                  desk ? QStringLiteral("Group") : "Group / Group Type");
        auto *groups = f.editor->findChild<QComboBox *>(QStringLiteral("ComboBoxClubDetails"));
        // The label is found through the picker it belongs to, not by a name. If none points to
        // it, the caption stays empty and the check fails.
        QString caption;
        for (const QLabel *label : f.editor->findChildren<QLabel *>()) {
            if (label->buddy() == groups)
                caption = label->text();
        }
        EXPECT_EQ(caption, desk ? QStringLiteral("Group") : "Select Group:");
    }
}

// A copy made at the desk needs a licence number, which becomes its current and first licence;
// its card is printed at the desk, so it is not tagged.
TEST(CashboxEditor, CopyAtTheDeskTakesItsLicence)
{
    EditorFixture f(members::MemberEditorSettings::cashbox());
    MemberValues values;
    values.group = f.karate;
    addMember(f.db, values);
    f.db.exec(QStringLiteral("UPDATE personaldetails SET ClubType = 1, Clubname = 'Karate'"));
    f.open();
    f.click("btnCopy");
    f.click("btnMemberCopyOK");
    // The refusal leaves the panel in use and starts no editing, so the number can be entered and
    // OK clicked again.
    EXPECT_EQ(f.messages.texts(),
              QStringList{QStringLiteral("Licence number data must be entered. [CB:L2735]")});
    EXPECT_FALSE(f.editor->isEditing());
    auto *expiry = f.editor->findChild<QDateEdit *>(QStringLiteral("copynewlicencedate"));
    EXPECT_EQ(expiry->date(), QDate(2025, 6, 15));
    // Changed from the date the panel offers, so that the stored value proves the field was read.
    // Being earlier, it also brings up the alert checked at the end.
    expiry->setDate(QDate(2024, 6, 1));
    f.type("copynewlicencenum", QStringLiteral("DESK-7"));
    f.click("btnMemberCopyOK");
    ASSERT_TRUE(f.editor->isEditing());
    // Gives the copy a first name of its own, which the check on the stored row then looks for.
    f.type("DBEditFirstname", QStringLiteral("Bob"));
    f.messages.addAnswers({Answer::Yes});
    f.click("btnSaveCopy");
    // After saving, the editor stands on the copy, so its key comes from the current row.
    const qint32 bob = f.editor->member().row().key();
    EXPECT_EQ(f.stored(bob, "Firstname || ' ' || PhotoTag || ' ' || Licencenumber || ' ' || "
                            "Licenceexpiry")
                  .toString(),
              QStringLiteral("Bob 0 DESK-7 2024-06-01"));
    // The licence history must hold the same number and date as the member's own row.
    EXPECT_EQ(f.db.scalar(QStringLiteral("SELECT LicencenumberOld || ' ' || LicenceexpiryOld FROM "
                                         "oldlicences WHERE LicenceReference = ?"),
                          {bob})
                  .toString(),
              QStringLiteral("DESK-7 2024-06-01"));
    // The expiry of 2024-06-01 has passed, so the alert shows for the copy as soon as it is saved.
    EXPECT_TRUE(f.editor->findChild<QLabel *>(QStringLiteral("lblAlertOUTofdate"))->isVisible());
}
