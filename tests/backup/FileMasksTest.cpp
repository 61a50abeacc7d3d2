/*
 * Runs matchesMask over a table of names and masks, showing that letter case is ignored and that a
 * mask must cover the whole name; a failed row prints its pair and the remaining rows still run.
 */
#include "backup/core/FileMasks.h"

#include <gtest/gtest.h>

namespace {

using tolvane::backup::matchesMask;

TEST(FileMasks, MatchAsTheMasksOfThePCDo)
{
    struct Case
    {
        const char *name;
        const char *mask;
        bool matches;
    };
    // `*.*` takes names without a dot too, and `x.*` takes a plain `x`.
    const Case cases[] = {
        {"x.db", "*.DB", true},      {"X.DB", "*.db", true},    {"x.db-wal", "*.db", false},
        {"README", "*.*", true},     {"a.b.c", "*.*", true},    {".hidden", "*.*", true},
        {"x", "x.*", true},          {"x.px", "x.*", true},     {"xy", "x.*", false},
        {"a.db", "?.db", true},      {"ab.db", "?.db", false},  {"tolvane.db", "tolvane.db", true},
        {"notes.txt", "*.db", false}, {"anything", "*", true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(matchesMask(QString::fromUtf8(c.name), QString::fromUtf8(c.mask)), c.matches)
            << c.name << " " << c.mask;
}

} // namespace
