/*
 * Renders the pages of the main office window from seeded rows and grabs them as pictures, so that
 * a page that cannot be painted or that raises a message fails a test. Rows are inserted before
 * the window is created, since it loads its lists when it is shown. Each test then reaches its
 * page by clicking the same buttons a user would and grabs the window before moving on. Saving the
 * pictures is optional and plays no part in whether a test passes.
 */
#include "OfficeFixture.h"
#include "support/Pictures.h"

#include <QLineEdit>
#include <QPixmap>
#include <QTabWidget>

using namespace tolvane;
using namespace tolvane::test;

// Paints the home page, the Utilities page on the grades editor and the member summary page of
// the whole window; with TOLVANE_SCREENSHOT_DIR set the pictures are kept there for a person to
// look at.
TEST_F(OfficeFixture, TheHomeUtilitiesAndMemberPagesPaint)
{
    // The rows refer to each other by key: the grades belong to group 1 and name stock items 1 and
    // 2, and the member is in group 1 with membership type 1. Changing a key in one statement
    // means changing it in the others.
    db.exec("INSERT INTO instructor (Clubinstructor) VALUES ('Kim Taylor')");
    db.exec("INSERT INTO groupnames (ClubUnique, ClubType, Clubname, Clubinstructor) VALUES "
            "(1, 1, 'Junior Karate', 1), (2, 2, 'Evening Yoga', 1)");
    // Unique is an SQL keyword, so the column name has to stay in quotes.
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
    // An empty list is expected here and at the later stops. The label behind it tells which of
    // the three pages failed.
    EXPECT_EQ(undrawnTexts(*window), QStringList()) << "home";
    // The picture is taken at once because the same window shows the next page a moment later; the
    // files are written only at the end.
    const QPixmap home = window->grab();
    click(*window, "btnUtilEnable");
    QTabWidget *tabs = window->PageControl2();
    tabs->setCurrentIndex(1);
    auto *groups = child<QComboBox>(*window, "cbGradeGroupSelect");
    groups->setCurrentIndex(1);
    // Setting the index from code does not emit activated, which Qt keeps for a choice made by the
    // user. The test emits it itself so that code listening for a user's choice runs as well.
    Q_EMIT groups->activated(1);
    EXPECT_EQ(undrawnTexts(*window), QStringList()) << "grades";
    const QPixmap grades = window->grab();
    // The grades page is left through its own button before the member page is opened, in the
    // order a user would have to follow.
    click(*window, "btnGradeEditDisable");
    click(*window, "btnMemberEnableEdit");
    EXPECT_EQ(undrawnTexts(*window), QStringList()) << "member summary";
    const QPixmap member = window->grab();
    EXPECT_TRUE(messages.entries().isEmpty());
    // An unset variable reads as an empty string, and then nothing is written to disk.
    const QString folder = QString::fromLocal8Bit(qgetenv("TOLVANE_SCREENSHOT_DIR"));
    if (!folder.isEmpty()) {
        home.save(folder + QStringLiteral("/office-home.png"));
        grades.save(folder + QStringLiteral("/office-utilities-grades.png"));
        member.save(folder + QStringLiteral("/office-member-summary.png"));
    }
}

// Paints every editor of the Utilities page at 1024×768, browsing and with its entry open; with
// TOLVANE_SCREENSHOT_DIR set the pictures are kept there for a person to look at.
TEST_F(OfficeFixture, EveryUtilitiesEditorPaintsBrowsingAndInEntry)
{
    // Every table behind one of the ten editors gets at least one row, so that its Edit button has
    // a record to open. The grade also needs its group and its stock item.
    db.exec("INSERT INTO clubnames (Clubname, Address1, Minimumpayment, Percentpayment) "
            "VALUES ('Tolvane Centre', '1 High Street', '15.00', 50)");
    db.exec("INSERT INTO instructor (Clubinstructor, Telephone) VALUES ('Kim Taylor', '0113')");
    db.exec("INSERT INTO groupnames (ClubUnique, ClubType, Clubname, Clubinstructor, Maxnumber) "
            "VALUES (1, 1, 'Junior Karate', 1, 20)");
    db.exec("INSERT INTO stock (\"Unique\", Stocknumb, StockDescription) VALUES (1, 1, 'Belt')");
    db.exec("INSERT INTO gradenames (GroupRefno, Gradenumber, Gradedescription, GradeTot, "
            "Gradecode, GradeStockCode) VALUES (1, 1, 'White', 20, 'J', 1)");
    db.exec("INSERT INTO countynames (County) VALUES ('West Yorkshire')");
    db.exec("INSERT INTO fees (FeesOrder, TypeofFee, FeeCode, FeeValue) VALUES "
            "(1, 'Adult', 'AD', 5), (2, 'Junior', 'JU', 4.5)");
    db.exec("INSERT INTO payments (PWeek, PMonth, Description, PaymentDay, DayofWeek, "
            "PaymentType, Value) VALUES (1, 0, 'Hall rent', 0, 'SUNDAY', 'D', -45)");
    db.exec("INSERT INTO Membership (MemberTypeDesc) VALUES ('Family')");
    db.exec("INSERT INTO suppliers (SupplierName, SupplierAddress1, SupplierPhone) VALUES "
            "('Dojo Supplies Ltd', '4 Mill Lane', '0113 496 0456')");
    db.exec("INSERT INTO stockcategories (StockCategories) VALUES ('BELTS'), ('GLOVES')");
    auto window = showWindow();
    // The window is resized after it is shown, so the pictures have the tested size and not the
    // one it opens with.
    window->resize(1024, 768);
    click(*window, "btnUtilEnable");
    const QString folder = QString::fromLocal8Bit(qgetenv("TOLVANE_SCREENSHOT_DIR"));
    // Each line names the picture, the tab index and the buttons that open and leave the entry.
    // The index has to match the order of the tabs in PageControl2, so inserting a tab shifts all
    // the numbers after it.
    const struct
    {
        const char *file;
        int tab;
        const char *edit;
        const char *cancel;
    } editors[] = {
        {"centre", 0, "btnClubEditorEdit", "btnClubEditorCancel"},
        {"grades", 1, "btnGradeEditorEdit", "btnGradeEditorCancel"},
        {"counties", 2, "btnCountyEditorEdit", "btnCountyEditorCancel"},
        {"fees", 3, "btnFeeEditorEdit", "FeeEditorCancel"},
        {"payments", 4, "btnPaymentEditorEdit", "btnPaymentEditorCancel"},
        {"suppliers", 5, "btnSuppEdit", "btnSuppCancel"},
        {"groups", 6, "btnEditGroup", "btnGRPcancel"},
        {"membership-types", 7, "btnMembTypeEditEDIT", "btnMTEcancel"},
        {"instructors", 8, "btnEditInstructor", "btnCancelInstructor"},
        {"stock-categories", 9, "btnEditStockCat", "btnStockCatCancel"},
    };
    for (const auto &editor : editors) {
        SCOPED_TRACE(editor.file);
        window->PageControl2()->setCurrentIndex(editor.tab);
        // The browsing picture has to be taken before Edit is clicked, because the same tab then
        // switches to its entry state.
        const QPixmap browsing = window->grab();
        click(*window, editor.edit);
        const QPixmap entry = window->grab();
        // Cancelling puts the editor back to browsing without storing anything, so the next tab
        // starts from a page with no entry open.
        click(*window, editor.cancel);
        EXPECT_FALSE(browsing.isNull());
        EXPECT_FALSE(entry.isNull());
        if (!folder.isEmpty()) {
            // Each editor gives two files, for example office-fees.png while browsing and
            // office-fees-entry.png with the entry open.
            const QString name =
                folder + QStringLiteral("/office-") + QLatin1StringView(editor.file);
            browsing.save(name + QStringLiteral(".png"));
            entry.save(name + QStringLiteral("-entry.png"));
        }
    }
    // One check after the loop covers all the editors; the message texts are printed because the
    // trace of a single editor is gone by then.
    EXPECT_TRUE(messages.entries().isEmpty()) << messages.texts().join(u'\n').toStdString();
}

// Paints the stock page at 1024×768 browsing and with each of its panels open; with
// TOLVANE_SCREENSHOT_DIR set the pictures are kept there for a person to look at.
TEST_F(OfficeFixture, TheStockPagePaintsBrowsingAndWithEachPanel)
{
    // The three items cover different looks of the list: one in stock, one with none left, and one
    // with a count of 999 and no cost. The IncVAT values agree with the others in their row: 2.50
    // at 17.5 percent gives 2.9375, and 18 gives 21.15.
    db.exec("INSERT INTO suppliers (SupplierName) VALUES ('Dojo Supplies Ltd')");
    db.exec("INSERT INTO stockcategories (StockCategories) VALUES ('BELTS'), ('GLOVES')");
    db.exec("INSERT INTO stock (\"Unique\", Stocknumb, StockDescription, Total, Grosscost, "
            "VATrate, IncVAT, Netcost, SupplierName, SupplierNumber, SupplierProductCode, "
            "MinOrder, OrderTotal, StockCodeType) VALUES "
            "(1, 1, 'WHITE BELT', 12, 2.5, 17.5, 2.9375, 4.5, 'Dojo Supplies Ltd', 1, 'WB-01', "
            "5, 20, 'BELTS'), "
            "(2, 2, 'SPARRING GLOVES 10OZ', 0, 18, 17.5, 21.15, 29.99, 'Dojo Supplies Ltd', 1, "
            "'SG-10', 2, 6, 'GLOVES'), "
            "(3, 3, 'GRADING LICENCE', 999, 0, 0, 0, 15, 'Dojo Supplies Ltd', 1, '', 0, 0, "
            "'BELTS')");
    auto window = showWindow();
    window->resize(1024, 768);
    click(*window, "btnStockEditEnable");
    const QString folder = QString::fromLocal8Bit(qgetenv("TOLVANE_SCREENSHOT_DIR"));
    // A null pointer means that the step is left out. The first line only paints the page as it
    // opens, and only the last one goes on to look up an item, which brings the receiving panel to
    // its quantity step.
    const struct
    {
        const char *file;
        const char *open;
        const char *close;
        const char *find; // the step after an item was found
    } panels[] = {
        {"stock", nullptr, nullptr, nullptr},
        {"stock-edit", "btnEditStock", "btnEditStockCancel", nullptr},
        {"stock-move", "btnMoveStock", "btnStockMoveCancel", nullptr},
        {"stock-receive", "btnAddnewstock", "btnstockcancel1", nullptr},
        {"stock-receive-quantity", "btnAddnewstock", "btnstockcancel1", "btnstockadd1"},
    };
    for (const auto &panel : panels) {
        SCOPED_TRACE(panel.file);
        if (panel.open)
            click(*window, panel.open);
        if (panel.find) {
            // The entry is longer than eight characters, so its first one is dropped and 000000002
            // remains, which is key 2, the sparring gloves.
            child<QLineEdit>(*window, "EditStockBarcode")->setText(QStringLiteral("9000000002"));
            click(*window, panel.find);
        }
        EXPECT_EQ(undrawnTexts(*window), QStringList());
        const QPixmap picture = window->grab();
        EXPECT_FALSE(picture.isNull());
        // The panel is closed after the picture is taken, so the next one opens from the browsing
        // page.
        if (panel.close)
            click(*window, panel.close);
        if (!folder.isEmpty())
            picture.save(folder + QStringLiteral("/office-") + QLatin1StringView(panel.file) +
                         QStringLiteral(".png"));
    }
    EXPECT_TRUE(messages.entries().isEmpty()) << messages.texts().join(u'\n').toStdString();
}
