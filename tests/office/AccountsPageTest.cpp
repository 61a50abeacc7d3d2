/*
 * Drives the member office window by clicking its named buttons, then checks the labels, recorded
 * messages and database rows that result. The fixture fixes the clock, so the sheet opens on March
 * 2021 whenever the tests run. One click shows the selection panel and a second the month sheet,
 * where entries, stock sales and deletions start. Rows a test needs are inserted before the window
 * is built. Answers to questions are queued before the click that asks them, and recorded messages
 * are cleared between steps so that a comparison sees only its own.
 */
#include "OfficeFixture.h"
#include "frame/ui/CompletingComboBox.h"
#include "office/ui/AccountsTab.h"
#include "office/ui/StockSalePage.h"
#include "platform/core/Clock.h"
#include "support/PdfTools.h"
#include "support/Pictures.h"

#include <QCalendarWidget>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableView>

using namespace tolvane;
using namespace tolvane::test;

namespace {

// A member office on 15 March 2021 with its accounts page open on the month sheet.
class AccountsPageTest : public OfficeFixture
{
protected:
    // Leaves the window on the month sheet. Rows the sheet should show have to be inserted before
    // this call; tests that start from the selection panel call showWindow() themselves.
    void openSheet()
    {
        window = showWindow();
        click(*window, "btnAccountEditEnable");
        click(*window, "btnSetUpAccounts");
    }
    QString text(const char *label) const { return child<QLabel>(*window, label)->text(); }
    // Reads the colour from the label's palette, so it sees what the page set there without
    // painting anything.
    QColor totalColour() const
    {
        return child<QLabel>(*window, "AccountTotal")->palette().color(QPalette::WindowText);
    }

    // Declared before the window, so the fixed time is in force before a window is built and still
    // holds while it is destroyed.
    clock::ScopedFixed today{QDateTime(QDate(2021, 3, 15), QTime(10, 0))};
    std::unique_ptr<office::TfrmControlPanel> window;
};

} // namespace

TEST_F(AccountsPageTest, TheSheetShowsTheMonthWithItsBalanceAndTypedEntriesAreStored)
{
    // The two March rows add up to -10.01 + 10 = -0.01. The February row of 99 would show at once
    // in the total if the month were not filtered.
    db.exec("INSERT INTO accounts (AccountYear, AccountMonth, AccountDay, \"Transaction\", "
            "TransType, MoneyValue, Stock, Stocknumb, NumofStock) VALUES "
            "('2021', '03', '02', 'Hall hire', 'D', -10.01, 0, 0, 0), "
            "('2021', '03', '04', 'Gloves', 'C', 10, 1, 1, 1), "
            "('2021', '02', '04', 'Rent', 'C', 99, 0, 0, 0)");
    openSheet();
    EXPECT_EQ(text("lblAccountHeader"), QStringLiteral("Accounts Details for MARCH 2021"));
    EXPECT_EQ(text("AccountTotal").trimmed(), QStringLiteral("-£0.01"));
    // A total below zero is red; the zero total further down is teal.
    EXPECT_EQ(totalColour(), QColor(255, 0, 0));

    // The current row is the last, the stock sale: it cannot be edited.
    click(*window, "btnAccountEdit");
    EXPECT_EQ(messages.texts(),
              QStringList{"Stock Records cannot be edited! Please delete and re-add if you wish "
                          "to change the details. [TL:L4325]"});
    messages.clear();

    click(*window, "btnAccountNew");
    EXPECT_EQ(text("lblAccountBottomTitle"),
              QStringLiteral("ADDING NON-STOCK RECORD FOR MARCH 2021"));
    // The day comes from the calendar, not from the fixed date: 20 is stored, not 15.
    child<QCalendarWidget>(*window, "CalendarAccount")->setSelectedDate(QDate(2021, 3, 20));
    child<QComboBox>(*window, "DBEditAccAddTrans")->setEditText(QStringLiteral("Refund"));
    child<QComboBox>(*window, "DBComboTransType")->setCurrentIndex(0); // "C"
    // The amount is typed with a minus but, as a "C" entry, is stored as 0.01. That lifts the
    // total from -0.01 to exactly 0.00, which must be shown without a sign.
    child<QLineEdit>(*window, "DBEditMoneyValue")->setText(QStringLiteral("-0.01"));
    click(*window, "btnAddAccount");
    EXPECT_TRUE(messages.entries().isEmpty()) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(db.scalar("SELECT AccountDay || ' ' || MoneyValue FROM accounts WHERE "
                        "\"Transaction\" = 'Refund'")
                  .toString(),
              QStringLiteral("20 0.01"));
    EXPECT_EQ(text("AccountTotal").trimmed(), QStringLiteral("£0.00"));
    EXPECT_EQ(totalColour(), QColor(0, 128, 128));

    // A new entry has no credit-or-debit code until one is chosen.
    click(*window, "btnAccountNew");
    child<QComboBox>(*window, "DBEditAccAddTrans")->setEditText(QStringLiteral("Hall hire"));
    // The description is filled in, so the missing code is the single fault counted; the untouched
    // amount adds nothing to the count.
    click(*window, "btnAddAccount");
    EXPECT_EQ(messages.texts(),
              QStringList{"1 entry has invalid data! please correct and try again [TL:L3330]"});
    messages.clear();
    // Blanking the description adds a second fault, which also switches the message to its plural
    // form. The entry panel stays open after the refusal so that the input can be corrected.
    child<QComboBox>(*window, "DBEditAccAddTrans")->setEditText(QString());
    click(*window, "btnAddAccount");
    EXPECT_EQ(messages.texts(),
              QStringList{"2 entries have invalid data! please correct and try again [TL:L3330]"});
    EXPECT_FALSE(child<QWidget>(*window, "pnlAccountEntry")->isHidden());
}

TEST_F(AccountsPageTest, ADescriptionIsRememberedOnceAndAgainInAnotherCase)
{
    openSheet();
    auto *tab = child<office::AccountsTab>(*window, "tsAccounts");
    click(*window, "btnAccountNew");
    // Leaving the box remembers what was typed.
    window->activateWindow();
    // Qt gives keyboard focus only within an active window, and the description is remembered when
    // the box loses focus, so the test has to wait here.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    tab->descriptionBox()->setFocus();
    QTest::keyClicks(tab->descriptionBox(), QStringLiteral("Hall hire"));
    // Moving the focus to the amount is what makes the box store its text.
    child<QLineEdit>(*window, "DBEditMoneyValue")->setFocus();
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM autocomplete").toInt(), 1);
    // The slot is called directly instead of moving the focus again. " Hall hire " matches the
    // stored text once its spaces are trimmed and adds nothing; "hall hire" differs in case and
    // becomes a second row.
    for (const char *typed : {" Hall hire ", "hall hire"}) {
        tab->descriptionBox()->setEditText(QString::fromLatin1(typed));
        tab->DBEditAccAddTransExit();
    }
    EXPECT_EQ(db.scalar("SELECT group_concat(AutoText, '|') FROM autocomplete WHERE "
                        "AutoFieldNumber = 1")
                  .toString(),
              QStringLiteral("Hall hire|hall hire"));
    // The box's own list has to grow along with the table, without the page being reopened.
    EXPECT_EQ(items(*tab->descriptionBox()), (QStringList{"Hall hire", "hall hire"}));
}

TEST_F(AccountsPageTest, ASaleWithAGroupInvoiceIsWrittenAndItsInvoicePrinted)
{
    // Instructor 6 is linked to the groups through Clubinstructor; the name is looked for in the
    // printed invoice later.
    db.exec("INSERT INTO instructor (InstructorUnique, Clubinstructor) VALUES (6, 'Kim Taylor')");
    db.exec("INSERT INTO groupnames (ClubUnique, ClubType, Clubname, Clubinstructor) VALUES "
            "(20, 1, 'Adult Karate', 6), (35, 1, 'Junior Karate', 6), (41, 2, 'Yoga', 6)");
    // Five pairs of gloves at 12.50 are the sale's starting point. The second item has a total of
    // 0 and must not be offered.
    db.exec("INSERT INTO stock (\"Unique\", Stocknumb, StockDescription, Total, Netcost) VALUES "
            "(4, 1, 'Sparring gloves', 5, 12.5), (5, 2, 'Sold out', 0, 1)");
    const QString reports = QDir::currentPath() + QStringLiteral("/reports");
    // Set before the window is built and kept until the test ends, so the invoice printed below
    // lands in this folder.
    const ScopedEnvironment reportDir("TOLVANE_REPORT_DIR", reports.toUtf8());
    openSheet();

    // A cancelled sale writes nothing and returns to the sheet.
    click(*window, "btnAccountSellStock");
    auto *tabs = child<QTabWidget>(*window, "PageControl3");
    EXPECT_EQ(tabs->currentWidget()->objectName(), QStringLiteral("tsSellingStock"));
    EXPECT_EQ(text("lblStockSaleTitle"), QStringLiteral("ADDING STOCK RECORD FOR MARCH 2021"));
    click(*window, "btnStage1Cancel");
    EXPECT_EQ(tabs->currentWidget()->objectName(), QStringLiteral("tsAccounts"));
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM accounts").toInt(), 0);

    click(*window, "btnAccountSellStock");
    child<QCalendarWidget>(*window, "CalendarStock")->setSelectedDate(QDate(2021, 3, 9));
    click(*window, "btnStage1Next");
    auto *stock = child<QTableView>(*window, "DBGridStockAvailable");
    EXPECT_EQ(stock->model()->rowCount(), 1) << "only what is in stock";
    // The double-click slot is called directly, so the row it should take is made current first.
    stock->setCurrentIndex(stock->model()->index(0, 0));
    child<office::StockSalePage>(*window, "tsSellingStock")->DBGridStockAvailableDblClick();
    EXPECT_EQ(child<QLineEdit>(*window, "EditStockAvailable")->text(),
              QStringLiteral("of 5 item(s)"));
    click(*window, "btnStage2Next");
    // Selling 2 of 5 leaves 3 in stock and makes 2 × 12.50 = 25.00 on the sheet.
    child<QSpinBox>(*window, "UpDownStock")->setValue(2);
    click(*window, "btnStage3Next");
    click(*window, "RadioInvoice0");
    auto *groups = child<QComboBox>(*window, "ComboBoxInvoiceClub");
    EXPECT_EQ(items(*groups),
              (QStringList{"SELECT GROUP", "Adult Karate", "Junior Karate", "Yoga"}));
    // Entry 0 is the prompt, so index 2 is "Junior Karate". Its key is 35, not its position, and
    // that key is what the invoice must carry: "35/1".
    groups->setCurrentIndex(2);
    click(*window, "btnStage4Next");
    EXPECT_EQ(text("lblSummaryToWhom"), QStringLiteral("Junior Karate"));
    EXPECT_EQ(text("lblSummaryDate"), QStringLiteral("09 MARCH 2021"));
    click(*window, "btnAddStockAdd");
    EXPECT_TRUE(messages.entries().isEmpty()) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(tabs->currentWidget()->objectName(), QStringLiteral("tsAccounts"));
    EXPECT_EQ(text("AccountTotal").trimmed(), QStringLiteral("£25.00"));
    EXPECT_EQ(db.scalar("SELECT Total FROM stock WHERE \"Unique\" = 4").toInt(), 3);
    EXPECT_EQ(db.scalar("SELECT Clubnumber || '/' || InvoiceNumber FROM invoices").toString(),
              QStringLiteral("35/1"));

    // The invoices are reached from the selection panel, not printed ones first.
    click(*window, "btnSwitchAccount");
    click(*window, "btnShowInvoices");
    EXPECT_EQ(tabs->currentWidget()->objectName(), QStringLiteral("tsInvoices"));
    EXPECT_EQ(text("lblInvoiceHeading"), QStringLiteral("INVOICING DETAILS (NOT PRINTED)"));
    auto *invoices = child<QTableView>(*window, "DBGridInvoices");
    EXPECT_EQ(invoices->model()->rowCount(), 1);
    // The question comes up while the print click is still being handled, so its answer has to be
    // waiting.
    messages.addAnswers({Answer::Yes});
    click(*window, "btnInvoicePrint");
    EXPECT_EQ(messages.texts(), QStringList{"Did the invoice print OK?"});
    // Answering Yes marks the invoice as printed. The list holds unprinted ones at this point, so
    // it becomes empty and the print button is disabled.
    EXPECT_EQ(db.scalar("SELECT Printed FROM invoices").toInt(), 1);
    EXPECT_EQ(invoices->model()->rowCount(), 0);
    EXPECT_FALSE(child<QAbstractButton>(*window, "btnInvoicePrint")->isEnabled());
    const QStringList printed = QDir(reports).entryList({QStringLiteral("*.pdf")});
    ASSERT_EQ(printed.size(), 1);
    EXPECT_TRUE(printed.first().endsWith(QStringLiteral("-invoice.pdf"))) << "the group layout";
    const QString pdf = pdfText(reports + u'/' + printed.first());
    EXPECT_TRUE(pdf.contains(QStringLiteral("Kim Taylor")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("Sparring gloves")));
    // Showing all brings the printed invoice back, so it was filtered out and not deleted.
    click(*window, "btnInvoiceShowAll");
    EXPECT_EQ(invoices->model()->rowCount(), 1);

    // Deleting the sale gives the count back and takes the invoice with it.
    click(*window, "btnInvoiceEditDisable");
    // The way back to the sheet leads through the selection panel again, as in openSheet().
    click(*window, "btnAccountEditEnable");
    click(*window, "btnSetUpAccounts");
    messages.clear();
    messages.addAnswers({Answer::Yes});
    // The sale is the only entry, so it is the current row that gets deleted. Stock goes from 3
    // back to 5.
    click(*window, "btnAccountDelete");
    EXPECT_EQ(messages.texts(),
              QStringList{"Delete the current record from the Accounts Database?"});
    EXPECT_EQ(db.scalar("SELECT Total FROM stock WHERE \"Unique\" = 4").toInt(), 5);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM invoices").toInt(), 0);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM accounts").toInt(), 0);
}

TEST_F(AccountsPageTest, MonthSetupAsksFirstAndSaysWhenItIsDone)
{
    // Day '05' together with the fixed March 2021 should give the entry the date 2021-03-05.
    db.exec("INSERT INTO payments (PWeek, PMonth, Description, DayofMonth, PayTypeMonth, "
            "PaymentType, Value) VALUES (0, 1, 'Rent', '05', 'CQ', 'D', -250)");
    // The setup button is used from the selection panel, so the sheet is not opened here.
    window = showWindow();
    click(*window, "btnAccountEditEnable");
    messages.addAnswers({Answer::No});
    click(*window, "btnAccountSetup");
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM accounts").toInt(), 0);
    messages.clear();
    // One Yes for each of the two clicks. The first run writes the month; the second asks again
    // before it finds the month already filled and refuses.
    messages.addAnswers({Answer::Yes, Answer::Yes});
    click(*window, "btnAccountSetup");
    click(*window, "btnAccountSetup");
    EXPECT_EQ(messages.texts(),
              (QStringList{"Are you sure you want to set up the monthly accounts?",
                           "Accounts Setup for specified month completed successfully",
                           "Are you sure you want to set up the monthly accounts?",
                           "Unable to continue because there are already records in the\r "
                           "Accounts database for the specified month and year! [TL:L3062]"}));
    EXPECT_EQ(db.scalar("SELECT AccountDate FROM accounts").toString(),
              QStringLiteral("2021-03-05"));
    // Neither the success nor the refusal leaves the selection panel.
    EXPECT_FALSE(child<QWidget>(*window, "pnlAccountSelect")->isHidden());
}

TEST_F(AccountsPageTest, SellingWithNothingInStockIsRefused)
{
    // The stock table is not empty, but its one item has a total of 0, so the sale is refused
    // before the wizard opens.
    db.exec("INSERT INTO stock (Stocknumb, StockDescription, Total) VALUES (1, 'Sold out', 0)");
    openSheet();
    click(*window, "btnAccountSellStock");
    EXPECT_EQ(messages.texts(), QStringList{"No Stock Records available with non-zero total"});
    EXPECT_EQ(child<QTabWidget>(*window, "PageControl3")->currentWidget()->objectName(),
              QStringLiteral("tsAccounts"));
}

// Paints the accounts page in each of its layouts, every stage of the sale wizard and the
// invoices at 1024×768; with TOLVANE_SCREENSHOT_DIR set the pictures are kept there for a
// person to look at.
TEST_F(AccountsPageTest, EveryLayoutOfTheAccountsPagePaints)
{
    db.exec("INSERT INTO accounts (AccountYear, AccountMonth, AccountDay, AccountDate, "
            "\"Transaction\", TransType, MoneyValue, Stock) VALUES "
            "('2021', '03', '01', '2021-03-01', '(CQ) Rent', 'D', -250, 0), "
            "('2021', '03', '04', '2021-03-04', 'Fees for: Junior Karate', 'C', 42.5, 0)");
    db.exec("INSERT INTO groupnames (ClubUnique, ClubType, Clubname) VALUES (1, 1, 'Karate'), "
            "(2, 2, 'Yoga')");
    db.exec("INSERT INTO stock (\"Unique\", Stocknumb, StockDescription, Total, Netcost) VALUES "
            "(4, 1, 'Sparring gloves', 5, 12.5)");
    db.exec("INSERT INTO invoices (Invoicekey, InvoiceNumber, Year, Month, Day, ItemDescription, "
            "NumberSold, Costperitem, InvoiceTotal, Person1) VALUES "
            "(1, 1, '2021', '03', '02', 'Sparring gloves', 2, 12.5, 25, 'Pat Doyle')");
    window = showWindow();
    window->resize(1024, 768);
    QList<std::pair<QString, QPixmap>> pictures;
    // Each call records the window as it stands at that moment, so it has to follow the click that
    // brings up the layout. The name labels a failed check and later becomes part of the file
    // name.
    const auto grab = [&](const char *name) {
        EXPECT_EQ(undrawnTexts(*window), QStringList()) << name;
        pictures.append({QLatin1StringView(name), window->grab()});
    };
    click(*window, "btnAccountEditEnable");
    grab("selection");
    click(*window, "btnSetUpAccounts");
    grab("sheet");
    click(*window, "btnAccountNew");
    grab("entry");
    // The open entry is cancelled first, so the sale starts from the plain sheet.
    click(*window, "btnCancelAccount");
    click(*window, "btnAccountSellStock");
    grab("sale-1");
    click(*window, "btnStage1Next");
    auto *stock = child<QTableView>(*window, "DBGridStockAvailable");
    stock->setCurrentIndex(stock->model()->index(0, 0));
    // As in the sale test, the row is made current and then taken through the double-click slot
    // before moving on.
    child<office::StockSalePage>(*window, "tsSellingStock")->DBGridStockAvailableDblClick();
    grab("sale-2");
    click(*window, "btnStage2Next");
    child<QSpinBox>(*window, "UpDownStock")->setValue(2);
    grab("sale-3");
    click(*window, "btnStage3Next");
    // This run takes the other invoice choice, with a name typed in by hand instead of a group
    // picked from the list.
    click(*window, "RadioInvoice1");
    child<QLineEdit>(*window, "EditInvoiceLine1")->setText(QStringLiteral("Pat Doyle"));
    grab("sale-4");
    click(*window, "btnStage4Next");
    grab("sale-5");
    // The wizard is cancelled at its summary instead of adding the sale, then the selection panel
    // leads on to the invoices.
    click(*window, "btnStage5Cancel");
    click(*window, "btnSwitchAccount");
    click(*window, "btnShowInvoices");
    grab("invoices");
    // No step of the walk may raise a message; a refused step could otherwise leave a picture of
    // the wrong layout.
    EXPECT_TRUE(messages.entries().isEmpty()) << messages.texts().join(u'\n').toStdString();
    const QString folder = QString::fromLocal8Bit(qgetenv("TOLVANE_SCREENSHOT_DIR"));
    if (!folder.isEmpty()) {
        // Files are named after their layout, for example "office-accounts-sale-1.png".
        for (const auto &[name, picture] : pictures)
            picture.save(folder + QStringLiteral("/office-accounts-") + name +
                         QStringLiteral(".png"));
    }
}
