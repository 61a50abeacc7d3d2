/*
 * Tests what a failure carries and how a result holds either a value or a failure. A failure is
 * made from a text with a message kind or from a data layer error, and it finds its tag in the
 * text itself. The table of cases sets each way of making one against the text, kind, tag and data
 * detail it must report. The second test follows failures as they pass into results of another
 * type.
 */
#include "storage/core/Result.h"

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

const DataError RefusedName{DataError::Kind::Required, QStringLiteral("clubnames"),
                            QStringLiteral("Clubname"), QStringLiteral("Clubname is required")};

} // namespace

TEST(Result, AFailureCarriesItsMessageKindTagAndDataDetail)
{
    struct Case
    {
        const char *what;
        Failure failure;
        QString text;
        MessageKind kind;
        QString tag;
        std::optional<DataError::Kind> detail;
    };
    // The tag comes without its brackets while the text stays whole, even its trailing space: "No
    // records found [KVD:L0010] " gives KVD:L0010. Brackets alone do not make a tag, as "[the]"
    // gives an empty one.
    const QList<Case> cases{
        {"message", Failure::message(QStringLiteral("Unable to save the booking [CB:L0220]")),
         QStringLiteral("Unable to save the booking [CB:L0220]"), MessageKind::Error,
         QStringLiteral("CB:L0220"), std::nullopt},
        {"information", Failure::information(QStringLiteral("No records found [KVD:L0010] ")),
         QStringLiteral("No records found [KVD:L0010] "), MessageKind::Information,
         QStringLiteral("KVD:L0010"), std::nullopt},
        {"no tag", Failure::warning(QStringLiteral("Check [the] date")),
         QStringLiteral("Check [the] date"), MessageKind::Warning, QString(), std::nullopt},
        {"data layer", Failure(RefusedName), QStringLiteral("Clubname is required"),
         MessageKind::Error, QString(), DataError::Kind::Required},
        {"data layer with a message",
         Failure(RefusedName)
             .withMessage(QStringLiteral("Please enter a name [OF:L0100]"), MessageKind::Warning),
         QStringLiteral("Please enter a name [OF:L0100]"), MessageKind::Warning,
         QStringLiteral("OF:L0100"), DataError::Kind::Required},
        {"message replaced",
         Failure::message(QStringLiteral("first [A:1]"))
             .withMessage(QStringLiteral("second [B:2]")),
         QStringLiteral("second [B:2]"), MessageKind::Error, QStringLiteral("B:2"), std::nullopt},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.failure.text(), c.text) << c.what;
        EXPECT_EQ(c.failure.kind(), c.kind) << c.what;
        EXPECT_EQ(c.failure.tag(), c.tag) << c.what;
        // This has to stop the test on a mismatch, because the detail pointer is followed below
        // and would be null.
        ASSERT_EQ(c.failure.detail() != nullptr, c.detail.has_value()) << c.what;
        if (c.detail) {
            EXPECT_TRUE(c.failure.is(*c.detail)) << c.what;
            EXPECT_EQ(c.failure.detail()->field, QStringLiteral("Clubname")) << c.what;
            // The data layer's own wording stays in the detail even where withMessage() has put
            // another text, kind and tag in front, so callers can still ask for the cause.
            EXPECT_EQ(c.failure.detail()->text, QStringLiteral("Clubname is required")) << c.what;
        }
    }
}

TEST(Result, HoldsAValueOrAFailure)
{
    const Result<int> value = 42;
    ASSERT_TRUE(value.ok());
    EXPECT_EQ(*value, 42);
    // result() leaves out the value and keeps only whether it worked.
    EXPECT_TRUE(value.result().ok());

    const Result<QString> failed = Failure::message(QStringLiteral("Unable [X:1]"));
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.failure().tag(), QStringLiteral("X:1"));
    // The failure passes from a Result<QString> to a Result<> with its text unchanged, so a caller
    // that returns no value can hand it on.
    const Result<> dropped = failed.result();
    ASSERT_FALSE(dropped.ok());
    EXPECT_EQ(dropped.failure().text(), QStringLiteral("Unable [X:1]"));

    const Result<> fromData = RefusedName;
    ASSERT_FALSE(fromData.ok());
    EXPECT_TRUE(fromData.failure().is(DataError::Kind::Required));
    EXPECT_FALSE(fromData.failure().is(DataError::Kind::NotFound));
    // A Result<> made with nothing in it means success.
    EXPECT_TRUE(Result<>().ok());
}
