/*
 * Pins down the rules that turn dates and typed texts into statuses, stored spellings and
 * messages. No database is opened and the current day is passed in as an argument, so the results
 * do not depend on the machine's clock. The longer tests run a table of cases through one loop and
 * print the input of a failing case, so that its row can be found.
 */
#include "members/core/AgeStatus.h"
#include "members/core/LicenceAlert.h"
#include "members/core/TypedText.h"
#include "platform/core/InvalidEntries.h"

#include <gtest/gtest.h>

using namespace tolvane::members;

TEST(AgeStatus, JuniorUntilTheSixteenthBirthday)
{
    struct Case
    {
        QDate born;
        QDate today;
        const char *status;
    };
    // The birthday counts from the day itself: born 15 June 2008 gives S on 15 June 2024, born a
    // day later still gives J. For a 29 February birth, 28 February of a leap year is one day too
    // early.
    const Case cases[] = {
        {QDate(2008, 6, 16), QDate(2024, 6, 15), "J"}, // birthday tomorrow
        {QDate(2008, 6, 15), QDate(2024, 6, 15), "S"}, // birthday today
        {QDate(2008, 7, 1), QDate(2024, 6, 30), "J"},  // birthday next month
        {QDate(2008, 5, 31), QDate(2024, 6, 1), "S"},  // birthday last month
        {QDate(2009, 1, 1), QDate(2024, 12, 31), "J"}, // 15
        {QDate(2007, 12, 31), QDate(2024, 1, 1), "S"}, // 17 by years
        {QDate(2008, 2, 29), QDate(2024, 2, 28), "J"},
        {QDate(2008, 2, 29), QDate(2024, 2, 29), "S"},
        {QDate(2004, 2, 29), QDate(2020, 2, 29), "S"},
        {QDate(2004, 2, 29), QDate(2021, 2, 28), "S"}, // 17 anyway
        {QDate(2005, 2, 28), QDate(2021, 2, 27), "J"},
        {QDate(1985, 1, 1), QDate(2026, 12, 17), "S"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ageStatus(c.born, c.today), QString::fromLatin1(c.status))
            << c.born.toString(Qt::ISODate).toStdString() << " on "
            << c.today.toString(Qt::ISODate).toStdString();
    EXPECT_EQ(defaultGradeMark(QStringLiteral("S")), QStringLiteral("S"));
    EXPECT_EQ(defaultGradeMark(QStringLiteral("J")), QStringLiteral("J"));
    // An unset status falls back to the junior mark.
    EXPECT_EQ(defaultGradeMark(QString()), QStringLiteral("J"));
}

TEST(TypedText, NamesPostCodesAndEmailAddressesAreNormalised)
{
    struct Case
    {
        QString (*rule)(const QString &);
        const char *typed;
        const char *stored;
    };
    // Both name rules start a capital at the beginning and after a space, but only the surname
    // rule does so after a hyphen: MARY-ANN becomes Mary-ann as a name, smith-JONES becomes
    // Smith-Jones as a surname. An apostrophe starts no new capital, and leading and double spaces
    // are kept.
    const Case cases[] = {
        {normaliseName, "mary ann", "Mary Ann"},
        // Only A to Z change case.
        {normaliseName, "ÉLODIE", "Élodie"},
        {normaliseName, "élodie", "élodie"},
        {normaliseSurname, "DUPONT-ÉTIENNE", "Dupont-Étienne"},
        {normaliseName, "MARY-ANN", "Mary-ann"},
        {normaliseName, "  o'BRIEN  jr", "  O'brien  Jr"},
        {normaliseName, "", ""},
        {normaliseSurname, "smith-JONES", "Smith-Jones"},
        {normaliseSurname, "mcdonald", "Mcdonald"},
        {normaliseSurname, "van der BERG", "Van Der Berg"},
        {normalisePostcode, "ab1 2cd", "AB1 2CD"},
        {normalisePostcode, "", ""},
        {normaliseEmail, "Ann.Smith@Example.COM", "ann.smith@example.com"},
    };
    // The accented cases need UTF-8 decoding on both sides; read as Latin-1, É would become two
    // characters.
    for (const Case &c : cases)
        EXPECT_EQ(c.rule(QString::fromUtf8(c.typed)), QString::fromUtf8(c.stored)) << c.typed;
    EXPECT_EQ(trimmed(QStringLiteral("\t Leeds \r\n")), QStringLiteral("Leeds"));
}

TEST(LicenceAlert, FromTheShownExpiry)
{
    // The time of day matters, because an expiry date stands for the start of that day: 10 March
    // 00:00 is already past at 14:30, but not yet at midnight exactly.
    const QDateTime now(QDate(2025, 3, 10), QTime(14, 30));
    struct Case
    {
        const char *expiry;
        LicenceAlert alert;
    };
    // Texts are read day first. 31/02/2025 has the right shape but names no real day, so it is a
    // decode error just like words, while blank text means no licence.
    const Case cases[] = {
        {"09/03/2025", LicenceAlert::OutOfDate}, // yesterday
        {"10/03/2025", LicenceAlert::OutOfDate}, // today: out of date from midnight
        {"11/03/2025", LicenceAlert::InDate},    // tomorrow
        {"", LicenceAlert::NoLicence},
        {"   ", LicenceAlert::NoLicence},
        {"31/02/2025", LicenceAlert::DecodeError},
        {"next year", LicenceAlert::DecodeError},
    };
    for (const Case &c : cases)
        EXPECT_EQ(licenceAlert(QString::fromLatin1(c.expiry), now), c.alert) << c.expiry;
    // With a QDate there is no text to decode, and a null date plays the part of the blank text.
    EXPECT_EQ(licenceAlert(QDate(), now), LicenceAlert::NoLicence);
    EXPECT_EQ(licenceAlert(QDate(2025, 3, 11), now), LicenceAlert::InDate);
    // At midnight of the expiry day itself.
    EXPECT_EQ(licenceAlert(QDate(2025, 3, 10), QDate(2025, 3, 10).startOfDay()),
              LicenceAlert::InDate);
    const std::pair<LicenceAlert, const char *> labels[] = {
        {LicenceAlert::InDate, "IN DATE"},
        {LicenceAlert::OutOfDate, "OUT OF DATE"},
        {LicenceAlert::NoLicence, "NO LICENCE"},
        {LicenceAlert::DecodeError, "DECODE ERROR"},
    };
    for (const auto &[alert, label] : labels)
        EXPECT_EQ(licenceAlertText(alert), QLatin1String(label));
}

TEST(LicenceAlert, ProposedExpiryIsAYearOn)
{
    // 29 February has no match in 2025 and falls back to the 28th. The reverse does not hold: 28
    // February 2023 gives the 28th in 2024, not the last day of the month.
    EXPECT_EQ(proposedLicenceExpiry(QDate(2024, 2, 29)), QDate(2025, 2, 28));
    EXPECT_EQ(proposedLicenceExpiry(QDate(2024, 3, 31)), QDate(2025, 3, 31));
    EXPECT_EQ(proposedLicenceExpiry(QDate(2023, 2, 28)), QDate(2024, 2, 28));
    EXPECT_EQ(proposedLicenceExpiry(QDate(2024, 12, 31)), QDate(2025, 12, 31));
}

TEST(InvalidEntriesMessage, CountsEntriesInOneMessage)
{
    // The count selects the singular or plural form of both noun and verb, and the given tag is
    // put at the end.
    EXPECT_EQ(tolvane::invalidEntriesMessage(1, QStringLiteral("[TL:L1445]")),
              QStringLiteral("1 entry has invalid data! please correct and try again [TL:L1445]"));
    EXPECT_EQ(
        tolvane::invalidEntriesMessage(3, QStringLiteral("[TL:L5305]")),
        QStringLiteral("3 entries have invalid data! please correct and try again [TL:L5305]"));
}
