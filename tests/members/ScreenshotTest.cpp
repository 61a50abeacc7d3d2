/*
 * Builds one member with a portrait and two grades, opens the editor on it and grabs three of its
 * pages as pictures. The rows go in before the editor is opened, and the pages are then visited in
 * turn, with a check for undrawn texts before each grab. The pictures are written out only at the
 * end, and only if a folder was named.
 */
#include "EditorFixture.h"
#include "support/Pictures.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::test;

// Paints the summary, personal and grade pages of a real-looking member; with
// TOLVANE_SCREENSHOT_DIR set the pictures are kept there for a person to look at.
TEST(MemberEditorScreens, SummaryPersonalAndGradePagesPaint)
{
    EditorFixture f;
    QImage portrait(100, 100, QImage::Format_RGB32);
    portrait.fill(QColor(70, 110, 160));
    {
        // The inner block destroys the painter, which ends painting before the image is saved.
        QPainter painter(&portrait);
        painter.setBrush(QColor(240, 200, 170));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(30, 12, 40, 46);
        painter.drawRoundedRect(18, 62, 64, 50, 20, 20);
    }
    ASSERT_TRUE(portrait.save(QStringLiteral("portrait.bmp")));
    // The portrait goes through a file in the working directory so that the insert can bind its
    // encoded BMP bytes.
    QFile file(QStringLiteral("portrait.bmp"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    f.db.exec(QStringLiteral("INSERT INTO countynames (County) VALUES ('West Yorkshire')"));
    // The two placeholders are filled in order: the picture bytes into Image, then the fixture's
    // group key into Clubnumber.
    f.db.exec(
        QStringLiteral(
            "INSERT INTO personaldetails (Firstname, Surname, Address1, Address2, Address3, "
            "County, Postcode, DOB, AgeStatus, Telephone, Mobile, Email, Nextofkin, Joindate, "
            "Image, Licencenumber, Licenceexpiry, ClubType, Clubnumber, Clubname, "
            "Gradedescription, GradePassdate, Gradenumber, GradeTot, PhotoTag, MemberTypeNo, "
            "MemberTypeDesc) VALUES ('Mary Ann', 'Smith-Jones', '14 Beech Grove', 'Headingley', "
            "'Leeds', 'West Yorkshire', 'LS6 3AB', '2009-03-21', 'J', '0113 496 0123', "
            "'07700 900123', 'mary.ann@example.com', 'Helen Smith-Jones', '2021-09-04', ?, "
            "'BJA-204518', '2025-03-31', 1, ?, 'Karate', 'Yellow', '2024-02-10', 2, 30, 1, 2, "
            "'Family')"),
        {file.readAll(), f.karate});
    // Both grades belong to person 1, the key the first member of an empty table gets; grade 2,
    // Yellow, matches the member's current grade.
    f.db.exec(QStringLiteral("INSERT INTO oldgrades (Gradepersonunique, Gradenumber, "
                             "Gradedescription, Gradepassdate) VALUES (1, 1, 'White', "
                             "'2021-09-04'), (1, 2, 'Yellow', '2024-02-10')"));
    f.open();
    f.editor->resize(1000, 560);
    auto *pages = f.editor->findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    EXPECT_EQ(undrawnTexts(*f.editor), QStringList()) << "summary";
    const QPixmap summary = f.editor->grab();
    f.click("btnEditRec");
    // Starting an edit is expected to turn to the personal page; without this stop the next
    // picture could show another page.
    ASSERT_EQ(pages->currentWidget()->objectName(), QStringLiteral("TabSheetPersonal"));
    EXPECT_EQ(undrawnTexts(*f.editor), QStringList()) << "personal";
    const QPixmap personal = f.editor->grab();
    pages->setCurrentWidget(f.editor->findChild<QWidget *>(QStringLiteral("TabSheetGrade")));
    EXPECT_EQ(undrawnTexts(*f.editor), QStringList()) << "grade";
    const QPixmap grade = f.editor->grab();
    // An unset variable and an empty one both read as empty. QPixmap::save creates no folders, so
    // the named one has to exist already.
    const QByteArray folder = qgetenv("TOLVANE_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        summary.save(QString::fromLocal8Bit(folder) + QStringLiteral("/member-summary.png"));
        personal.save(QString::fromLocal8Bit(folder) + QStringLiteral("/member-personal.png"));
        grade.save(QString::fromLocal8Bit(folder) + QStringLiteral("/member-grade.png"));
    }
}
