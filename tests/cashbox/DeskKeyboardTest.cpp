// The desk worked from the keyboard, as at a busy front desk: Enter goes on from every box and
// picker, and each step opens with the focus where the next key belongs.
#include "DeskWindowFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

using namespace tolvane;

using test::DeskWindow;

TEST_F(DeskWindow, OpensAtItsSizeCentredWhateverTheMemberStepShows)
{
    open();
    // At its size where the screen has room, else within the screen as far as it can shrink.
    const QSize free = window->screen()->availableGeometry().size();
    // The order matters: the size is first cut to the free screen, then raised to the minimum
    // hint. With 1024 by 600 free, for example, the result is 900 by 600 unless the hint is
    // larger.
    EXPECT_EQ(window->size(), QSize(900, 680).boundedTo(free).expandedTo(window->minimumSizeHint()));
    // Without this limit a page that forces the window wider than 900 would still pass the check
    // above, because the hint raises the expected size too.
    EXPECT_LE(window->minimumSizeHint().width(), 900);
}

// The session starts on the day shown by open(), so the picker on the home page can offer it;
// Enter there does the work of the button, and the header names the session.
TEST_F(DeskWindow, EnterOnTheHomePageEntersTheDesk)
{
    test::addSession(db, QDateTime(QDate(2024, 3, 5), QTime(18, 0)), QStringLiteral("Karate"));
    open();
    QTest::keyClick(find<QComboBox>("cbSessions"), Qt::Key_Return);
    EXPECT_EQ(page(), QStringLiteral("tsCashBoxMain"));
    EXPECT_EQ(text("lblCBheader2"), QStringLiteral("FOR ( 18:00:00 ) Karate"));
}

TEST_F(DeskWindow, GuestAndUnlistedAmountsAreTypedOverTheZeroAndRegisteredWithEnter)
{
    open();
    window->btnCashBookClick();
    click("btnDoGuest");
    auto *amount = find<QLineEdit>("GuestAmount");
    // Asks the window for its focus widget, which is known even while the window is not the active
    // one.
    EXPECT_EQ(window->focusWidget(), amount);
    QTest::keyClicks(amount, QStringLiteral("3.50"));
    // Exactly the typed text: the zero that stood in the box has been replaced, not added to.
    EXPECT_EQ(amount->text(), QStringLiteral("3.50"));
    QTest::keyClick(amount, Qt::Key_Return);
    auto *name = find<QLineEdit>("GuestName");
    EXPECT_EQ(window->focusWidget(), name);
    EXPECT_EQ(step(), QStringLiteral("tsCB05")) << "Enter in the amount asks for the name first";
    // Registering the guest asks a question, so the Yes is queued before Enter is pressed in the
    // name box.
    messages.addAnswers({Answer::Yes});
    QTest::keyClicks(name, QStringLiteral("Jo Guest"));
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(step(), QStringLiteral("tsCB01"));
    EXPECT_EQ(db.scalar("SELECT CbMoneyValue FROM cashbook WHERE CbCode = 'G'").toDouble(), 3.5);

    // For a listed member the unlisted amount is enough: a single Enter books it and returns to
    // the first step.
    typeNumber(QStringLiteral("42"));
    click("btnUnlisted");
    auto *unlisted = find<QLineEdit>("UnlistedAmount");
    QTest::keyClicks(unlisted, QStringLiteral("7.25"));
    QTest::keyClick(unlisted, Qt::Key_Return);
    EXPECT_EQ(step(), QStringLiteral("tsCB01"));
    EXPECT_EQ(db.scalar("SELECT CbMoneyValue FROM cashbook WHERE CbCode = 'UN'").toDouble(), 7.25);
}

TEST_F(DeskWindow, CategoryStepsAndTheSearchAnswerTheKeyboard)
{
    test::addMember(db, 51, QStringLiteral("Al"), QStringLiteral("Macdonald"));
    open();
    window->btnCashBookClick();
    typeNumber(QStringLiteral("42"));
    click("btnNoMoney");
    auto *picker = find<QComboBox>("cbNoMoney");
    EXPECT_EQ(window->focusWidget(), picker);
    // One key press down reaches "Adult", and Enter then books with it.
    QTest::keyClick(picker, Qt::Key_Down);
    EXPECT_EQ(picker->currentText(), QStringLiteral("Adult"));
    QTest::keyClick(picker, Qt::Key_Return);
    EXPECT_EQ(step(), QStringLiteral("tsCB01"));
    // A booking without money is kept under code 00 in cashbook, while the real category, AD, goes
    // to cbowing as the fee owed.
    EXPECT_EQ(db.scalar("SELECT CbCode FROM cashbook WHERE CbPerson = 42").toString(),
              QStringLiteral("00"));
    EXPECT_EQ(db.scalar("SELECT CbCode FROM cbowing WHERE CbPerson = 42").toString(),
              QStringLiteral("AD"));

    click("btnSearchNow");
    auto *search = find<QLineEdit>("edtSearch");
    EXPECT_EQ(window->focusWidget(), search);
    // Typed in lower case, yet it finds Macdonald.
    QTest::keyClicks(search, QStringLiteral("mac"));
    QTest::keyClick(search, Qt::Key_Return);
    EXPECT_EQ(step(), QStringLiteral("tsCB11")) << "Enter searches; SELECT books";
    EXPECT_TRUE(search->text().isEmpty());
    // Only now is the member found taken over, with number 51 shown in the member step.
    click("btnSearchSelect");
    EXPECT_EQ(text("membnumber"), QStringLiteral("51"));
}

TEST_F(DeskWindow, BackFromTheOwedFeesLeavesTheFocusOnRegister)
{
    db.exec("INSERT INTO cbowing (CbYear, CbMonth, CbDay, CbPerson, CbCode, CbMoneyValue) VALUES "
            "('2024', '02', '27', 42, 'AD', 5.0)");
    open();
    window->show(); // a shown window moves the focus away from a page that is hidden
    // QApplication::focusWidget() returns null unless a window of the program is active, so the
    // last check needs this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->btnCashBookClick();
    typeNumber(QStringLiteral("42"));
    click("btnEditOwe");
    EXPECT_EQ(page(), QStringLiteral("tsOwing"));
    click("btnOwingClose");
    EXPECT_EQ(step(), QStringLiteral("tsCB02"));
    // Closing the owed fees must not leave the focus on the hidden page: the next Enter belongs to
    // registering the member.
    EXPECT_EQ(QApplication::focusWidget(), find<QPushButton>("btnRegisterNow"));
}
