#include "DeskWindowFixture.h"
#include "support/OtherProgram.h"

#include <QComboBox>

using namespace tolvane;
using test::DeskWindow;

namespace {

const QString AlreadyRegistered =
    QStringLiteral("Member Tom Brown has\ralready been registered for today.");

// A second desk window on the same centre and day, as at a second till.
class TwoDesks : public DeskWindow
{
protected:
    std::unique_ptr<cashbox::TfrmControlPanel> second;

    void openBoth()
    {
        open();
        second = std::make_unique<cashbox::TfrmControlPanel>(
            QDir::currentPath(), QStringList{QStringLiteral("PDF")}, QString());
        second->setFinishDialog(finishDialog.get());
        ASSERT_TRUE(second->FormShow());
        second->homePage()->showDay(QDate(2024, 3, 5));
        window->btnCashBookClick();
        second->btnCashBookClick();
    }
    template <typename T> T *onSecond(const char *name) const
    {
        return second->findChild<T *>(QString::fromLatin1(name));
    }
    // What a member booking writes: bookings, till lines, owed fees and account rows.
    QString written() const
    {
        return db
            .scalar("SELECT (SELECT count(*) FROM cashbook) || ' ' || "
                    "(SELECT count(*) FROM till) || ' ' || (SELECT count(*) FROM cbowing) "
                    "|| ' ' || (SELECT count(*) FROM accounts)")
            .toString();
    }
};

} // namespace

// Both desks found the member before either registered him: the second Register finds him
// booked inside its own transaction and writes nothing.
TEST_F(TwoDesks, TheSameMemberRegisteredAtTwoDesksIsBookedAndChargedOnce)
{
    openBoth();
    typeNumber(QStringLiteral("42"));
    onSecond<QLineEdit>("cseEdit")->setText(QStringLiteral("42"));
    onSecond<QPushButton>("btnFIND")->click();
    ASSERT_EQ(step(), QStringLiteral("tsCB02"));
    ASSERT_TRUE(messages.texts().isEmpty());

    onSecond<QPushButton>("btnRegisterNow")->click();
    EXPECT_EQ(written(), QStringLiteral("1 1 0 0"));
    click("btnRegisterNow");
    EXPECT_EQ(messages.texts(), QStringList{AlreadyRegistered});
    EXPECT_EQ(step(), QStringLiteral("tsCB01"));
    EXPECT_EQ(written(), QStringLiteral("1 1 0 0")) << "one booking, one till line";
    EXPECT_EQ(db.scalar("SELECT sum(TillItemCost) FROM till").toDouble(), 5.0);
}

// Another program booked the member between the desk's Find and its booking: each way of
// booking him is refused with the same warning, and the paid booking stays as it was (never
// turned into an owed one, no debt recorded).
TEST_F(TwoDesks, EveryWayOfBookingAMemberBookedMeanwhileChangesNothing)
{
    const struct
    {
        const char *step;   // the button opening the way of booking, none for Register
        const char *book;   // the button that books
        const char *picker; // the category picker to set, if any
        const char *amount; // the amount box to fill, if any
    } ways[] = {{nullptr, "btnRegisterNow", nullptr, nullptr},
                {"btnNoMoney", "btnSaveOwing", "cbNoMoney", nullptr},
                {"btnWrongCode", "btnDifferentReg", "cbDifferentCode", nullptr},
                {"btnUnlisted", "btnUnlistedRegister", nullptr, "UnlistedAmount"}};
    openBoth();
    for (const auto &way : ways) {
        typeNumber(QStringLiteral("42"));
        ASSERT_EQ(step(), QStringLiteral("tsCB02")) << way.book;
        {
            const test::OtherProgram other;
            other.exec("INSERT INTO cashbook (CbYear, CbMonth, CbDay, CbClubnumber, CbPerson, "
                       "CbSurname, CbFirstname, CbMoneyValue, CbCode, CbOwesMoney) VALUES "
                       "('2024', '03', '05', 0, 42, 'Brown', 'Tom', 5.0, 'AD', 0)");
            other.exec("INSERT INTO till (TillItemDesc, TillItemNumber, TillItemCost) VALUES "
                       "('Session Fees ', 1, 5.0)");
        }
        if (way.step)
            click(way.step);
        if (way.picker)
            find<QComboBox>(way.picker)->setCurrentIndex(1);
        if (way.amount)
            find<QLineEdit>(way.amount)->setText(QStringLiteral("2.00"));
        messages.clear();
        click(way.book);
        EXPECT_EQ(messages.texts(), QStringList{AlreadyRegistered}) << way.book;
        EXPECT_EQ(written(), QStringLiteral("1 1 0 0")) << way.book;
        EXPECT_EQ(db.scalar("SELECT CbCode || ' ' || CbMoneyValue || ' ' || CbOwesMoney "
                            "FROM cashbook")
                      .toString(),
                  QStringLiteral("AD 5.0 0"))
            << way.book;
        db.exec("DELETE FROM cashbook");
        db.exec("DELETE FROM till");
        window->btnCashBookClick();
    }
}
