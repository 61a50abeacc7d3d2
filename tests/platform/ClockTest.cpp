/*
 * Pins down the program's clock: the one text form it parses, a moment held for a scope, and a
 * moment taken from the TOLVANE_NOW variable. The held moment is shared by the whole process, so a
 * test that fixes it has to release it again before real time is expected.
 */
#include "platform/core/Clock.h"

#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>

using namespace tolvane;

namespace {
const QDateTime someMoment(QDate(2026, 3, 14), QTime(9, 26, 53));
} // namespace

TEST(Clock, MomentsAreReadOnlyInTheirOneForm)
{
    EXPECT_EQ(clock::parseMoment(QStringLiteral("2026-03-14T09:26:53")), someMoment);
    for (const char *text :
         {"2026-03-14", "2026-03-14 09:26:53", "2026-03-14T09:26:53Z", "2026-03-14T09:26:53.000",
          "2026-02-30T09:00:00", "2026-03-14T24:00:00", "14/03/2026 09:26:53", ""})
        EXPECT_FALSE(clock::parseMoment(QString::fromLatin1(text))) << text;
}

TEST(Clock, AFixedMomentStandsStillUntilReleased)
{
    {
        clock::ScopedFixed fixed(someMoment);
        EXPECT_EQ(clock::now(), someMoment);
        EXPECT_EQ(clock::today(), QDate(2026, 3, 14));
    }
    // The two clocks are read at different instants, so a few seconds between them are allowed.
    EXPECT_LE(qAbs(clock::now().secsTo(QDateTime::currentDateTime())), 5);
}

TEST(Clock, TheEnvironmentFixesTheMomentOfAWholeRun)
{
    {
        ScopedEnvironment now("TOLVANE_NOW", QByteArray("2026-03-14T09:26:53"));
        EXPECT_FALSE(clock::installFromEnvironment());
        EXPECT_EQ(clock::now(), someMoment);
        // Installing leaves no scope object behind, so the moment is released by hand; the
        // EXPECT_NE further down needs it gone.
        clock::setFixed({});
    }
    {
        ScopedEnvironment now("TOLVANE_NOW", QByteArray("tomorrow"));
        // The result carries a problem text, so an empty optional means success.
        const std::optional<QString> problem = clock::installFromEnvironment();
        ASSERT_TRUE(problem);
        EXPECT_TRUE(problem->contains(QStringLiteral("tomorrow")));
        EXPECT_NE(clock::now(), someMoment);
    }
    ScopedEnvironment unset("TOLVANE_NOW", std::nullopt);
    EXPECT_FALSE(clock::installFromEnvironment());
}
