#include "platform/core/Messages.h"

#include <gtest/gtest.h>

using namespace tolvane;

TEST(Messages, RecorderAnswersFromItsScriptThenNo)
{
    ScopedRecordingMessages recorder({Answer::Yes});
    showError(QStringLiteral("first"));
    EXPECT_TRUE(askYesNo(QStringLiteral("second"), Answer::No));
    EXPECT_FALSE(askYesNo(QStringLiteral("third")));
    EXPECT_EQ(recorder.texts(), QStringList({QStringLiteral("first"), QStringLiteral("second"),
                                             QStringLiteral("third")}));
    EXPECT_EQ(recorder.entries()[1].defaultButton, Answer::No);
}
