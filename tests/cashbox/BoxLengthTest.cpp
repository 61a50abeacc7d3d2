#include "DeskWindowFixture.h"
#include "storage/core/Fields.h"
#include "storage/core/TableDefinition.h"

#include <QLabel>
#include <QLineEdit>

using namespace tolvane;
using test::DeskWindow;

namespace {

int fieldLength(Field field)
{
    return tableDefinitions().at(field.table()).fields.at(field.index()).size;
}

} // namespace

// Each box whose text is stored takes no more than its field holds, so nothing typed is cut
// without a word when it is written.
TEST_F(DeskWindow, EveryTextBoxTakesAtMostItsFieldsLength)
{
    open();
    const struct
    {
        const char *box;
        Field field;
    } boxes[] = {
        {"edtOrderName", fields::stockorders::CustomerName},
        {"edtOrderContact", fields::stockorders::CustomerPhone},
        {"edtOrderDescription", fields::stockorders::StockDescription},
        {"GuestName", fields::cashbook::CbSurname},
    };
    for (const auto &c : boxes)
        EXPECT_EQ(find<QLineEdit>(c.box)->maxLength(), fieldLength(c.field)) << c.box;
}

// A long unbroken name or description shown on the order's summary stays inside its place:
// the window keeps its size.
TEST_F(DeskWindow, ALongWordInTheOrderSummaryDoesNotGrowTheWindow)
{
    open();
    const int width = window->minimumSizeHint().width();
    for (const char *label : {"lblOrderCustomer", "lblOrderContact", "lblOrderProduct"})
        find<QLabel>(label)->setText(QString(200, u'W'));
    EXPECT_EQ(window->minimumSizeHint().width(), width);
}
