/*
 * Drives the control panel window through its buttons and menu actions and checks which page is
 * showing, which commands are enabled and which messages appear. A test puts its rows, files or
 * environment variables in place, takes a window from the fixture, then looks pages and controls
 * up by object name. The fixture's message recorder hands out queued answers and keeps what was
 * said, so answers are queued before the step that asks.
 */
#include "OfficeFixture.h"
#include "frame/ui/ClosingQuestion.h"
#include "office/ui/ControlPanelPages.h"

#include <QAction>
#include <QFile>
#include <QTabBar>
#include <QTabWidget>

using namespace tolvane;
using namespace tolvane::test;

namespace {

class ControlPanel : public OfficeFixture
{
protected:
    // Pages are told apart by object name, so the checks do not depend on any caption.
    static QString currentPage(const office::TfrmControlPanel &window)
    {
        return window.PageControlMain()->currentWidget()->objectName();
    }
};

// Counts hidden tabs too, because a tab widget still numbers and names a tab that is not visible.
QStringList tabTexts(const QTabWidget &tabs)
{
    QStringList texts;
    for (int i = 0; i < tabs.count(); ++i)
        texts << tabs.tabText(i);
    return texts;
}

} // namespace

TEST_F(ControlPanel, StartsOnTheHomePageAndEveryPageButtonOpensItsPageUntilItsClose)
{
    auto window = showWindow();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tolvane Central"));
    // With the tab bar hidden there are no tabs to click, so each page has to be reachable, and
    // left again, by buttons.
    EXPECT_FALSE(window->PageControlMain()->tabBar()->isVisible());
    EXPECT_EQ(currentPage(*window), QStringLiteral("tsControl"));
    EXPECT_EQ(tabTexts(*window->PageControl2()), office::utilitiesTabCaptions());
    auto *accounts = child<QTabWidget>(*window, "PageControl3");
    // isHidden asks whether the widget itself was hidden. isVisible would be false here in either
    // case, since the accounts page is not the current one.
    EXPECT_TRUE(accounts->isHidden());

    // Somebody has to be in training before the loop reaches the registrations button, which
    // otherwise gives a message and stays on the home page.
    db.exec("INSERT INTO personaldetails (Surname, Trainingstatus) VALUES ('Lee', 1)");
    const struct
    {
        const char *button;
        const char *page;
        const char *close;
    } pages[] = {
        {"btnMemberEnableEdit", "tabMembers", "btnMemberEditDisable"},
        {"btnRegisterEnable", "TabRegisters", "btnCloseRegisters"},
        {"btnStockEditEnable", "tabStock", "btnCloseStock"},
        {"btnDiaryEDitEnable", "TabSheetDiary", "btnCloseDiary"},
        {"btnUtilEnable", "tabUtils", "btnClubEditDisable"},
        {"btnAccountEditEnable", "tabAccounts", "btnCloseAccounts"},
    };
    for (const auto &page : pages) {
        SCOPED_TRACE(page.button);
        click(*window, page.button);
        EXPECT_EQ(currentPage(*window), QLatin1StringView(page.page));
        click(*window, page.close);
        EXPECT_EQ(currentPage(*window), QStringLiteral("tsControl"));
    }

    // A tab is selected by hand before the page opens, and the button must still end on the centre
    // details.
    window->PageControl2()->setCurrentIndex(8);
    click(*window, "btnUtilEnable");
    EXPECT_EQ(window->PageControl2()->tabText(window->PageControl2()->currentIndex()),
              QStringLiteral("Centre Details Editor"));
    click(*window, "btnCloseInstructor");
    EXPECT_EQ(currentPage(*window), QStringLiteral("tsControl"));

    click(*window, "btnAccountEditEnable");
    EXPECT_FALSE(accounts->isHidden());
    EXPECT_EQ(tabTexts(*accounts), (QStringList{"Accounts", "Cashbox Receipts", "Invoices",
                                                "Selling Stock", "Purchases"}));
    // The hidden tabs keep their places and captions: five texts are listed above, but 2, 3 and 4
    // are not shown, which leaves Accounts and Cashbox Receipts.
    EXPECT_EQ(QList<bool>({accounts->isTabVisible(2), accounts->isTabVisible(3),
                           accounts->isTabVisible(4)}),
              QList<bool>({false, false, false}));
    click(*window, "btnCloseAccounts");
    EXPECT_TRUE(accounts->isHidden());
    EXPECT_TRUE(messages.entries().isEmpty());
}

TEST_F(ControlPanel, RegistrationsWithNobodyInTrainingStayOnTheHomePage)
{
    db.exec("INSERT INTO personaldetails (Surname, Trainingstatus) VALUES ('Lee', 0)");
    auto window = showWindow();
    click(*window, "btnRegisterEnable");
    EXPECT_EQ(messages.texts(), QStringList{"There are no members to display [TL:L9838]"});
    EXPECT_EQ(currentPage(*window), QStringLiteral("tsControl"));
    // An override cursor covers the whole application, so one left set when the page is refused
    // would stay after the message.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ControlPanel, ATableThatDoesNotOpenEndsTheProgramAtTheFirstShowing)
{
    // The table has to go before the window is shown, because the first showing is when the
    // failure is reported.
    db.exec("DROP TABLE stock");
    auto window = showWindow();
    EXPECT_EQ(messages.texts(),
              QStringList{"There was a problem opening one or more tables. [TL:L1334]"});
    // The window may still be visible when showWindow returns, so the test lets events run until
    // it has gone.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }));
    // Ending is no closing by the user: nothing is asked.
    EXPECT_EQ(messages.entries().size(), 1);
}

TEST_F(ControlPanel, ClosingAsksAndOnlyYesCloses)
{
    auto window = showWindow();
    installClosingQuestion(window.get(), programs::memberOffice());
    // The answer is queued first because close() asks and returns within the one call, and the
    // window's state is checked straight after it.
    messages.addAnswers({Answer::No});
    window->close();
    EXPECT_TRUE(window->isVisible());
    messages.addAnswers({Answer::Yes});
    // The menu item must go through the same question as close(), hence the same text twice in the
    // list below.
    child<QAction>(*window, "Exit1")->trigger();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(messages.texts(), (QStringList{"Close ZE Ziravud?", "Close ZE Ziravud?"}));
    EXPECT_EQ(messages.entries().first().question, true);
}

TEST_F(ControlPanel, TheWebSiteItemIsUsableOnlyWithAWebAddress)
{
    // Only the http and https addresses enable the item. A file URL or a program's path must not,
    // although either could be set in the variable.
    const struct
    {
        const char *setting;
        bool usable;
    } cases[] = {
        {"https://www.example.com/", true},
        {"http://example.com", true},
        {"file:///etc/passwd", false},
        {"/usr/bin/xterm", false},
        {"", false},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.setting);
        // Set before the window is made and put back at the end of each turn, so no case sees the
        // setting of the one before.
        ScopedEnvironment website("TOLVANE_WEBSITE", QByteArray(entry.setting));
        auto window = makeWindow();
        EXPECT_EQ(child<QAction>(*window, "VelmarWebsite")->isEnabled(), entry.usable);
    }
}

TEST_F(ControlPanel, LabelPrintingNeedsADymoPrinterInCapitalsAndBothLabelFiles)
{
    const QString prepaid = QStringLiteral("Unable to locate PREPAID label file. [CB:L00892]");
    const QString stock = QStringLiteral("Unable to locate STOCK label file. [CB:L00928]");
    // The printer list is split at semicolons, so the DYMO printer counts in second place too.
    // Missing files are reported only when such a printer is there: "PDF" alone has neither file
    // and gives no message, while "Dymo" with both files stays off.
    const struct
    {
        const char *printers;
        QStringList files;
        QStringList messages;
        bool on;
    } cases[] = {
        {"PDF;DYMO LabelWriter", {}, {prepaid, stock}, false},
        {"DYMO LabelWriter", {"prepaid.lwl"}, {stock}, false},
        {"DYMO LabelWriter", {"stockid.lwl"}, {prepaid}, false},
        {"DYMO LabelWriter", {"prepaid.lwl", "stockid.lwl"}, {}, true},
        {"Dymo LabelWriter", {"prepaid.lwl", "stockid.lwl"}, {}, false},
        {"PDF", {}, {}, false},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.printers + (" " + entry.files.join(' ')).toStdString());
        // The label files lie in the working directory and outlive a turn, so each case starts by
        // removing both.
        for (const char *file : {"prepaid.lwl", "stockid.lwl"})
            QFile::remove(QLatin1StringView(file));
        for (const QString &file : entry.files) {
            // An empty file is enough, since the last DYMO case turns printing on with nothing
            // written to either.
            QFile made(file);
            ASSERT_TRUE(made.open(QIODevice::WriteOnly));
        }
        ScopedEnvironment printerList("TOLVANE_PRINTERS", QByteArray(entry.printers));
        // The recorder is shared by all the turns, so the messages of the previous window must go
        // before this one is made.
        messages.clear();
        auto window = makeWindow();
        EXPECT_EQ(messages.texts(), entry.messages);
        EXPECT_EQ(window->labelPrintingAvailable(), entry.on);
        EXPECT_EQ(child(*window, "btnPrePurchase")->isEnabled(), entry.on);
    }
}
