#include "DeskWindowFixture.h"

#include <QCoreApplication>
#include <QPixmap>
#include <gtest/gtest.h>

using namespace tolvane;

using test::DeskWindow;

// Paints the BOOKING IN and MEMBER DETAILS steps of a desk with a session and a member; with
// TOLVANE_SCREENSHOT_DIR set the pictures are kept there for a person to look at.
TEST_F(DeskWindow, BookingInAndMemberDetailsPaint)
{
    test::addGroup(db, 3, QStringLiteral("Karate"), 20);
    test::addSession(db, QDateTime(QDate(2024, 3, 5), QTime(18, 0)), QStringLiteral("Karate"));
    open();
    window->resize(1000, 700);
    window->show();
    window->btnCashBookClick();
    const QPixmap bookingIn = window->grab();
    typeNumber(QStringLiteral("42"));
    ASSERT_EQ(step(), QStringLiteral("tsCB02"));
    QCoreApplication::sendPostedEvents(); // the layout the event loop would make before painting
    const QPixmap details = window->grab();
    EXPECT_FALSE(bookingIn.isNull());
    EXPECT_FALSE(details.isNull());
    const QString folder = qEnvironmentVariable("TOLVANE_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        bookingIn.save(folder + QStringLiteral("/desk-booking-in.png"));
        details.save(folder + QStringLiteral("/desk-member-details.png"));
    }
}
