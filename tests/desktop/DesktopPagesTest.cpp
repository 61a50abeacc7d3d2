/*
 * Checks how the desktop window is laid out and how it starts: the agreement that stands before
 * the tables, the tabs and columns behind it, the moment a table is read, and the ways a start can
 * end early. The table of expected pages is compared with the grids' own headers and with the
 * visible tabs, so a change to a caption, a title or their order has to be made there too. Most
 * tests let the fixture press Yes; those about the agreement open the window without an answer.
 */
#include "DesktopFixture.h"
#include "desktop/ui/AgreementPage.h"
#include "desktop/ui/TabColumns.h"

#include <QLabel>
#include <QTextEdit>

using namespace tolvane;
using namespace tolvane::desktop;
using namespace tolvane::desktop::test;

namespace {

// The caption serves both as the expected tab text and as the key by which the page is looked up.
struct ExpectedPage
{
    const char *caption;
    const char *heading;
    QStringList titles;
};

// Seven fixed titles and 31 days make 38 columns.
QStringList registerTitles()
{
    QStringList titles = {"Member #", "Firstname", "Surname",   "Club #",
                          "Month",    "Year",      "# Sessions"};
    // The leading space of the one-digit days is part of the title, and the comparison is exact.
    titles +=
        {" 1st", " 2nd", " 3rd", " 4th", " 5th", " 6th", " 7th", " 8th", " 9th", "10th", "11th",
         "12th", "13th", "14th", "15th", "16th", "17th", "18th", "19th", "20th", "21st", "22nd",
         "23rd", "24th", "25th", "26th", "27th", "28th", "29th", "30th", "31st"};
    return titles;
}

// The eighteen grid pages in the order of their tabs, with their headings and column titles.
const QList<ExpectedPage> &expectedPages()
{
    // Built once and handed out by reference. The order of the entries counts as well as their
    // text, since the captions are compared with the tabs from first to last.
    static const QList<ExpectedPage> pages = {
        {"Personal", "PERSONAL DETAILS", {"Unique",      "Firstname",      "Surname",
                                          "Address1",    "Address2",       "Address3",
                                          "County",      "Post Code",      "DOB",
                                          "J / S",       "Training",       "Telephone",
                                          "Mobile",      "Email",          "Next of Kin",
                                          "Join Date",   "Licence Number", "Licence Expiry",
                                          "Club #",      "Club Name",      "Grade Description",
                                          "Grade Pass",  "Grade #",        "Grade Tot",
                                          "Member Type", "Missed Session"}},
        {"Accounts",
         "ACCOUNTS DETAILS",
         {"Day", "Month", "Year", "Transaction", "C or D", "Trans Code", "Stock", "Stock #",
          "# Items", "Invoice?", "Invoice #", "Money Value"}},
        {"Register", "REGISTER DETAILS", registerTitles()},
        {"Stock",
         "STOCK DETAILS",
         {"Stock #", "Stock Description", "Supplier Code", "Supplier #", "Supplier", "Ord Quantity",
          "Min Ord #", "Items #", "Gross Cost", "% VAT", "Inc VAT", "Retail"}},
        {"Diary", "CALENDAR DETAILS", {"Day", "Month", "Year"}},
        {"Grades", "GRADE DETAILS", {"Order #", "J/S", "Gradedescription", "Sessions"}},
        {"Clubs",
         "CLUB DETAILS",
         {"Club #", "Club Name", "Address1", "Address2", "Address3", "County", "Post Code",
          "Telephone", "Fax", "Mobile", "Email", "DeliveryDifferent", "DeName", "DelAddress1",
          "DelAddress2", "DelAddress3", "DelCounty", "DelPostCode"}},
        {"Old Grades",
         "GRADE HISTORY DETAILS",
         {"Member #", "Grade #", "Gradedescription", "Pass  Date"}},
        {"Old Licences", "LICENCE HISTORY DETAILS", {"Member #", "Expiry", "Number"}},
        {"Cashbox",
         "CASHBOX DETAILS",
         {"Day", "Month", "Year", "Member #", "Code", "Club #", "Firstname", "Surname", "Value",
          "Owes?"}},
        {"Fees", "FEE DETAILS", {"Order #", "Fee Description", "Code", "Value"}},
        {"Awards", "AWARD DETAILS", {"Member #", "Date", "Description", "Score", "Place"}},
        {"Counties", "COUNTY DETAILS", {"County"}},
        {"Invoices",
         "INVOICE DETAILS",
         {"Invoice #", "Day", "Month", "Year", "Club #", "Description", "Sold #", "Cost Ea.",
          "Inv Tot", "Printed?"}},
        {"CB Extras",
         "CASHBOX EXTRA DETAILS",
         {"Member #", "Firstname", "Surname", "Club #", "# Lessons", "Fee #", "Description",
          "Fees Order", "Code", "Value"}},
        {"AutoComplete", "AUTOCOMPLETE DETAILS", {"Field #", "Autocomplete text entry"}},
        {"Suppliers",
         "SUPPLIERS DETAILS",
         {"Supplier Name", "Address 1", "Address 2", "Address 3", "Address 4", "Post Code",
          "Supplier Phone", "Supplier Fax", "Customer Ref"}},
        {"Payments",
         "PAYMENT DETAILS",
         {"Week", "Month", "Description", "DayofWeek", "Day #", "C or D", "DayofMonth", "Pay Code",
          "Value"}},
    };
    return pages;
}

// A hidden tab still counts in the tab widget and keeps its index, so visibility has to be asked
// tab by tab.
QStringList visibleTabs(const QTabWidget &tabs)
{
    QStringList captions;
    for (int tab = 0; tab < tabs.count(); ++tab) {
        if (tabs.isTabVisible(tab))
            captions << tabs.tabText(tab);
    }
    return captions;
}

} // namespace

TEST(DesktopPages, EveryGridShowsItsHeadingAndColumnTitlesInTabOrder)
{
    DesktopWindow desktop;
    desktop.open();
    QStringList captions;
    for (const ExpectedPage &expected : expectedPages()) {
        SCOPED_TRACE(expected.caption);
        captions << QString::fromLatin1(expected.caption);
        GridPage *page = desktop.page(QString::fromLatin1(expected.caption));
        ASSERT_NE(page, nullptr);
        // The label is found by an object name built from the page's setup name, not from the
        // caption shown on the tab.
        const auto *heading = page->findChild<QLabel *>(QStringLiteral("lbl") + page->setup().name);
        ASSERT_NE(heading, nullptr);
        EXPECT_EQ(heading->text(), QString::fromLatin1(expected.heading));
        // The grid is taken from the page directly, without choosing its tab, so the titles have
        // to be in place before the page is shown.
        const GridModel &model = page->grid()->gridModel();
        QStringList titles;
        for (int section = 0; section < model.columnCount(); ++section)
            titles << model.headerData(section, Qt::Horizontal).toString();
        EXPECT_EQ(titles, expected.titles);
    }
    // Comparing whole lists catches a missing tab, an extra one and a wrong order alike, which the
    // lookups by caption above would not.
    EXPECT_EQ(visibleTabs(*desktop.window.pages()), captions);
    EXPECT_TRUE(desktop.messages.texts().isEmpty());
}

TEST(DesktopPages, OnlyTheAgreementShowsUntilYesAndItCannotBeReachedAgain)
{
    DesktopWindow desktop;
    // Leaves the agreement unanswered, so that the state before Yes can be looked at.
    desktop.open(false);
    QTabWidget &tabs = *desktop.window.pages();
    EXPECT_EQ(visibleTabs(tabs), QStringList{QStringLiteral("Useage Agreement")});
    EXPECT_EQ(tabs.currentWidget()->objectName(), QStringLiteral("tsWarning"));

    const auto *warning = desktop.window.findChild<QTextEdit *>(QStringLiteral("RichEditWarning"));
    ASSERT_NE(warning, nullptr);
    EXPECT_TRUE(warning->isReadOnly());
    const QStringList lines = warning->toPlainText().split(QLatin1Char('\n'));
    EXPECT_EQ(lines, AgreementPage::warningLines());
    // The first line is 37 stars, the 9 characters of the word with its spaces, and 31 stars: 77
    // characters, with the two runs of stars uneven.
    EXPECT_EQ(lines.first(), QString(37, u'*') + QStringLiteral(" WARNING ") + QString(31, u'*'));
    EXPECT_EQ(lines.last(), QStringLiteral("NOTE:  MAKE A BACKUP OF YOUR DATA BEFORE YOU START!"));
    EXPECT_EQ(desktop.window.findChild<QPushButton *>(QStringLiteral("btnYES"))->text(),
              QStringLiteral("&Yes, I AGREE"));
    auto *no = desktop.window.findChild<QPushButton *>(QStringLiteral("btnNO"));
    EXPECT_EQ(no->text(), QStringLiteral("&No, DO NOT CONTINUE"));
    // No is the default button, so a person who just presses Enter declines.
    EXPECT_TRUE(no->isDefault());
    // No key steps past the agreement to a table before it is answered.
    for (const QKeyCombination key : {Qt::CTRL | Qt::Key_Tab, Qt::CTRL | Qt::Key_PageDown,
                                      Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab}) {
        // The keys go to the tab widget itself, which in Qt steps through its pages on keys such
        // as Ctrl+Tab. After each one the agreement must still be the current page.
        QTest::keyClick(&tabs, key.key(), key.keyboardModifiers());
        EXPECT_EQ(tabs.currentWidget()->objectName(), QStringLiteral("tsWarning"));
    }

    desktop.window.findChild<QPushButton *>(QStringLiteral("btnYES"))->click();
    // Yes swaps the one visible tab for the 18 grid pages and hides the agreement, with Personal
    // brought to the front.
    EXPECT_EQ(visibleTabs(tabs).size(), 18);
    EXPECT_FALSE(visibleTabs(tabs).contains(QStringLiteral("Useage Agreement")));
    EXPECT_EQ(tabs.currentWidget()->objectName(), QStringLiteral("tsPersonal"));
}

TEST(DesktopPages, ATableIsReadWhenItsPageIsFirstShownNotAtTheStart)
{
    DesktopWindow desktop;
    desktop.db.exec(QStringLiteral("INSERT INTO stock (Stocknumb, StockDescription, Total) "
                                   "VALUES (1, 'Belt', 4), (2, 'Gloves', 9)"));
    desktop.open();
    // The page is fetched without choosing its tab. Using the fixture's grid() here would show the
    // page, read the table and defeat the check below.
    GridPage *stock = desktop.page(QStringLiteral("Stock"));
    // Two rows are stored already, so 0 shows that opening the window did not read them.
    EXPECT_EQ(stock->grid()->gridModel().rowCount(), 0);
    // Rows written after the start are there when the page is first shown.
    desktop.db.exec(QStringLiteral("INSERT INTO stock (Stocknumb, StockDescription, Total) "
                                   "VALUES (3, 'Mitts', 1)"));
    // This call chooses the tab, which reads the table now: the two early rows and the late one
    // make 3.
    EXPECT_EQ(desktop.grid(QStringLiteral("Stock"))->gridModel().rowCount(), 3);
    EXPECT_TRUE(desktop.messages.texts().isEmpty());
}

TEST(DesktopPages, EveryTabTitleIsReadWholeAtTheDefaultSizeAndAt1024x768)
{
    DesktopWindow desktop;
    desktop.window.show();
    // Sizes and positions are settled once the window is on screen, so nothing is measured before
    // that.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&desktop.window));
    desktop.open();
    // Taken after the agreement is accepted, when the tabs to be measured are showing.
    const QSize defaultSize = desktop.window.size();
    for (const QSize size : {defaultSize, QSize(1024, 768)}) {
        SCOPED_TRACE(size.width());
        desktop.window.resize(size);
        // Lets the layout act on the new size; without it the buttons could still have their old
        // places.
        QCoreApplication::processEvents();
        // The captions are drawn by tool buttons in this widget, one for each page index, and it
        // is these that are measured.
        const auto *tabs = desktop.window.findChild<TabColumns *>();
        ASSERT_NE(tabs, nullptr);
        QStringList shown;
        for (int index = 0; index < desktop.window.pages()->count(); ++index) {
            const QToolButton *tab = tabs->tab(index);
            // The button of the hidden agreement page is passed over, as it has no place to check.
            if (!tab->isVisible())
                continue;
            shown << tab->text();
            // The button's corner is turned into the window's coordinates, so that both rectangles
            // are measured from the same origin.
            const QRect place(tab->mapTo(&desktop.window, QPoint(0, 0)), tab->size());
            EXPECT_TRUE(desktop.window.rect().contains(place)) << tab->text().toStdString();
            // The button must be at least as wide as its text in its own font, or the title would
            // be cut.
            EXPECT_GE(tab->width(), tab->fontMetrics().horizontalAdvance(tab->text()))
                << tab->text().toStdString();
        }
        EXPECT_EQ(shown, visibleTabs(*desktop.window.pages()));
        EXPECT_EQ(shown.size(), 18);
    }
    // A click on a tab shows its page.
    desktop.window.findChild<TabColumns *>()->tab(8)->click();
    // Indexes start at 0 and include hidden pages: Personal is 0, Old Grades 7 and Old Licences 8.
    // The agreement page must therefore not stand before the grid pages, or the number would point
    // elsewhere.
    EXPECT_EQ(desktop.window.pages()->currentWidget()->objectName(), QStringLiteral("tsOldLicences"));
}

TEST(DesktopPages, EnterEscOrNoOnTheAgreementEndTheProgramWithNothingWritten)
{
    // Qt reports the main Enter key and the keypad's as different keys, so both are tried.
    const QList<std::pair<const char *, int>> cases = {
        {"Enter", Qt::Key_Return}, {"keypad Enter", Qt::Key_Enter}, {"Esc", Qt::Key_Escape}};
    for (const auto &[name, key] : cases) {
        SCOPED_TRACE(name);
        // A key ends the program's window, so each case needs a new window and a new database.
        DesktopWindow desktop;
        // The 1 in PhotoTag is a marker put there beforehand; the last check reads it back to see
        // that the row was left as it was.
        desktop.db.exec(QStringLiteral("INSERT INTO personaldetails (Firstname, Surname, PhotoTag) "
                                       "VALUES ('Ann', 'Bell', 1)"));
        desktop.window.show();
        // The window must really be on screen first, or finding it not visible after the key would
        // prove nothing.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&desktop.window));
        desktop.open(false);
        // The key is sent to the agreement page and not to the No button, so it has to work
        // without that button being pressed directly.
        QTest::keyClick(desktop.window.pages()->currentWidget(), Qt::Key(key));
        EXPECT_FALSE(desktop.window.isVisible());
        EXPECT_TRUE(desktop.messages.texts().isEmpty());
        EXPECT_EQ(desktop.db.scalar(QStringLiteral("SELECT PhotoTag FROM personaldetails")).toInt(),
                  1);
    }
}

// The fixture can't be used here, because its open() requires FormShow to succeed. The database is
// made from a list of two table names instead of the full set, and FormShow must return false with
// exactly one message.
TEST(DesktopPages, ATableThatCannotBeOpenedEndsTheStartWithItsMessage)
{
    tolvane::test::TestDatabase db({QStringLiteral("personaldetails"), QStringLiteral("accounts")});
    ScopedRecordingMessages messages;
    TfrmControlPanel window(QDir::currentPath(), QString());
    EXPECT_FALSE(window.FormShow());
    EXPECT_EQ(messages.texts(),
              QStringList{
                  QStringLiteral("There was a problem opening one or more tables. [DBDT:L0415]")});
}
