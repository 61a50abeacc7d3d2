#include "PrepaidDeskFixture.h"
#include "cashbox/ui/SearchPage.h"
#include "frame/ui/CompletingComboBox.h"
#include "members/ui/MemberEditor.h"
#include "support/PdfTools.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace tolvane;
using namespace tolvane::cashbox;

namespace {

// The desk with the member records: Karate has a default grade for every age, Judo none.
class MemberRecordsDesk : public test::PrepaidDesk
{
protected:
    void SetUp() override
    {
        PrepaidDesk::SetUp();
        db.exec("INSERT INTO groupnames (ClubUnique, ClubType, Clubname) VALUES (3, 1, 'Karate'), "
                "(4, 1, 'Judo')");
        db.exec("INSERT INTO gradenames (GroupRefno, Gradenumber, Gradedescription, GradeTot, "
                "Gradecode) VALUES (3, 1, 'White', 20, 'S'), (3, 2, 'White', 20, 'J'), (4, 1, "
                "'Novice', 10, NULL)");
        db.exec("INSERT INTO Membership (MembTypeUniq, MemberTypeDesc) VALUES (1, 'Adult')");
    }

    // The member records opened from the booking page by "&Add Member".
    void openRecords()
    {
        start({QStringLiteral("PDF")});
        ASSERT_TRUE(window->FormShow());
        window->homePage()->showDay(QDate(2024, 3, 5));
        window->btnCashBookClick();
        click("btnAddMember");
        ASSERT_EQ(window->pages()->currentWidget()->objectName(), QStringLiteral("tsMember"));
        messages.clear();
    }
    void type(const char *name, const QString &text) const
    {
        QTest::keyClicks(find<QLineEdit>(name), text);
    }
    void choose(const char *picker, const QString &text) const
    {
        auto *box = find<QComboBox>(picker);
        box->setCurrentIndex(box->findText(text));
    }
    QString stored(qint32 member, const char *fields) const
    {
        return db
            .scalar(QStringLiteral("SELECT %1 FROM personaldetails WHERE PersonalUnique = ?")
                        .arg(QLatin1String(fields)),
                    {member})
            .toString();
    }
};

} // namespace

// A member added at the desk needs a licence, which becomes his current one and, in a group
// with a default grade, the first licence row after the first grading row; he is not tagged
// for a card, his post code is remembered, and "&Back" lists him for booking in at once.
TEST_F(MemberRecordsDesk, MemberAddedAtTheDeskWithHisLicence)
{
    const QList<std::tuple<QString, QString, int>> cases = {
        {"Karate", "KA-1", 1},
        {"Judo", "JU-2", 0},
    };
    for (const auto &[group, licence, historyRows] : cases) {
        SCOPED_TRACE(group.toStdString());
        openRecords();
        EXPECT_EQ(window->memberEditor()->findChild<QPushButton *>(QStringLiteral("btnDelete")),
                  nullptr);
        click("btnInsert");
        EXPECT_EQ(find<QDateEdit>("newlicencedate")->date(), QDate(2025, 3, 5));
        choose("choosegroup", group);
        find<QComboBox>("cbSelectMT")->setCurrentIndex(1);
        click("btnInsertYes");
        EXPECT_EQ(messages.texts(), QStringList{"LICENCE NUMBER must be completed. [CB:L7373]"});
        type("newlicencenum", licence);
        click("btnInsertYes");
        ASSERT_TRUE(window->memberEditor()->isEditing());
        type("DBEditFirstname", QStringLiteral("Zoe"));
        type("DBEditSurname", QStringLiteral("Zeller"));
        QLineEdit *postcode = window->memberEditor()->postcodeBox()->lineEdit();
        QTest::keyClicks(postcode, group == "Karate" ? QStringLiteral("zz9 9zz") : "yy8 8yy");
        QTest::keyClick(postcode, Qt::Key_Return);
        messages.addAnswers({Answer::Yes});
        click("btnSaveNew");
        const qint32 zoe = window->memberEditor()->member().row().key();
        ASSERT_GT(zoe, 42);
        EXPECT_EQ(stored(zoe, "Licencenumber || ' ' || Licenceexpiry || ' ' || PhotoTag"),
                  licence + QStringLiteral(" 2025-03-05 0"));
        EXPECT_EQ(
            db.scalar("SELECT count(*) FROM oldgrades WHERE Gradepersonunique = ?", {zoe}).toInt(),
            historyRows);
        EXPECT_EQ(db.scalar("SELECT group_concat(LicencenumberOld || ' ' || LicenceexpiryOld) FROM "
                            "oldlicences WHERE LicenceReference = ?",
                            {zoe})
                      .toString(),
                  historyRows ? licence + QStringLiteral(" 2025-03-05") : QString());
        EXPECT_EQ(db.scalar("SELECT count(*) FROM autocomplete WHERE AutoFieldNumber = 5 AND "
                            "AutoText = ?",
                            {group == "Karate" ? "ZZ9 9ZZ" : "YY8 8YY"})
                      .toInt(),
                  1);

        click("btnMemberClose");
        EXPECT_EQ(window->pages()->currentWidget()->objectName(), QStringLiteral("tsCashBoxMain"));
        EXPECT_EQ(step(), QStringLiteral("tsCB01"));
        click("btnSearchNow");
        find<QLineEdit>("edtSearch")->setText(QStringLiteral("Zeller"));
        auto *search = window->findChild<SearchPage *>();
        search->btnSearchCBClick();
        ASSERT_NE(search->currentMember(), nullptr);
        EXPECT_EQ(search->currentMember()->key(), zoe);
        db.exec("DELETE FROM personaldetails WHERE PersonalUnique = ?", {zoe});
    }
}

// A licence number of blanks passes the check; a copy needs a licence number of its own.
TEST_F(MemberRecordsDesk, LicenceChecksOfInsertAndCopy)
{
    openRecords();
    click("btnInsert");
    choose("choosegroup", QStringLiteral("Judo"));
    find<QComboBox>("cbSelectMT")->setCurrentIndex(1);
    type("newlicencenum", QStringLiteral("   "));
    click("btnInsertYes");
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_TRUE(window->memberEditor()->isEditing());
    click("btnSaveCancel");

    click("btnCopy");
    EXPECT_EQ(find<QDateEdit>("copynewlicencedate")->date(), QDate(2025, 3, 5));
    click("btnMemberCopyOK");
    EXPECT_EQ(messages.texts().last(),
              QStringLiteral("Licence number data must be entered. [CB:L2735]"));
    EXPECT_FALSE(window->memberEditor()->isEditing());
}

// "Print Card" shows the stored record of the member as a card with the number padded to eight
// digits, in print and in its bar code; the card tag stays as it was.
TEST_F(MemberRecordsDesk, MembershipCardOfTheCurrentMember)
{
    db.exec("UPDATE personaldetails SET PhotoTag = 1, DOB = '1990-07-01', Firstname = 'TOM', "
            "Surname = 'brown'");
    openRecords();
    click("btntogglephototag");
    EXPECT_TRUE(messages.texts().isEmpty());
    ASSERT_EQ(reports().size(), 1);
    const QString pdf = reportFolder() + u'/' + reports().first();
    EXPECT_EQ(test::decodeBarcodes(pdf), QStringList{"00000042"});
    const QString printed = test::pdfText(pdf).simplified();
    for (const char *shown : {"Velmar Centre", "NAME: Tom Brown", "NUMBER: 00000042",
                              "DOB: 01/07/1990", "EXPIRY: 01/01/2030", "SIGNED:__________________"})
        EXPECT_TRUE(printed.contains(QLatin1String(shown))) << shown << "\n"
                                                            << printed.toStdString();
    EXPECT_EQ(stored(42, "PhotoTag"), QStringLiteral("1"));

    window->printMemberCard(0);
    EXPECT_EQ(messages.texts(), QStringList{"Unable to display card [CB:L1379]"});
    EXPECT_EQ(reports().size(), 1);
}

// A member whose first name and surname fill their 25 letters each does not widen the cashbox:
// at 1024x768 the window keeps its width and every button of the member records stays on the
// screen; the name is shortened with "…" inside its place.
TEST_F(MemberRecordsDesk, ALongNameInTheMemberRecordsKeepsTheWindowOnTheScreen)
{
    test::addMember(db, 99, QString(25, u'W'), QString(25, u'M'));
    openRecords();
    window->resize(1024, 768);
    window->show();
    QCoreApplication::sendPostedEvents();
    click("NavLast");
    QCoreApplication::sendPostedEvents();
    ASSERT_TRUE(find<QLabel>("lblMemberName")->text().startsWith(QString(25, u'W')));
    const QString folder = qEnvironmentVariable("TOLVANE_SCREENSHOT_DIR");
    const QRect screen(0, 0, 1024, 768);
    // Browsing the member, then copying him (the copy panel shows his details).
    for (const char *shown : {"browse", "copy"}) {
        EXPECT_EQ(window->width(), 1024) << shown;
        EXPECT_LE(window->minimumSizeHint().width(), 1024) << shown;
        for (QPushButton *button : window->findChildren<QPushButton *>()) {
            if (!button->isVisible())
                continue;
            const QRect place(button->mapTo(window.get(), QPoint(0, 0)), button->size());
            EXPECT_TRUE(screen.contains(place))
                << shown << " " << button->objectName().toStdString();
        }
        if (!folder.isEmpty())
            window->grab().save(
                folder + QStringLiteral("/desk-member-records-%1.png").arg(QLatin1String(shown)));
        click("btnCopy");
        QCoreApplication::sendPostedEvents();
    }
}
