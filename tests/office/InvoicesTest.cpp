/*
 * Checks how a stored invoice row becomes an InvoiceForm, how that form reads once printed to PDF,
 * and how its row is marked as printed. Each test fills its own TestDatabase through addInvoice
 * and asks invoiceForm for a row by Invoicekey. The form is then compared field by field, sent
 * through printedText, or handed to markInvoicePrinted. Failures are checked by their exact
 * message text.
 */
#include "office/core/Invoices.h"

#include "office/ui/InvoiceReport.h"
#include "platform/ui/ShowReport.h"
#include "support/PdfTools.h"
#include "support/ScopedEnvironment.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::office;

namespace {

// The key is stored as both Invoicekey and InvoiceNumber, so a test can compare form->number with
// the key it asked for. The money columns agree with each other: 2 items at 12.5 make the total of
// 25.
void addInvoice(const test::TestDatabase &db, int key, const QString &person1, int group)
{
    db.exec("INSERT INTO invoices (Invoicekey, InvoiceNumber, Year, Month, Day, "
            "ItemDescription, NumberSold, Costperitem, InvoiceTotal, Person1, Person2, "
            "Clubnumber) VALUES (?, ?, '2021', '03', '09', 'Sparring gloves', 2, 12.5, 25, ?, "
            "'2 Mill Lane', ?)",
            {key, key, person1, group});
}

// The invoice laid out to PDF, as pdftotext reads it.
QString printedText(const InvoiceForm &form)
{
    const QString folder = QDir::currentPath() + QStringLiteral("/reports");
    // The folder has to be in the environment before showReport runs, because the listing below
    // looks for the PDF in that same folder.
    const ScopedEnvironment reports("TOLVANE_REPORT_DIR", folder.toUtf8());
    const Result<> shown = report::showReport(invoiceReport(form), nullptr);
    // EXPECT is used here because the ASSERT macros return without a value and cannot stand in a
    // function that returns a QString.
    EXPECT_TRUE(shown) << (shown ? std::string() : shown.failure().text().toStdString());
    // Sorted by name in reverse, so first() is the highest name. This picks the latest print only
    // while later prints get higher names.
    const QStringList pdfs =
        QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name | QDir::Reversed);
    EXPECT_FALSE(pdfs.isEmpty());
    return pdfs.isEmpty() ? QString() : test::pdfText(folder + u'/' + pdfs.first());
}

} // namespace

TEST(Invoices, TheAddressDecidesTheLayoutAndTheGroupsOwnKeyFindsItsInstructor)
{
    test::TestDatabase db;
    db.exec("INSERT INTO instructor (InstructorUnique, Clubinstructor, Address1, Address3, "
            "Postcode) VALUES (6, 'Kim Taylor', '1 High Street', 'Leeds', 'LS1 1AA'), "
            "(9, 'Sam Reed', '4 Low Road', 'York', 'YO1 1AA')");
    // Group keys and instructor keys differ on purpose: group 35 points to instructor 9, so a
    // lookup by the wrong key cannot give Sam Reed. Group 41 points to instructor 77, who has no
    // row.
    db.exec("INSERT INTO groupnames (ClubUnique, ClubType, Clubname, Clubinstructor) VALUES "
            "(20, 1, 'Adult Karate', 6), (35, 1, 'Junior Karate', 9), (41, 2, 'Yoga', 77)");
    // A Person1 of a single space counts as no typed name, so invoices 3 and 5 are expected in the
    // Group layout. Invoice 4 has a name and group 0, and is expected as Typed.
    addInvoice(db, 3, QStringLiteral(" "), 35);
    addInvoice(db, 4, QStringLiteral("Pat Doyle"), 0);
    addInvoice(db, 5, QStringLiteral(" "), 41);

    struct Case
    {
        qint32 key;
        InvoiceLayout layout;
        QStringList address;
    } cases[] = {
        {3,
         InvoiceLayout::Group,
         {"Sam Reed", "Junior Karate", "4 Low Road", "", "York", "YO1 1AA"}},
        {4, InvoiceLayout::Typed, {"Pat Doyle", "2 Mill Lane", "", "", "", ""}},
        {5, InvoiceLayout::Group, {"Yoga"}},
    };
    for (const Case &c : cases) {
        const Result<InvoiceForm> form = invoiceForm(c.key);
        ASSERT_TRUE(form);
        EXPECT_EQ(form->layout, c.layout) << c.key;
        EXPECT_EQ(form->address, c.address) << c.key;
        EXPECT_EQ(form->number, c.key);
        EXPECT_EQ(form->total, Money::fromDouble(25));
    }
    // The row can still be found by its key 4, so the failure comes from the zero number and not
    // from a missing invoice.
    db.exec("UPDATE invoices SET InvoiceNumber = 0 WHERE Invoicekey = 4");
    EXPECT_EQ(invoiceForm(4).failure().text(),
              QStringLiteral("There is a problem with the Invoice Number [TL:L6486]"));
}

TEST(Invoices, BothLayoutsPrintTheSoldLineAGroupWithoutInstructorToo)
{
    test::TestDatabase db;
    db.exec("INSERT INTO groupnames (ClubUnique, ClubType, Clubname, Clubinstructor) VALUES "
            "(41, 2, 'Evening Yoga', 77)");
    // Invoice 5 prints in the Group layout with no instructor to be found, invoice 6 in the Typed
    // layout.
    addInvoice(db, 5, QStringLiteral(" "), 41);
    addInvoice(db, 6, QStringLiteral("Pat Doyle"), 0);
    for (const qint32 key : {5, 6}) {
        const Result<InvoiceForm> form = invoiceForm(key);
        ASSERT_TRUE(form);
        const QString text = printedText(*form);
        // The expected texts pass through fromUtf8 because the pound sign is not ASCII.
        for (const char *expected :
             {"INVOICE", "DATE:", "09/03/2021",
              "INVOICE NUMBER:", "INVOICE ADDRESS:", "NUMBER OF ITEMS", "ITEM DESCRIPTION",
              "COST PER ITEM", "INVOICE TOTAL", "Sparring gloves", "£12.50", "£25.00",
              "Thank you for ordering the above items.", "14 days net of invoice date."})
            EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << key << " " << expected;
        EXPECT_TRUE(text.contains(key == 5 ? QStringLiteral("Evening Yoga")
                                           : QStringLiteral("2 Mill Lane")))
            << text.toStdString();
    }
}

TEST(Invoices, PrintedIsSetOnlyWhenTheUserSaysItPrinted)
{
    test::TestDatabase db;
    addInvoice(db, 5, QStringLiteral("Pat Doyle"), 0);
    addInvoice(db, 6, QStringLiteral(" "), 41);
    const Result<InvoiceForm> form = invoiceForm(6);
    ASSERT_TRUE(form);
    // Group 41 has no row in this test, and the form is still expected to load and be marked.
    ASSERT_TRUE(markInvoicePrinted(*form));
    EXPECT_EQ(
        db.scalar("SELECT group_concat(Invoicekey || ':' || Printed) FROM invoices").toString(),
        QStringLiteral("5:0,6:1"));

    db.exec("UPDATE invoices SET Printed = 0");
    // The trigger aborts each update of invoices, so it has to be created after the reset of
    // Printed above, which would otherwise be refused as well.
    db.exec("CREATE TRIGGER refuse BEFORE UPDATE ON invoices BEGIN SELECT RAISE(ABORT, 'no'); "
            "END");
    for (const qint32 key : {5, 6}) {
        const Result<InvoiceForm> refused = invoiceForm(key);
        ASSERT_TRUE(refused);
        // The code at the end of the message follows the layout: L8227 for the typed invoice 5,
        // L8186 for the group invoice 6.
        EXPECT_EQ(
            markInvoicePrinted(*refused).failure().text(),
            key == 5 ? QStringLiteral("Unable to update invoice record after printing [TL:L8227]")
                     : QStringLiteral("Unable to update invoice record after printing [TL:L8186]"));
    }
}
