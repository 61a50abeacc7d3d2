/*
 * Checks the recorder that stands in for message boxes while it is in scope. Errors, questions and
 * failures shown through the ordinary functions end up in its entries in the order they were
 * shown, and questions are answered from its script.
 */
#include "platform/core/Messages.h"

#include <gtest/gtest.h>

using namespace tolvane;

TEST(Messages, RecorderAnswersFromItsScriptThenNo)
{
    ScopedRecordingMessages recorder({Answer::Yes});
    showError(QStringLiteral("first"));
    // The scripted Yes wins over the default button, which is No here.
    EXPECT_TRUE(askYesNo(QStringLiteral("second"), Answer::No));
    // The script is used up by now, so the answer is No.
    EXPECT_FALSE(askYesNo(QStringLiteral("third")));
    EXPECT_EQ(recorder.texts(), QStringList({QStringLiteral("first"), QStringLiteral("second"),
                                             QStringLiteral("third")}));
    EXPECT_EQ(recorder.entries()[1].defaultButton, Answer::No);
}

TEST(Messages, AFailureIsShownWithItsMessageInTheBoxOfItsKind)
{
    ScopedRecordingMessages recorder;
    const DataError refused{DataError::Kind::Required, QStringLiteral("clubnames"),
                            QStringLiteral("Clubname"), QStringLiteral("Clubname is required")};
    // The added message replaces the text of the data error but leaves its kind, so it still shows
    // as an error.
    showFailure(Failure(refused).withMessage(QStringLiteral("Enter a name [OF:L0100]")));
    showFailure(Failure::information(QStringLiteral("No member found [CB:L0230]")));
    ASSERT_EQ(recorder.entries().size(), 2);
    EXPECT_EQ(recorder.entries()[0].kind, MessageKind::Error);
    EXPECT_EQ(recorder.entries()[0].text, QStringLiteral("Enter a name [OF:L0100]"));
    EXPECT_EQ(recorder.entries()[1].kind, MessageKind::Information);
    EXPECT_EQ(recorder.entries()[1].text, QStringLiteral("No member found [CB:L0230]"));
}
