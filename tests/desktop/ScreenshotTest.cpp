/*
 * Fills a database with members, grades, a diary day and fees, then goes through the window as a
 * person would: the agreement first, then four pages after it is accepted. On each view it asks
 * for texts that were laid out but not drawn and expects none. The pictures are collected in
 * memory and written to disk at the end, if a folder is named.
 */
#include "DesktopFixture.h"
#include "support/Pictures.h"

#include <QPixmap>

using namespace tolvane;
using namespace tolvane::desktop;
using namespace tolvane::desktop::test;

// Paints the agreement and a few grid pages of the whole window; every text laid out must be
// drawn. With TOLVANE_SCREENSHOT_DIR set the pictures are kept there for a person to look at.
TEST(DesktopScreens, TheAgreementAndTheGridPagesPaint)
{
    DesktopWindow desktop;
    desktop.db.exec(QStringLiteral(
        "INSERT INTO personaldetails (PersonalUnique, Firstname, Surname, Address1, Address3, "
        "Postcode, DOB, AgeStatus, Joindate, Clubnumber, Clubname, Gradedescription, "
        "Gradenumber, GradeTot) VALUES "
        "(1, 'Mary Ann', 'Smith-Jones', '14 Beech Grove', 'Leeds', 'LS6 3AB', '2009-03-21', "
        "'J', '2021-09-04', 1, 'Junior Karate', 'Yellow', 2, 30), "
        "(2, 'Tom', 'Wright', '3 Mill Lane', 'York', 'YO1 7HH', '1990-11-02', 'S', "
        "'2019-01-15', 1, 'Junior Karate', 'White', 1, 20)"));
    desktop.db.exec(QStringLiteral(
        "INSERT INTO oldgrades (Gradepersonunique, Gradenumber, Gradedescription, Gradepassdate) "
        "VALUES (1, 1, 'White', '2022-04-02'), (1, 2, 'Yellow', '2023-05-06')"));
    desktop.db.exec(
        QStringLiteral("INSERT INTO calender (DiaryYear, DiaryMonth, DiaryDay, Info) VALUES "
                       "('2026', '03', '02', 'Grading at the main hall, 10:00.')"));
    desktop.db.exec(QStringLiteral("INSERT INTO fees (FeesOrder, TypeofFee, FeeCode, FeeValue) "
                                   "VALUES (1, 'Adult session', 'AD', 5), (2, 'Junior', 'JU', 3)"));
    desktop.window.show();
    // Painting is checked below, so the window must really be on the screen first; the test stops
    // here if it is not.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&desktop.window));
    // Called with false, open leaves the agreement on view, and the button press further down
    // accepts it.
    desktop.open(false);
    QList<std::pair<QString, QPixmap>> pictures;
    EXPECT_EQ(tolvane::test::undrawnTexts(desktop.window), QStringList()) << "agreement";
    pictures.append({QStringLiteral("desktop-agreement"), desktop.window.grab()});
    desktop.window.findChild<QPushButton *>(QStringLiteral("btnYES"))->click();
    for (const char *caption : {"Personal", "Old Grades", "Diary", "Fees"}) {
        desktop.window.pages()->setCurrentWidget(desktop.page(QString::fromLatin1(caption)));
        EXPECT_EQ(tolvane::test::undrawnTexts(desktop.window), QStringList()) << caption;
        // The space is taken out for the file name: Old Grades becomes desktop-OldGrades.png.
        pictures.append({QStringLiteral("desktop-") + QString::fromLatin1(caption).remove(u' '),
                         desktop.window.grab()});
    }
    EXPECT_TRUE(desktop.messages.entries().isEmpty());
    // An unset variable reads as an empty string, and then nothing is written.
    const QString folder = QString::fromLocal8Bit(qgetenv("TOLVANE_SCREENSHOT_DIR"));
    if (!folder.isEmpty()) {
        for (const auto &[name, picture] : pictures)
            picture.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
}
