#include "cashbox/core/PrepaidTickets.h"

#include "PrepaidDeskFixture.h"
#include "support/PdfTools.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

using namespace tolvane;
using namespace tolvane::cashbox;

using test::PrepaidDesk;

TEST_F(PrepaidDesk, FiveTicketsOnA4AreGrantedWithTheirPayment)
{
    openPurchase();
    acceptMember(QStringLiteral("42"));
    EXPECT_EQ(find<QLabel>("lblPurchaseMember")->text(), QStringLiteral("Tom Brown"));
    // Before a number of sessions is chosen, the box shows the price of one. Amounts are padded on
    // the left to eight characters, as in "  £24.00".
    EXPECT_EQ(find<QLineEdit>("edtPurchaseTotal")->text(), QStringLiteral("   £6.00"));
    // The answer is queued beforehand, because the question is asked while purchase() is still
    // running.
    messages.addAnswers({Answer::Yes});
    purchase(5, "rbA4");

    EXPECT_EQ(messages.texts(),
              QStringList({"Click button to begin printing of 5 ticket(s) to the PRINTER",
                           "Pre-pay tickets printed OK?"}));
    // One row for each ticket, numbered from 1. The barcode is an 8 followed by the member number
    // in nine digits, so 42 gives 8000000042.
    EXPECT_EQ(db.scalar("SELECT group_concat(Tempcounter || ' ' || Tempbarcode || ' ' || "
                        "Tempperson || ' ' || Tempclubname || ' ' || Tempprice, ';') FROM "
                        "(SELECT * FROM temporary ORDER BY Tempcounter)")
                  .toString(),
              QStringLiteral("1 8000000042 42 Velmar Centre    £6.00;2 8000000042 42 Velmar "
                             "Centre    £6.00;3 8000000042 42 Velmar Centre    £6.00;4 8000000042 "
                             "42 Velmar Centre    £6.00;5 8000000042 42 Velmar Centre    £6.00"));
    // Stops here when there is no report, since first() needs a list that is not empty.
    ASSERT_EQ(reports().size(), 1);
    const QString pdf = reportFolder() + u'/' + reports().first();
    // zbarimg reports equal codes of one page once; the page model holds one a ticket.
    EXPECT_EQ(test::decodeBarcodes(pdf), QStringList{"8000000042"});
    QFile model(QString(pdf).replace(QStringLiteral(".pdf"), QStringLiteral(".txt")));
    ASSERT_TRUE(model.open(QIODevice::ReadOnly));
    const QString items = QString::fromUtf8(model.readAll());
    EXPECT_TRUE(items.contains(QStringLiteral("\"PRE PAY TICKETS\"")));
    // The closing quote is part of the search, so the heading "PRE PAY TICKETS" is not counted as
    // a sixth ticket.
    EXPECT_EQ(items.count(QStringLiteral("\"PRE PAY TICKET\"")), 5);
    EXPECT_EQ(items.count(QRegularExpression(QStringLiteral("barcode .* \"8000000042\""))), 5);
    // Each ticket's number stands before its "OF" and the number of tickets.
    QStringList numbered;
    // Looks for three text items in a row: a digit, "OF" and "5". The digit is captured as the
    // ticket's number.
    for (const QRegularExpressionMatch &ticket :
         QRegularExpression(
             QStringLiteral("\"(\\d)\"\n\\d+ text [^\n]*\"OF\"\n\\d+ text [^\n]*\"5\""))
             .globalMatch(items))
        numbered << ticket.captured(1);
    // Sorted because the order of the items in the page model is not what is being checked.
    numbered.sort();
    EXPECT_EQ(numbered, QStringList({"1", "2", "3", "4", "5"}));
    EXPECT_EQ(items.count(QStringLiteral("\"MEMBER  NUMBER:\"")), 5);
    // The price is in the temporary table, but it must not appear on the printed ticket.
    EXPECT_FALSE(items.contains(QStringLiteral("6.00")));

    EXPECT_EQ(extras(42, "NumLessons").toInt(), 7);
    // PrePaidValue keeps the price of one session, 6.00, while the payment below is the whole sum
    // of 5 x 6.00 = 30.00.
    EXPECT_DOUBLE_EQ(extras(42, "PrePaidValue").toDouble(), 6.0);
    // The accounts row joins day, month and year to 05032024; the final "00" is Stock and
    // NumofStock, both 0. The till counts one item, not five.
    EXPECT_EQ(payments(),
              QStringList({"5 prepaid tickets purchased by member # 42|C|30.00|05032024|00",
                           "Pre-pay Session Purchase|1|30.00"}));
    EXPECT_EQ(step(), QStringLiteral("tsCB01"));
    EXPECT_EQ(find<QLabel>("NumRemain")->text(), QStringLiteral("7"));
    EXPECT_EQ(find<QLabel>("tilltotal")->text(), QStringLiteral("  £30.00"));
}

// A label print is one job of a copy a session, with the ticket's four fields; any step of it
// that fails is reported and nothing is granted or paid.
TEST_F(PrepaidDesk, LabelTicketsAreGrantedOnlyWhenTheyPrinted)
{
    // An empty message marks the case that prints; fail sets the fault on the recorder for the
    // others.
    struct Case
    {
        const char *name;
        void (*fail)(RecordingLabelPrinter &);
        QString message;
    };
    const QList<Case> cases = {
        {"printed", [](RecordingLabelPrinter &) {}, {}},
        {"open", [](RecordingLabelPrinter &p) { p.failOpen = true; },
         "Unable to open Label file. [CB:L8461]"},
        {"field", [](RecordingLabelPrinter &p) { p.failFields = {"membnum"}; },
         "Unable to set label details. [CB:L8451]"},
        {"print", [](RecordingLabelPrinter &p) { p.failPrint = true; },
         "Unable to print or print error. [CB:L8220]"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one database, so payments, session count and prepaid price are put back
        // before each run.
        db.exec("DELETE FROM accounts");
        db.exec("DELETE FROM till");
        db.exec("UPDATE cbextras SET NumLessons = 2, PrePaidValue = 0");
        openPurchase();
        // Must follow openPurchase(), which builds a new window and with it a new recorder; a
        // fault set earlier would be on the old one.
        c.fail(*labels);
        acceptMember(QStringLiteral("42"));
        purchase(5, "rbDymo");
        const QString info =
            QStringLiteral("Click button to begin printing of 5 ticket(s) to the DYMO");
        // Labels bring no "printed OK?" question: the printer's own result decides.
        EXPECT_EQ(messages.texts(),
                  c.message.isEmpty() ? QStringList{info} : QStringList({info, c.message}));
        const bool printed = c.message.isEmpty();
        if (printed) {
            // The fields are set before the single print call, which carries the number of copies.
            // moneytotal is the price of one session, not the sum.
            EXPECT_EQ(labels->calls,
                      QStringList({"open " + QDir::current().filePath("prepaid.lwl"),
                                   "set labeltitle=Velmar Centre", "set bctext=8000000042",
                                   "set membnum=42", "set moneytotal=   £6.00", "print 5"}));
        }
        EXPECT_EQ(extras(42, "NumLessons").toInt(), printed ? 7 : 2);
        EXPECT_DOUBLE_EQ(extras(42, "PrePaidValue").toDouble(), printed ? 6.0 : 0.0);
        EXPECT_EQ(payments().size(), printed ? 2 : 0);
        // The page is left in every case, also when the printing failed.
        EXPECT_EQ(step(), QStringLiteral("tsCB01"));
    }
}

TEST_F(PrepaidDesk, MemberNumbersAsTypedOrScanned)
{
    // Added with false, this member exists but is not in training, and gets the same answer as the
    // unknown number 77.
    addMember(db, 50, QStringLiteral("Ida"), QStringLiteral("Gone"), false);
    const QString invalid = QStringLiteral("Invalid member number! [CB:L8231]");
    const QString none = QStringLiteral("No member found for the specified number. [CB:L8241]");
    // The whole barcode is refused and not read as member 42, whereas leading zeros are accepted.
    // The accepted number stands last so that the steps after the loop have a member to sell to.
    const QList<std::pair<QString, QString>> cases = {
        {"8000000042", invalid}, {"abc", invalid}, {"", invalid}, {"77", none}, {"50", none},
        {"00000042", {}},
    };
    openPurchase();
    for (const auto &[typed, message] : cases) {
        messages.clear();
        acceptMember(typed);
        EXPECT_EQ(messages.texts(), message.isEmpty() ? QStringList() : QStringList{message})
            << typed.toStdString();
        // The button follows the latest entry only: a refused number leaves it disabled.
        EXPECT_EQ(find<QPushButton>("btnPurchaseNow")->isEnabled(), message.isEmpty())
            << typed.toStdString();
    }
    messages.clear();
    // Clicked directly and not through purchase(), because the refusal comes before the output
    // dialog that purchase() waits to answer.
    click("btnPurchaseNow");
    EXPECT_EQ(messages.texts(), QStringList{"Session value cannot be zero. [CB:L6983]"});
    find<QSpinBox>("sePurchase")->setValue(4);
    // The total follows the spin box at once: 4 x 6.00 = 24.00.
    EXPECT_EQ(find<QLineEdit>("edtPurchaseTotal")->text(), QStringLiteral("  £24.00"));
    click("btnPurchaseCancel");
    EXPECT_EQ(step(), QStringLiteral("tsCB01"));
    EXPECT_EQ(payments(), QStringList());
}

// At his first purchase a member gets his extras row, with no category of his own, and pays the
// price the list shows; "No" to the printed question shows the same tickets again and writes
// nothing twice.
TEST_F(PrepaidDesk, FirstPurchaseAtTheListsPriceAndReprintedTickets)
{
    addMember(db, 43, QStringLiteral("Ann"), QStringLiteral("Lee"));
    openPurchase();
    acceptMember(QStringLiteral("43"));
    // The row is written when the member is accepted, before anything is bought: no sessions, fee
    // key 0 and a code of two blanks.
    EXPECT_EQ(db.scalar("SELECT FeeDesc || '|' || Uniq || '|' || FeeCode || '|' || NumLessons || "
                        "'|' || Firstname || Surname FROM cbextras WHERE PersonalUnique = 43")
                  .toString(),
              QStringLiteral("NOT DEFINED YET|0|  |0|AnnLee"));
    // "No" leads to a second round of message, report and question; "Yes" then ends it.
    messages.addAnswers({Answer::No, Answer::Yes});
    purchase(2, "rbA4");
    const QString info =
        QStringLiteral("Click button to begin printing of 2 ticket(s) to the PRINTER");
    const QString question = QStringLiteral("Pre-pay tickets printed OK?");
    EXPECT_EQ(messages.texts(), QStringList({info, question, info, question}));
    EXPECT_EQ(reports().size(), 2);
    // Two rows and not four, although two reports were made: the second showing adds no tickets to
    // the table.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM temporary").toInt(), 2);
    EXPECT_EQ(extras(43, "NumLessons").toInt(), 2);
    EXPECT_EQ(extras(43, "FeeDesc").toString(), QStringLiteral("NOT DEFINED YET"));
    // 2 x 5.00 = 10.00 is the price of Adult, the head of the list; Prepay would have given 12.00.
    EXPECT_EQ(payments(),
              QStringList({"2 prepaid tickets purchased by member # 43|C|10.00|05032024|00",
                           "Pre-pay Session Purchase|1|10.00"}));
}

// A member whose own category is not on the price list chooses one on the fee code panel, which
// becomes his own.
TEST_F(PrepaidDesk, FeeCodePanelSetsTheMembersCategory)
{
    // Only the description changes and the row keeps its fee key, so it is the description that
    // fails to match the price list.
    db.exec("UPDATE cbextras SET FeeDesc = 'Old rate'");
    openPurchase();
    acceptMember(QStringLiteral("42"));
    auto *panel = find<QGroupBox>("PanelFeeCode");
    // isVisibleTo asks whether the panel would show if the window did, so the check does not
    // depend on the window being on screen.
    ASSERT_TRUE(panel->isVisibleTo(window.get()));
    EXPECT_FALSE(find<QPushButton>("btnPurchaseNow")->isEnabled());
    // Index 1 is Prepay, the second category of the price list after Adult.
    find<QComboBox>("cbPurchase")->setCurrentIndex(1);
    click("btnPurchaseSessionOK");
    EXPECT_FALSE(panel->isVisibleTo(window.get()));
    EXPECT_EQ(db.scalar("SELECT Uniq || '|' || FeeDesc || '|' || FeeCode || '|' || FeeValue FROM "
                        "cbextras WHERE PersonalUnique = 42")
                  .toString(),
              QStringLiteral("%1|Prepay|PX|6.0").arg(prepay));
    EXPECT_TRUE(find<QPushButton>("btnPurchaseNow")->isEnabled());
    EXPECT_EQ(find<QLineEdit>("edtPurchaseTotal")->text(), QStringLiteral("   £6.00"));
}

// What "Purchase" refuses leaves the page as it is; printed or not, it is finished, and only
// printed tickets grant their sessions.
TEST_F(PrepaidDesk, PurchaseGrantsOnlyPrintedTickets)
{
    // prints is what the printing step will answer, finished is whether the purchase is over, and
    // lessons is the count expected afterwards.
    struct Case
    {
        const char *name;
        int sessions;
        qint32 fee;
        bool prints;
        bool finished;
        QString message;
        int lessons;
    };
    // Only the last case grants anything. The database is not reset between cases, so a granting
    // case placed earlier would raise the counts of those after it.
    const QList<Case> cases = {
        {"no sessions", 0, prepay, true, false, "Session value cannot be zero. [CB:L6983]", 2},
        {"no category", 3, 999, true, false, "Unable to locate FEE details. [CB:L7174]", 2},
        {"not printed", 3, prepay, false, true, {}, 2},
        {"printed", 3, prepay, true, true, {}, 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        int printed = 0;
        // The callback takes the place of the printer. It notes how many tickets it was handed, so
        // printed stays 0 when the purchase is refused before printing.
        const PurchaseOutcome outcome =
            purchasePrepaidSessions(Desk{QDate(2024, 3, 5), 0}, 42, c.sessions, c.fee,
                                    [&printed, &c](const TicketValues &tickets) {
                                        printed = tickets.count;
                                        return c.prints;
                                    });
        EXPECT_EQ(outcome.finished, c.finished);
        EXPECT_EQ(outcome.message ? outcome.message->text() : QString(), c.message);
        // "not printed" is also handed its 3 tickets; what it lacks is the confirmation, so it
        // ends without a message and without a grant.
        EXPECT_EQ(printed, c.message.isEmpty() ? c.sessions : 0);
        EXPECT_EQ(extras(42, "NumLessons").toInt(), c.lessons);
        EXPECT_EQ(payments().size(), c.lessons > 2 ? 2 : 0);
    }
}

// The grant is one transaction: a till line that cannot be written leaves no raised count, no
// prepaid price and no account row.
TEST_F(PrepaidDesk, AGrantThatCannotBeWrittenGrantsNothing)
{
    // The fault is placed on the till, so the other writes of the grant have to be undone if they
    // came first.
    db.exec("CREATE TRIGGER refuse BEFORE INSERT ON till BEGIN SELECT RAISE(ABORT, 'no'); END");
    const Result<> granted =
        grantPrepaidSessions(Desk{QDate(2024, 3, 5), 0}, 42, 5, Money::fromDouble(6.0));
    ASSERT_FALSE(granted);
    // The message names ACCOUNTS although the refused INSERT is the till's: the payment fails as a
    // whole with one text.
    EXPECT_EQ(granted.failure().text(),
              QStringLiteral("Unable to insert ACCOUNTS Record. [CB:L7195]"));
    EXPECT_EQ(extras(42, "NumLessons").toInt(), 2);
    EXPECT_DOUBLE_EQ(extras(42, "PrePaidValue").toDouble(), 0.0);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM accounts").toInt(), 0);
}

// Sessions whose price passes the largest amount the accounts keep are refused whole: the
// payment is never stored rounded.
TEST_F(PrepaidDesk, AGrantWhosePaymentPassesTheLargestAmountGrantsNothing)
{
    // The product is what counts: 2 x 50,000,000,000 = 100,000,000,000 is more than the accounts
    // keep.
    const Result<> granted =
        grantPrepaidSessions(Desk{QDate(2024, 3, 5), 0}, 42, 2, Money::fromDouble(50000000000.0));
    ASSERT_FALSE(granted);
    EXPECT_EQ(granted.failure().text(),
              QStringLiteral("Unable to insert ACCOUNTS Record. [CB:L7195]"));
    EXPECT_EQ(extras(42, "NumLessons").toInt(), 2);
    // Neither count can be negative, so a sum of 0 means that both tables are empty.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM accounts").toInt() +
                  db.scalar("SELECT count(*) FROM till").toInt(),
              0);
}

// Label printing needs a DYMO printer (the name in capitals), both label files and the label
// printer itself; each problem is one message and leaves the tickets' button disabled.
TEST_F(PrepaidDesk, LabelPrinterMadeAtStartWhenADymoPrinterIsFound)
{
    struct Case
    {
        const char *name;
        QStringList printers;
        bool printerMade;
        bool stockFile;
        QStringList messages;
        bool available;
    };
    const QString noObjects =
        QStringLiteral("Unable to create Dymo Label ActiveX objects. [CB:L1083]");
    // The first case puts another printer in front, so the whole list has to be searched. In the
    // last one the missing file does not stop the attempt to make the printer, hence two messages
    // in that order.
    const QList<Case> cases = {
        {"dymo", {"Office", "DYMO LabelWriter"}, true, true, {}, true},
        {"lower case", {"dymo labelwriter"}, true, true, {}, false},
        {"not made", {"DYMO LabelWriter"}, false, true, {noObjects}, false},
        {"no stock file",
         {"DYMO LabelWriter"},
         false,
         false,
         {"Unable to locate STOCK label file. [CB:L00928]", noObjects},
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The file is not put back within this test, so the case that removes it has to stand
        // last.
        if (!c.stockFile)
            QFile::remove(QStringLiteral("stockid.lwl"));
        // Cleared before start(), because these messages appear while the window is being built.
        messages.clear();
        start(c.printers, c.printerMade);
        EXPECT_EQ(messages.texts(), c.messages);
        // The flag, the printer pointer and the button must agree; a printer that is reported but
        // not held would fail the next line.
        EXPECT_EQ(window->dymoAvailable(), c.available);
        EXPECT_EQ(window->labelPrinter() != nullptr, c.available);
        EXPECT_EQ(find<QPushButton>("btnPrePurchase")->isEnabled(), c.available);
    }
}
