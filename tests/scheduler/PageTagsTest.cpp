/*
 * Checks how bracketed tags in a page text are replaced by the job's values, including unknown,
 * nested and unclosed ones. The tests pass fixed values to expandPageTags(); the last one also
 * passes a callback that can supply its own replacement.
 */
#include "scheduler/core/PageTags.h"

#include <gtest/gtest.h>

using namespace tolvane::scheduler;

namespace {

// Date and time are ready-made strings, so results do not depend on the clock or locale. The page
// index counts from 0, so 0 prints as "1". With no user name given, "[User Name]" falls back to
// the login name.
PageTagValues values(const QString &userName = {})
{
    PageTagValues result;
    result.pageIndex = 0;
    result.pageCount = 3;
    result.date = QStringLiteral("02/03/2009");
    result.time = QStringLiteral("9:15:00 AM");
    result.userName = userName;
    result.loginName = QStringLiteral("kiosk");
    return result;
}

} // namespace

TEST(PageTags, ExpandsEveryTagWithoutRegardToCase)
{
    const struct
    {
        const char *text;
        const char *expected;
    } cases[] = {
        {"[Page] of [Pages]", "1 of 3"},
        {"[page] of [PAGES]", "1 of 3"},
        {"Printed [Date] at [Time].", "Printed 02/03/2009 at 9:15:00 AM."},
        {"[User Name]", "kiosk"},
        {"by [user name]!", "by kiosk!"},
        {"a[Colour]b", "ab"},
        {"[]", ""},
        {"Tolvane Scheduler", "Tolvane Scheduler"},
        // A "[" inside a tag makes the whole bracketed text the name, an unknown one.
        {"x[a[Page]y", "xy"},
        // A "[" never closed is plain text.
        {"[Page] [Date", "1 [Date"},
        {"50% off ]", "50% off ]"},
        // A backslash outside a tag is text; inside one the name is no longer known.
        {"C:\\[Page]", "C:\\1"},
        {"[\\Page]", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(expandPageTags(QString::fromUtf8(c.text), values()), QString::fromUtf8(c.expected))
            << c.text;
}

TEST(PageTags, UserNameIsTheJobsOwnWhenSet)
{
    EXPECT_EQ(expandPageTags(QStringLiteral("[User Name]"), values(QStringLiteral("Front desk"))),
              QStringLiteral("Front desk"));
}

TEST(PageTags, TheOwnerSeesEachTagAndMayReplaceIt)
{
    QList<TSchedPageTag> seen;
    // The callback runs for known and unknown tags alike, in text order. Leaving the replacement
    // alone keeps the normal value, so "[Page]" still gives "1", while "Centre" arrives as ptOther
    // and gets its text here.
    const QString text = expandPageTags(
        QStringLiteral("[Page]/[Centre]"), values(),
        [&](TSchedPageTag tag, const QString &name, QString &replacement) {
            seen.append(tag);
            if (name == QStringLiteral("Centre"))
                replacement = QStringLiteral("Tolvane");
        });
    EXPECT_EQ(text, QStringLiteral("1/Tolvane"));
    EXPECT_EQ(seen, (QList<TSchedPageTag>{ptPage, ptOther}));
}
