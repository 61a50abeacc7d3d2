#include "EditorFixture.h"
#include "members/ui/MemberPersonalPage.h"
#include "shared/ui/CompletingComboBox.h"

#include <QFile>
#include <QImage>
#include <QMainWindow>
#include <QSignalSpy>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::test;

TEST(CashboxEditor, RunsInsideAnotherProgramsWindowWithTheDesksSettings)
{
    EditorFixture f(members::MemberEditorSettings::cashbox());
    const qint32 ann = addMember(f.db);
    QMainWindow window;
    auto *tabs = new QTabWidget(&window);
    window.setCentralWidget(tabs);
    f.open();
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
    QSignalSpy closed(editor, &members::MemberEditor::closeRequested);
    QSignalSpy printed(editor, &members::MemberEditor::cardPrintRequested);
    click("btnMemberClose");
    click("btntogglephototag");
    EXPECT_EQ(closed.count(), 1);
    ASSERT_EQ(printed.count(), 1);
    EXPECT_EQ(printed.first().first().toInt(), ann);
    EXPECT_EQ(f.stored(ann, "PhotoTag").toInt(), 0);

    // A new member needs a licence number, which becomes its current and first licence.
    click("btnInsert");
    editor->groupPickers().first()->setCurrentIndex(1);
    editor->membershipTypePickers().first()->setCurrentIndex(1);
    click("btnInsertYes");
    EXPECT_EQ(f.messages.texts().last(),
              QStringLiteral("LICENCE NUMBER must be completed. [CB:L7373]"));
    auto *licence = editor->findChild<QLineEdit *>(QStringLiteral("newlicencenum"));
    QTest::keyClicks(licence, QStringLiteral("DESK-9"));
    click("btnInsertYes");
    ASSERT_TRUE(editor->isEditing());
    f.messages.addAnswers({Answer::Yes});
    click("btnSaveNew");
    EXPECT_EQ(f.messages.texts().last(),
              QStringLiteral("3 entries have invalid data! please correct and try again "
                             "[CB:L0937]"));
    for (const auto &[name, text] :
         {std::pair{"DBEditFirstname", "Cy"}, std::pair{"DBEditSurname", "Brown"}}) {
        auto *edit = editor->findChild<QLineEdit *>(QLatin1String(name));
        QTest::keyClicks(edit, QLatin1String(text));
    }
    auto *postcode = editor->postcodeBox()->lineEdit();
    QTest::keyClicks(postcode, QStringLiteral("ls2 7hy"));
    QTest::keyClick(postcode, Qt::Key_Return);
    f.messages.addAnswers({Answer::Yes});
    click("btnSaveNew");
    const qint32 cy = editor->member().row().key();
    ASSERT_NE(cy, ann);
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
    EXPECT_GE(editor->postcodeBox()->findText(QStringLiteral("LS2 7HY")), 0);
}

TEST(MemberPicture, MustDecodeAndIsStoredAsTheFilesBytes)
{
    EditorFixture f;
    const qint32 ann = addMember(f.db);
    f.open();
    f.click("btnEditRec");
    auto *personal = f.editor->findChild<members::MemberPersonalPage *>();
    QFile text(QStringLiteral("photos-note.bmp"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    personal->takePicture(text.fileName());
    EXPECT_EQ(f.messages.texts(),
              QStringList{QStringLiteral("The file is not a picture: photos-note.bmp")});
    EXPECT_TRUE(f.editor->member().row().isNull(u"Image"));

    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    ASSERT_TRUE(image.save(QStringLiteral("ann.bmp")));
    personal->takePicture(QStringLiteral("ann.bmp"));
    f.messages.addAnswers({Answer::Yes});
    f.click("btnSave");
    QFile file(QStringLiteral("ann.bmp"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.stored(ann, "Image").toByteArray(), file.readAll());
    EXPECT_EQ(f.stored(ann, "PhotoTag").toInt(), 1);
}
