/*
 * Types keys into a combo box and compares its text and its selected part. Completion puts the
 * rest of the first matching item behind the typed letters and selects it, so the next letter
 * replaces it. A text that fits no item, or already equals one, is left alone, and so is the text
 * after Backspace or Delete. The callbacks run along the way: OnKeyDown may change the key,
 * OnComplete the completed text, and OnChange reports the result.
 */
#include "frame/ui/CompletingComboBox.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace tolvane;

namespace {

// Types a sequence of keys: '<' stands for Backspace and '~' for Delete.
void type(TCompletingComboBox &box, const char *keys)
{
    for (const char *key = keys; *key; ++key) {
        if (*key == '<')
            QTest::keyClick(&box, Qt::Key_Backspace);
        else if (*key == '~')
            QTest::keyClick(&box, Qt::Key_Delete);
        else
            QTest::keyClick(&box, *key);
    }
}

// The whole text and the selected end of it, compared together; the selected part is the
// suggestion.
struct Shown
{
    QString text;
    QString selected;
    bool operator==(const Shown &) const = default;
};

std::ostream &operator<<(std::ostream &out, const Shown &shown)
{
    return out << '"' << qPrintable(shown.text) << "\" selecting \"" << qPrintable(shown.selected)
               << '"';
}

Shown shown(const TCompletingComboBox &box)
{
    return {box.currentText(), box.lineEdit()->selectedText()};
}

// A town box as the member office fills it.
class CompletingComboBox : public ::testing::Test
{
protected:
    // Completion is off by default, as the plain box further down shows, so it is turned on here.
    CompletingComboBox()
    {
        box.addItems({QStringLiteral("Bath"), QStringLiteral("Bathgate")});
        box.setAutoComplete(true);
    }

    TCompletingComboBox box;
};

} // namespace

TEST_F(CompletingComboBox, KeySequences)
{
    // The typed letters keep their case and only the rest comes from the item: "BA" becomes
    // "BAth". "bath" stays as it is, although Bathgate begins with it, because it equals a whole
    // item.
    const struct
    {
        const char *keys;
        Shown expected;
    } cases[] = {
        {"b", {"bath", "ath"}},
        {"ba", {"bath", "th"}},
        {"bag", {"bag", ""}},
        {"bathg", {"bathgate", "ate"}},
        {"BA", {"BAth", "th"}},
        {"bath", {"bath", ""}},
        {"x", {"x", ""}},
        // Backspace takes the suggestion away and the text stays as the user left it.
        {"ba<", {"ba", ""}},
        {"ba<<", {"b", ""}},
        // The next other key completes again.
        {"ba<t", {"bath", "h"}},
        {"bathg~", {"bathg", ""}},
        {"bathg~a", {"bathgate", "te"}},
    };
    for (const auto &c : cases) {
        // All cases share one box, so the text of the case before is cleared.
        box.clearEditText();
        type(box, c.keys);
        EXPECT_EQ(shown(box), c.expected) << c.keys;
    }
}

TEST_F(CompletingComboBox, CaseSensitiveItemsMatchOnlyTheSameCase)
{
    box.setCaseSensitive(true);
    type(box, "ba");
    EXPECT_EQ(shown(box), (Shown{"ba", ""}));
    box.clearEditText();
    type(box, "Ba");
    EXPECT_EQ(shown(box), (Shown{"Bath", "th"}));
}

TEST_F(CompletingComboBox, BoxesThatNeverCompleteStillReportEveryChange)
{
    int changes = 0;
    TCompletingComboBox plain;
    plain.addItems({QStringLiteral("Bath"), QStringLiteral("Bathgate")});
    EXPECT_FALSE(plain.autoComplete());
    EXPECT_FALSE(plain.caseSensitive());
    EXPECT_EQ(plain.currentText(), QString()) << "filling the list leaves the text alone";
    plain.OnChange = [&changes](TCompletingComboBox *) { ++changes; };
    type(plain, "ba");
    EXPECT_EQ(shown(plain), (Shown{"ba", ""}));
    // One report for each of the two keys, although nothing is completed.
    EXPECT_EQ(changes, 2);

    // A drop-down list has no text to complete: a key picks a whole item.
    changes = 0;
    box.setEditable(false);
    box.OnChange = [&changes](TCompletingComboBox *) { ++changes; };
    type(box, "b");
    EXPECT_EQ(box.currentText(), QStringLiteral("Bath"));
    EXPECT_EQ(changes, 1);

    // Made editable again, the new edit part has no completer of Qt's own either.
    box.setEditable(true);
    box.clearEditText();
    type(box, "ba");
    EXPECT_EQ(box.lineEdit()->completer(), nullptr);
    EXPECT_EQ(shown(box), (Shown{"bath", "th"}));
}

TEST_F(CompletingComboBox, OnCompleteSeesTheItemAndMayChangeTheText)
{
    // Calls expected: "b" and "a" give 0 twice; then "b", "a" and "t" give 0, "h" none, and "g"
    // gives 1 for Bathgate.
    QList<int> indexes;
    box.OnComplete = [&indexes](TCompletingComboBox *, int index, QString &newText) {
        indexes << index;
        // newText is a reference: the upper-case text goes into the box, and the selection still
        // starts after the typed letters.
        newText = newText.toUpper();
    };
    type(box, "ba");
    EXPECT_EQ(shown(box), (Shown{"BATH", "TH"}));
    box.clearEditText();
    type(box, "bathg");
    EXPECT_EQ(shown(box), (Shown{"BATHGATE", "ATE"}));
    // Typing "h" over "BATH" gives a whole item: nothing to complete, no call.
    EXPECT_EQ(indexes, QList<int>({0, 0, 0, 0, 0, 1}));
}

TEST_F(CompletingComboBox, ATextEqualToAnItemButForCaseIsLeftAlone)
{
    int completions = 0;
    box.OnComplete = [&completions](TCompletingComboBox *, int, QString &) { ++completions; };
    box.lineEdit()->setText(QStringLiteral("BAT"));
    type(box, "H");
    EXPECT_EQ(shown(box), (Shown{"BATH", ""}));
    EXPECT_EQ(completions, 0);
}

TEST_F(CompletingComboBox, AKeyHandlerThatClearsBackspaceLetsCompletionHappen)
{
    QList<int> keys;
    box.OnKeyDown = [&keys](TCompletingComboBox *, int &key, Qt::KeyboardModifiers) {
        keys << key;
        // Clearing the key hides Backspace from the box. Left as it was, "bathg" would remain with
        // nothing selected.
        if (key == Qt::Key_Backspace)
            key = 0;
    };
    type(box, "bathg<");
    EXPECT_EQ(shown(box), (Shown{"bathgate", "ate"}));
    EXPECT_EQ(keys.last(), int(Qt::Key_Backspace));
    EXPECT_EQ(keys.size(), 6);
}

TEST_F(CompletingComboBox, OnChangeFiresOncePerChange)
{
    QStringList seen;
    box.OnChange = [&seen](TCompletingComboBox *sender) { seen << sender->currentText(); };
    type(box, "bag<");
    // "b" and "a" both give "bath", and both are reported, since the typed letter replaced the
    // selection.
    EXPECT_EQ(seen, QStringList({"bath", "bath", "bag", "ba"}));

    // Keys that change nothing report nothing; choosing another item from the list does.
    seen.clear();
    QTest::keyClick(&box, Qt::Key_Left);
    QTest::keyClick(&box, Qt::Key_Shift);
    EXPECT_TRUE(seen.isEmpty());
    box.setCurrentIndex(0);
    QTest::keyClick(&box, Qt::Key_Down);
    // Bathgate alone is reported: setCurrentIndex, called by the program, reports nothing.
    EXPECT_EQ(seen, QStringList{"Bathgate"});
    EXPECT_EQ(shown(box).selected, QString());
}
