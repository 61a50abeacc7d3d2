#include "OfficeFixture.h"
#include "support/Pictures.h"

#include <QPixmap>
#include <QTabWidget>

using namespace tolvane;
using namespace tolvane::test;

// Paints the home page, the Utilities page on the grades editor and the member summary page of
// the whole window; with TOLVANE_SCREENSHOT_DIR set the pictures are kept there for a person to
// look at.
TEST_F(OfficeFixture, TheHomeUtilitiesAndMemberPagesPaint)
{
    db.exec("INSERT INTO instructor (Clubinstructor) VALUES ('Kim Taylor')");
    db.exec("INSERT INTO groupnames (ClubUnique, ClubType, Clubname, Clubinstructor) VALUES "
            "(1, 1, 'Junior Karate', 1), (2, 2, 'Evening Yoga', 1)");
    db.exec("INSERT INTO stock (\"Unique\", Stocknumb, StockDescription, Total) VALUES "
            "(1, 1, 'White belt', 12), (2, 2, 'Yellow belt', 8)");
    db.exec("INSERT INTO gradenames (GroupRefno, Gradenumber, Gradedescription, GradeTot, "
            "Gradecode, GradeStockCode) VALUES (1, 1, 'White', 20, 'J', 1), "
            "(1, 2, 'Yellow', 30, 'S', 2), (1, 3, 'Orange', 30, '', 2)");
    db.exec("INSERT INTO Membership (MemberTypeDesc) VALUES ('Family'), ('Adult')");
    db.exec("INSERT INTO personaldetails (Firstname, Surname, Address1, Address3, Postcode, DOB, "
            "AgeStatus, Telephone, Email, Joindate, Licenceexpiry, ClubType, Clubnumber, "
            "Clubname, Gradedescription, Gradenumber, GradeTot, MemberTypeNo, MemberTypeDesc) "
            "VALUES ('Mary Ann', 'Smith-Jones', '14 Beech Grove', 'Leeds', 'LS6 3AB', "
            "'2009-03-21', 'J', '0113 496 0123', 'mary.ann@example.com', '2021-09-04', "
            "'2027-03-31', 1, 1, 'Junior Karate', 'Yellow', 2, 30, 1, 'Family')");
    auto window = showWindow();
    EXPECT_EQ(undrawnTexts(*window), QStringList()) << "home";
    const QPixmap home = window->grab();
    click(*window, "btnUtilEnable");
    QTabWidget *tabs = window->PageControl2();
    tabs->setCurrentIndex(1);
    auto *groups = child<QComboBox>(*window, "cbGradeGroupSelect");
    groups->setCurrentIndex(1);
    Q_EMIT groups->activated(1);
    EXPECT_EQ(undrawnTexts(*window), QStringList()) << "grades";
    const QPixmap grades = window->grab();
    click(*window, "btnGradeEditDisable");
    click(*window, "btnMemberEnableEdit");
    EXPECT_EQ(undrawnTexts(*window), QStringList()) << "member summary";
    const QPixmap member = window->grab();
    EXPECT_TRUE(messages.entries().isEmpty());
    const QString folder = QString::fromLocal8Bit(qgetenv("TOLVANE_SCREENSHOT_DIR"));
    if (!folder.isEmpty()) {
        home.save(folder + QStringLiteral("/office-home.png"));
        grades.save(folder + QStringLiteral("/office-utilities-grades.png"));
        member.save(folder + QStringLiteral("/office-member-summary.png"));
    }
}
