/*
 * Checks the fee categories at two levels: the core functions that validate, store, delete and
 * reorder rows of the fees table, then TFeesEditor driven through its named controls. The core
 * calls take no database argument, so a test builds Fees first and keeps it alive while they run.
 * The tests of stored order read it back with their own SQL, so an editor that only looked right
 * would still fail. The rule behind them is that FeesOrder runs from 1 without gaps, whatever is
 * added, deleted or moved.
 */
#include "office/core/FeeCategories.h"

#include "EditorDriver.h"
#include "office/ui/TFeesEditor.h"
#include "platform/core/InvalidEntries.h"
#include "platform/core/Messages.h"
#include "support/TestDatabase.h"

#include <QListWidget>
#include <QTableView>
#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::office;

namespace {

// Fee categories A (1), B (2), C (3), D (4), with keys 1 to 4.
struct Fees
{
    test::TestDatabase db;

    Fees()
    {
        // Order numbers start equal to the keys, so after a change any difference between the two
        // comes from the code under test.
        db.exec("INSERT INTO fees (UniQ, FeesOrder, TypeofFee, FeeCode, FeeValue) VALUES "
                "(1, 1, 'A', 'A1', 5), (2, 2, 'B', 'B1', 5), (3, 3, 'C', 'C1', 5), "
                "(4, 4, 'D', 'D1', 5)");
    }

    // "name:order" for every category, in order.
    QStringList order() const
    {
        QStringList rows;
        // UniQ settles ties, so two rows with the same FeesOrder would still come out in a fixed
        // order.
        QSqlQuery query = db.exec("SELECT TypeofFee, FeesOrder FROM fees ORDER BY FeesOrder, UniQ");
        while (query.next())
            rows << query.value(0).toString() + u':' + query.value(1).toString();
        return rows;
    }
};

} // namespace

TEST(InvalidEntriesMessage, CountsOneEntryOrMany)
{
    // Both noun and verb change with the count: "1 entry has", "3 entries have". The tag goes at
    // the end as given.
    EXPECT_EQ(invalidEntriesMessage(1, QStringLiteral("[TL:L2868]")),
              QStringLiteral("1 entry has invalid data! please correct and try again [TL:L2868]"));
    EXPECT_EQ(
        invalidEntriesMessage(3, QStringLiteral("[TL:L2581]")),
        QStringLiteral("3 entries have invalid data! please correct and try again [TL:L2581]"));
}

TEST(FeeCategories, CountsEveryEntryThatCannotBeStored)
{
    const auto money = [](qint64 units) { return std::optional(Money::fromUnits(units)); };
    struct Case
    {
        // The first case fails on all three fields: a name of one space, an empty code and a
        // negative amount. Zero is a valid amount, so a missing one has to be nullopt and not 0.
        FeeEntry fee;
        int invalid;
    } cases[] = {
        {{QStringLiteral(" "), QString(), money(-10000)}, 3},
        {{QStringLiteral("Adult"), QStringLiteral("PX"), money(0)}, 0},    // reserved codes pass
        {{QStringLiteral("Adult"), QStringLiteral("G"), std::nullopt}, 1}, // no amount typed
    };
    for (const Case &c : cases)
        EXPECT_EQ(countInvalidFee(c.fee), c.invalid) << c.fee.type.toStdString();
}

TEST(FeeCategories, AddGoesLastAndDeleteClosesTheGap)
{
    Fees fees;
    // Key 0 asks for a new row. Four categories exist, so E gets number 5.
    const Result<qint32> added =
        storeFee(0, {QStringLiteral("E"), QStringLiteral("E1"), Money::fromUnits(0)});
    ASSERT_TRUE(added.ok());
    EXPECT_EQ(fees.order().last(), QStringLiteral("E:5"));

    // Without B, C goes from 3 to 2, D from 4 to 3 and E from 5 to 4.
    ASSERT_TRUE(deleteFee(2).ok());
    EXPECT_EQ(fees.order(), (QStringList{"A:1", "C:2", "D:3", "E:4"}));
}

TEST(FeeCategories, AFailedRenumberingUndoesTheDelete)
{
    Fees fees;
    // The trigger refuses changes of FeesOrder but not the delete itself. The call therefore fails
    // while closing the gap, and B can only still be there if both steps share one transaction.
    fees.db.exec("CREATE TRIGGER refuse BEFORE UPDATE OF FeesOrder ON fees "
                 "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const Result<> deleted = deleteFee(2);
    ASSERT_FALSE(deleted.ok());
    EXPECT_EQ(
        deleted.failure().text(),
        QStringLiteral("Unable to perform the renumbering of the Green Fee Records. [TL:L2477]"));
    EXPECT_EQ(fees.order(), (QStringList{"A:1", "B:2", "C:3", "D:4"}));
}

TEST(FeeCategories, AMoveNumbersByKeyEvenWhenTwoNamesAreEqual)
{
    Fees fees;
    // Keys 1 and 3 now share the name A, so a renumbering that looked rows up by name could not
    // tell them apart.
    fees.db.exec("UPDATE fees SET TypeofFee = 'A' WHERE UniQ = 3");
    // A key's place in the list becomes its number: key 3 gets 1, key 1 gets 2, key 2 gets 3 and
    // key 4 keeps 4.
    ASSERT_TRUE(reorderFees({3, 1, 2, 4}).ok());
    EXPECT_EQ(fees.db
                  .scalar("SELECT group_concat(UniQ || ':' || FeesOrder) FROM "
                          "(SELECT * FROM fees ORDER BY FeesOrder)")
                  .toString(),
              QStringLiteral("3:1,1:2,2:3,4:4"));
}

TEST(TFeesEditor, AddRefusesThreeInvalidEntriesThenStoresTheCategoryLast)
{
    Fees fees;
    ScopedRecordingMessages messages;
    TFeesEditor editor;
    ASSERT_TRUE(editor.refresh().ok());
    // A child widget counts as visible only while its window is shown, so the isVisible checks
    // below depend on this.
    editor.show();

    test::click(editor, "btnFeeEditorAdd");
    EXPECT_EQ(test::control<QLineEdit>(editor, "DBEditFeeValue")->text(), QStringLiteral("0.00"));
    // The prefilled 0.00 would pass, so a negative amount is typed to make the third error beside
    // the empty name and code.
    test::type(editor, "DBEditFeeValue", QStringLiteral("-1"));
    test::click(editor, "btnFeeEditorOKSave");
    EXPECT_EQ(messages.texts(),
              QStringList{"3 entries have invalid data! please correct and try again [TL:L2581]"});
    // A refused save keeps the panel open, so the entries can be corrected and saved again.
    EXPECT_TRUE(test::control<QWidget>(editor, "PanelFeeEditor")->isVisible());

    test::type(editor, "DBEditTypeofFee", QStringLiteral("Junior"));
    test::type(editor, "DBEditFeeValue", QStringLiteral("4.50"));
    test::type(editor, "DBEditFeeCode", QStringLiteral("JU"));
    test::click(editor, "btnFeeEditorOKSave");
    // Still the one message from the refused save: a successful save says nothing.
    EXPECT_EQ(messages.texts().size(), 1);
    EXPECT_FALSE(test::control<QWidget>(editor, "PanelFeeEditor")->isVisible());
    EXPECT_EQ(fees.order().last(), QStringLiteral("Junior:5"));
    EXPECT_EQ(fees.db.scalar("SELECT FeeValue FROM fees WHERE TypeofFee = 'Junior'").toDouble(),
              4.5);
}

TEST(TFeesEditor, DeleteRenumbersAndMoveStoresTheListOrder)
{
    Fees fees;
    ScopedRecordingMessages messages({Answer::Yes});
    TFeesEditor editor;
    ASSERT_TRUE(editor.refresh().ok());
    editor.show();
    auto *grid = test::control<QTableView>(editor, "DBGridFeeEditor");

    grid->selectRow(1); // B
    test::click(editor, "btnFeeEditorDelete");
    EXPECT_EQ(fees.order(), (QStringList{"A:1", "C:2", "D:3"}));

    test::click(editor, "btnFeeEditorMove");
    auto *list = test::control<QListWidget>(editor, "ListBoxFeeMove");
    ASSERT_EQ(list->count(), 3);
    // No row of the list is current yet, so the click only reports that.
    test::click(editor, "btnFeeEditorMoveUp");
    EXPECT_EQ(messages.texts().last(),
              QStringLiteral("No Green Fee Record has been selected. [TL:L2677]"));
    list->setCurrentRow(1); // C
    test::click(editor, "btnFeeEditorMoveUp");
    // The selection has to travel with C. If it stayed on row 1, this click would lift A back
    // above C and the stored order would be A, C, D.
    test::click(editor, "btnFeeEditorMoveUp"); // the first stays first
    test::click(editor, "btnFeeEditorMoveOK");
    EXPECT_EQ(fees.order(), (QStringList{"C:1", "A:2", "D:3"}));
    EXPECT_TRUE(grid->isEnabled());
}

TEST(TFeesEditor, TheListAndTheAmountBoxShowMoneyWithTwoDecimalsAlignedRight)
{
    Fees fees;
    ScopedRecordingMessages messages;
    TFeesEditor editor;
    ASSERT_TRUE(editor.refresh().ok());
    editor.show();
    auto *grid = test::control<QTableView>(editor, "DBGridFeeEditor");
    // The column is found by its header, so the test does not depend on the column order. If none
    // matches, -1 stops the test at the assertion below.
    int column = -1;
    for (int i = 0; i < grid->model()->columnCount(); ++i) {
        if (grid->model()->headerData(i, Qt::Horizontal).toString() == u"FeeValue")
            column = i;
    }
    ASSERT_GE(column, 0);
    const QModelIndex value = grid->model()->index(0, column);
    EXPECT_EQ(value.data().toString(), QStringLiteral("5.00"));
    // The role holds combined flags, so the right-align bit is tested instead of the whole value.
    EXPECT_TRUE(value.data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight);
    // No row is selected first. Each fixture fee is 5, so the expected text is the same whichever
    // one opens.
    test::click(editor, "btnFeeEditorEdit");
    auto *amount = test::control<QLineEdit>(editor, "DBEditFeeValue");
    EXPECT_EQ(amount->text(), QStringLiteral("5.00"));
    EXPECT_TRUE(amount->alignment() & Qt::AlignRight);
}
