/*
 * Walks one office window through its diary, registrations and cashbox pages and takes a picture
 * at each stop. Every stop also checks that no text was left undrawn, so the test is useful
 * without anyone looking at the pictures. The steps depend on each other: each page is closed
 * before the next one is opened from the main window.
 */
#include "OfficeFixture.h"
#include "support/Pictures.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QLabel>
#include <QPixmap>
#include <QTabWidget>

using namespace tolvane;
using namespace tolvane::test;

// Paints the diary listing and with an entry open, the registrations viewer's three pages and
// the cashbox receipts; with TOLVANE_SCREENSHOT_DIR set the pictures are kept there for a
// person to look at.
TEST_F(OfficeFixture, DiaryRegistrationsAndReceiptsPaint)
{
    // Two entries in one month, so the listing has more than one line and the search below has to
    // pick the one on the 21st.
    db.exec("INSERT INTO calender (DiaryYear, DiaryMonth, DiaryDay, DiaryTitle, Info) VALUES "
            "('2009', '03', '05', 'Open day', '05 MARCH 2009'), "
            "('2009', '03', '21', 'Grading', 'Juniors at 10')");
    db.exec("INSERT INTO personaldetails (Surname, Firstname, Trainingstatus) "
            "VALUES ('Smith-Jones', 'Mary Ann', 1)");
    db.exec("INSERT INTO register (RegPersonUnique, RegYear, RegMonth, RegDate, RegSurname, "
            "RegFirstname, RegGradeTot, RegDetails_3, RegDetails_10, RegDetails_17) VALUES "
            "(1, '2024', '02', '2024-02-01', 'Smith-Jones', 'Mary Ann', 3, '04', 'XX', '04')");
    db.exec("INSERT INTO tillarchive (TillPersonalUnique, TillDate, TillTime, TotalItems, "
            "ItemData) VALUES (0, '2024-03-07', '18:30:00.000', 2, ?)",
            {QStringLiteral(
                "KARATE SUIT                                  2                49.00\r\n"
                "WHITE BELT                                   1                 4.50\r\n")});
    auto window = showWindow();
    QList<std::pair<QString, QPixmap>> pictures;
    // The pictures are kept in memory here and written only at the end, once all checks have run.
    const auto grab = [&](const char *name) {
        EXPECT_EQ(undrawnTexts(*window), QStringList()) << name;
        pictures.append({QLatin1StringView(name), window->grab()});
    };

    click(*window, "btnDiaryEDitEnable");
    child<QSpinBox>(*window, "SpinEditDiaryYear")->setValue(2009);
    // QComboBox sends activated only for a choice by the user, so the test sends it itself. The
    // index counts from 0, which makes 2 the third month.
    Q_EMIT child<QComboBox>(*window, "ComboBoxDiaryMonths")->activated(2);
    grab("office-diary");
    child<QCalendarWidget>(*window, "Calendar1")->setSelectedDate(QDate(2009, 3, 21));
    click(*window, "btnDiarySearch");
    grab("office-diary-entry");
    click(*window, "btnDiaryCancel");
    click(*window, "btnCloseDiary");

    click(*window, "btnRegisterEnable");
    grab("office-registrations");
    click(*window, "btnRegInitialDatesOK");
    click(*window, "btnRegDetails");
    grab("office-registrations-months");
    click(*window, "btnZoomIn");
    grab("office-registrations-month");
    click(*window, "BitBtn5");
    click(*window, "btnGoBack");
    click(*window, "btnCloseRegisters");

    click(*window, "btnAccountEditEnable");
    child<QTabWidget>(*window, "PageControl3")->setCurrentIndex(1);
    // The archived date 2024-03-07 is shown with the day first.
    EXPECT_EQ(child<QLabel>(*window, "lblReceiptDate")->text(), QStringLiteral("07/03/2024"));
    grab("office-cashbox-receipts");
    EXPECT_TRUE(messages.entries().isEmpty());
    // An unset variable gives an empty name and nothing is written. The folder has to exist
    // already, as QPixmap::save does not create it.
    const QString folder = QString::fromLocal8Bit(qgetenv("TOLVANE_SCREENSHOT_DIR"));
    if (!folder.isEmpty())
        for (const auto &[name, picture] : pictures)
            picture.save(folder + u'/' + name + QStringLiteral(".png"));
}
