/*
 * Takes the member cards page from choosing a group to the printed PDF and reads the result back,
 * by decoding the bar codes and extracting the text. The tests that print fill a database, send
 * reports to a temporary folder through TOLVANE_REPORT_DIR and record the messages, then call the
 * page's click handlers in the order a user would reach them. Two further tests skip the page and
 * lay out membershipCardsReport directly, to check how pages fill and how much white is left
 * beside the bars.
 */
#include "utilities/core/MemberCards.h"

#include "platform/core/Code39.h"
#include "platform/core/Messages.h"
#include "platform/core/ReportLayout.h"
#include "support/PdfTools.h"
#include "support/ScopedEnvironment.h"
#include "support/TempInstallation.h"
#include "support/TestDatabase.h"
#include "utilities/ui/MemberCardsPage.h"
#include "utilities/ui/MembershipCardsReport.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QRadioButton>
#include <QTabWidget>
#include <algorithm>
#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::utilities;

namespace {

// Ten tagged members in training of group 1, numbered 40 to 49, whose surnames sort the
// other way round; member 50 is tagged but in another group.
void writeCardFixture(const test::TestDatabase &db)
{
    db.exec(QStringLiteral("INSERT INTO groupnames (ClubUnique, Clubname) VALUES (1, 'Juniors')"));
    db.exec(QStringLiteral("INSERT INTO groupnames (ClubUnique, Clubname) VALUES (2, 'Seniors')"));
    db.exec(QStringLiteral("INSERT INTO clubnames (Clubname) VALUES ('Riverside Centre')"));
    // Surnames run from Z20 for member 40 down to Z11 for member 49, so surname order and number
    // order can be told apart; member 50 is Z10 in group 2.
    for (int number = 40; number <= 50; ++number)
        db.exec(
            QStringLiteral("INSERT INTO personaldetails (PersonalUnique, Firstname, Surname, "
                           "Clubnumber, Trainingstatus, PhotoTag) VALUES (?, 'Kim', ?, ?, 1, 1)"),
            {number, QStringLiteral("Z%1").arg(60 - number), number == 50 ? 2 : 1});
}

int taggedCount(const test::TestDatabase &db)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM personaldetails WHERE PhotoTag")).toInt();
}

// Runs the three steps for group 1 with the given size and version, ticking the members listed
// at these places, and displays.
void runCards(MemberCardsPage &page, bool tagged, int size, int version, const QList<int> &places)
{
    page.prepare();
    // Picker entry 1 is Juniors, group 1; without a pick btnMCcontinueClick refuses to go on.
    page.groupPicker()->setCurrentIndex(1);
    (tagged ? page.taggedChoice() : page.allChoice())->setChecked(true);
    page.cardSize()->setCurrentIndex(size);
    page.btnMCcontinueClick();
    page.chooseVersion(version);
    page.btntypeofcardokClick();
    for (int place : places)
        page.memberList()->item(place)->setCheckState(Qt::Checked);
    page.btnMCselectOKClick();
}

} // namespace

TEST(MemberCards, TickedMembersPrintInMemberNumberOrderAndTaggedRunsOfferTheReset)
{
    struct Case
    {
        bool tagged;
        QList<Answer> answers;
        int taggedAfter;
        QStringList messages;
    };
    const QString question =
        QStringLiteral("Reset all photo tags in member database: Are you sure?");
    // Three of the 11 tagged members are printed, so Yes leaves 8 tags and No keeps all 11; a run
    // over all members asks nothing and needs no answer.
    const QList<Case> cases = {
        {true, {Answer::Yes}, 8, {question}},
        {true, {Answer::No}, 11, {question}},
        {false, {}, 11, {}},
    };
    for (const Case &c : cases) {
        test::TestDatabase db;
        writeCardFixture(db);
        // A fresh folder for each case, so that the single PDF found below is this case's own.
        test::TempInstallation reports;
        const ScopedEnvironment reportDir("TOLVANE_REPORT_DIR", reports.path().toUtf8());
        ScopedRecordingMessages messages(c.answers);
        MemberCardsPage page;
        page.fillGroupPicker();
        // The list runs by surname: Z11 (49) first, Z20 (40) last.
        runCards(page, c.tagged, 1, 1, {0, 7, 2});
        ASSERT_EQ(page.memberList()->count(), 10);
        EXPECT_EQ(page.memberList()->item(7)->text(), QStringLiteral("Kim Z18"));
        EXPECT_EQ(messages.texts(), c.messages);
        EXPECT_EQ(taggedCount(db), c.taggedAfter);
        if (c.answers == QList<Answer>{Answer::Yes}) {
            // The tags cleared are those of the printed members alone: the seven others of the
            // group and member 50 keep theirs.
            EXPECT_EQ(db.scalar(QStringLiteral("SELECT GROUP_CONCAT(PersonalUnique) FROM "
                                               "personaldetails WHERE NOT PhotoTag"))
                          .toString(),
                      QStringLiteral("42,47,49"));
        }
        const QStringList pdfs =
            QDir(reports.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
        ASSERT_EQ(pdfs.size(), 1);
        // Places 0, 7 and 2 hold members 49, 42 and 47; the codes come out in number order,
        // neither as ticked nor as listed (49, 47, 42).
        EXPECT_EQ(test::decodeBarcodes(reports.filePath(pdfs.first())),
                  (QStringList{QStringLiteral("00000042"), QStringLiteral("00000047"),
                               QStringLiteral("00000049")}));
        // Displaying brings the page back to its first step with the choices cleared, so the next
        // run has to choose its size again.
        EXPECT_EQ(page.steps()->currentWidget()->objectName(), QStringLiteral("tsMembCard"));
        EXPECT_EQ(page.cardSize()->currentIndex(), 0);
        EXPECT_TRUE(page.allChoice()->isChecked());
    }
}

// One whole page read at a scanner's 300 dpi proves that a scanner reads the printed cards;
// the other layouts' pages are read at a lower resolution, and every layout's sample as shown.
TEST(MemberCards, EveryLayoutPrintsEightDigitNumbersInBarsAScannerReadsFromTheWholePage)
{
    struct Case
    {
        int size;
        int version;
        bool numberLine; // the layout prints "NUMBER:"
        double widthByHeight;
        int dotsPerInch; // the page's resolution as read
    };
    // The ratios are about 1.60 and 1.69. The tolerance of 0.05 used below is smaller than the gap
    // of 0.09 between them, so a sample drawn in the other size fails.
    const QList<Case> cases = {
        {1, 1, true, 91.3 / 56.9, 300},
        {1, 2, false, 91.3 / 56.9, 150},
        {2, 1, true, 74.3 / 43.9, 150},
        {2, 2, false, 74.3 / 43.9, 150},
    };
    for (const Case &c : cases) {
        // A failure shows 21 for size 2, version 1.
        SCOPED_TRACE(c.size * 10 + c.version);
        test::TestDatabase db;
        writeCardFixture(db);
        test::TempInstallation reports;
        const ScopedEnvironment reportDir("TOLVANE_REPORT_DIR", reports.path().toUtf8());
        ScopedRecordingMessages messages;
        MemberCardsPage page;
        page.fillGroupPicker();
        page.prepare();
        page.groupPicker()->setCurrentIndex(1);
        page.cardSize()->setCurrentIndex(c.size);
        page.btnMCcontinueClick();
        // The page is never shown, so isVisible would be false in any case; isHidden tells that
        // the label itself was hidden.
        EXPECT_TRUE(page.sample()->isHidden());
        page.chooseVersion(c.version);

        // The version page's sample is a card of the chosen layout, bar code and all.
        const QPixmap sample = page.sample()->pixmap();
        ASSERT_FALSE(sample.isNull());
        EXPECT_NEAR(double(sample.width()) / sample.height(), c.widthByHeight, 0.05);
        // decodeImageBarcodes is given a file, so the sample is saved first; as a PNG it stays out
        // of the *.pdf listing below.
        const QString samplePng = reports.filePath(QStringLiteral("sample.png"));
        ASSERT_TRUE(sample.save(samplePng));
        EXPECT_EQ(test::decodeImageBarcodes(samplePng), QStringList{QStringLiteral("00000001")});

        page.btntypeofcardokClick();
        for (int place : {0, 7, 2})
            page.memberList()->item(place)->setCheckState(Qt::Checked);
        page.btnMCselectOKClick();
        const QStringList pdfs =
            QDir(reports.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
        ASSERT_EQ(pdfs.size(), 1);
        const QString pdf = reports.filePath(pdfs.first());
        EXPECT_EQ(test::decodeBarcodes(pdf, c.dotsPerInch),
                  (QStringList{QStringLiteral("00000042"), QStringLiteral("00000047"),
                               QStringLiteral("00000049")}));
        const QString text = test::pdfText(pdf);
        // The bars add no text to the PDF, so 00000047 is found only where the layout prints the
        // number line.
        EXPECT_EQ(text.contains(QStringLiteral("00000047")), c.numberLine) << text.toStdString();
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    }
}

TEST(MemberCards, FourCardsFillAPageInEveryLayout)
{
    QList<CardData> cards;
    for (int number = 1; number <= 5; ++number)
        cards.append(
            {number, QStringLiteral("Kim Lee"), QStringLiteral("Juniors"), {}, {}, {}, {}});
    for (CardLayout layout : {CardLayout::IdVersion1, CardLayout::IdVersion2,
                              CardLayout::CreditVersion1, CardLayout::CreditVersion2}) {
        const report::ReportPages pages = *report::layoutReport(
            membershipCardsReport(layout, cards, QStringLiteral("Riverside"), QDate(2020, 6, 15)));
        // Five cards at four to a page: the name is found four times on the first page and once on
        // the second.
        ASSERT_EQ(pages.pages.size(), 2);
        EXPECT_EQ(pages.texts(0).count(QStringLiteral("Kim Lee")), 4);
        EXPECT_EQ(pages.texts(1).count(QStringLiteral("Kim Lee")), 1);
    }
    // Short numbers are padded with zeros to eight digits; a nine-digit number is kept whole, not
    // cut.
    EXPECT_EQ(memberCardBarcode(42), QStringLiteral("00000042"));
    EXPECT_EQ(memberCardBarcode(123456789), QStringLiteral("123456789"));
}

// On a credit card, whose bar code place comes near the outline, the bars keep at least ten
// narrow bars of white inside their frame's line.
TEST(MemberCards, CreditCardBarsKeepTenNarrowBarsOfWhite)
{
    const Result<QList<Bar>> bars = code39Bars(memberCardBarcode(42));
    ASSERT_TRUE(bars);
    // Bar widths are fractions of the whole code's width, so the narrowest has to be multiplied by
    // the placed width before it can be compared with distances on the page. With a narrow bar of
    // 0.01 in a place 40 wide, ten of them need 4.
    const double narrow =
        std::min_element(bars->cbegin(), bars->cend(), [](const Bar &a, const Bar &b) {
            return a.width < b.width;
        })->width;
    const QList<CardData> cards{
        {42, QStringLiteral("Kim Lee"), QStringLiteral("Juniors"), {}, {}, {}, {}}};
    for (CardLayout layout : {CardLayout::CreditVersion1, CardLayout::CreditVersion2}) {
        const report::ReportPages pages = *report::layoutReport(
            membershipCardsReport(layout, cards, QStringLiteral("Riverside"), QDate(2020, 6, 15)));
        const QList<report::PlacedItem> &items = pages.pages.at(0).items;
        const auto code =
            std::find_if(items.cbegin(), items.cend(), [](const report::PlacedItem &item) {
                return item.kind == report::ItemKind::Barcode;
            });
        ASSERT_NE(code, items.cend());
        const auto frame =
            std::find_if(items.cbegin(), items.cend(), [&](const report::PlacedItem &item) {
                // A larger frame round the card can contain the code's centre too; the equal
                // height picks the one that belongs to the code.
                return item.kind == report::ItemKind::Frame &&
                       item.rect.contains(code->rect.center()) &&
                       item.rect.height() == code->rect.height();
            });
        ASSERT_NE(frame, items.cend());
        // The tighter side counts, and the full pen width is taken off because the frame's line
        // eats into the white.
        const double white = std::min(code->rect.left() - frame->rect.left(),
                                      frame->rect.right() - code->rect.right()) -
                             frame->penWidth;
        // The tiny allowance is for floating-point rounding when the gap is exactly ten bars.
        EXPECT_GE(white, 10 * narrow * code->rect.width() - 1e-9) << int(layout);
    }
}

TEST(MemberCards, TheFirstPageChecksAndOffersOnlyTheMembersDue)
{
    test::TestDatabase db;
    ScopedRecordingMessages messages;
    MemberCardsPage page;
    page.btnMCcontinueClick();
    writeCardFixture(db);
    // Only member 50 in group 2 stays tagged, so a tagged run for group 1 finds nobody.
    db.exec(QStringLiteral("UPDATE personaldetails SET PhotoTag = 0 WHERE Clubnumber = 1"));
    page.fillGroupPicker();
    page.prepare();
    page.btnMCcontinueClick();
    page.groupPicker()->setCurrentIndex(1);
    page.btnMCcontinueClick();
    page.cardSize()->setCurrentIndex(2);
    page.taggedChoice()->setChecked(true);
    page.btnMCcontinueClick();
    // One message per click, the first from the still empty database. The second click lacks a
    // size as well as a group but reports only the group.
    EXPECT_EQ(
        messages.texts(),
        (QStringList{
            QStringLiteral("Unable to continue because there are no personal details [L0596]"),
            QStringLiteral("No GROUP selected.. Unable to continue [L0598]"),
            QStringLiteral("Card Size not specified. Unable to continue [L0952]"),
            QStringLiteral("No members found for the GROUP you specified. [L1026]")}));
    EXPECT_TRUE(page.allChoice()->isChecked());
    EXPECT_EQ(page.cardSize()->currentIndex(), 0);
}
