/*
 * Checks filling a combo box with a prompt and keyed entries, and choosing and reading an entry by
 * its key.
 */
#include "platform/ui/Picker.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace tolvane;

TEST(Picker, PromptThenEntriesWithTheirKeysOrTheEmptyText)
{
    QComboBox picker;
    // Counts the change signals, to show that neither filling the box nor selecting by key sets
    // off its handlers.
    QSignalSpy changes(&picker, &QComboBox::currentIndexChanged);
    fillPicker(picker, QStringLiteral("SELECT GROUP"), QStringLiteral("GROUPS N/A"),
               {{QStringLiteral("Karate"), 7}, {QStringLiteral("Yoga"), 9}});
    // The prompt takes a place of its own before the two entries, and its key is 0.
    EXPECT_EQ(picker.count(), 3);
    EXPECT_EQ(picker.currentText(), QStringLiteral("SELECT GROUP"));
    EXPECT_EQ(pickerKey(picker), 0);
    EXPECT_TRUE(selectPickerKey(picker, 9));
    EXPECT_EQ(picker.currentText(), QStringLiteral("Yoga"));
    EXPECT_EQ(pickerKey(picker), 9);
    EXPECT_FALSE(selectPickerKey(picker, 8));
    EXPECT_EQ(changes.count(), 0);

    fillPicker(picker, QStringLiteral("SELECT GROUP"), QStringLiteral("GROUPS N/A"), {});
    EXPECT_EQ(picker.count(), 1);
    EXPECT_EQ(picker.currentText(), QStringLiteral("GROUPS N/A"));
}
