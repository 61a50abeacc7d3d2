#include "DeskWindowFixture.h"
#include "storage/core/Fields.h"
#include "storage/core/TableDefinition.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>

using namespace tolvane;
using test::DeskWindow;

namespace {

int fieldLength(Field field)
{
    return tableDefinitions().at(field.table()).fields.at(field.index()).size;
}

// Types a text as a keyboard's input method hands it to the box: whole characters, however
// many UTF-16 units each takes.
void type(QLineEdit *box, const QString &text)
{
    box->setFocus();
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(box, &commit);
}

} // namespace

// Each box whose text is stored takes no more than its field holds, counted as the field
// counts it (an emoji is one character), and never half a character: typed at the limit, an
// emoji or an accented letter goes in whole or not at all.
TEST_F(DeskWindow, EveryTextBoxTakesAtMostItsFieldsLengthInWholeCharacters)
{
    open();
    const QString emoji = QString::fromUtf8("\xF0\x9F\xA5\x8B");
    const QString accented = QString::fromUtf8("e\xCC\x81");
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
    for (const auto &c : boxes) {
        auto *box = find<QLineEdit>(c.box);
        const int size = fieldLength(c.field);
        const struct
        {
            QString before;
            QString typed;
            QString shown;
        } typings[] = {
            {QString(size - 1, u'a'), emoji, QString(size - 1, u'a') + emoji},
            {QString(size, u'a'), emoji, QString(size, u'a')},
            {QString(size - 1, u'a'), accented, QString(size - 1, u'a')},
            {QString(), QString(size + 10, u'b'), QString(size, u'b')}, // a paste
            {QString(size - 1, u'a') + emoji, QStringLiteral("c"), QString(size - 1, u'a') + emoji},
        };
        for (const auto &t : typings) {
            box->clear();
            box->insert(t.before);
            type(box, t.typed);
            EXPECT_EQ(box->text(), t.shown) << c.box << " " << t.typed.size();
        }
    }
}

// The guest's name typed up to its box's limit with an emoji last is stored whole, as valid
// UTF-8 that any program reading the table can read.
TEST_F(DeskWindow, AGuestNameEndingInAnEmojiAtTheLimitIsStoredWhole)
{
    const QString emoji = QString::fromUtf8("\xF0\x9F\xA5\x8B");
    const QString name = QString(fieldLength(fields::cashbook::CbSurname) - 1, u'J') + emoji;
    open();
    window->btnCashBookClick();
    click("btnDoGuest");
    find<QLineEdit>("GuestAmount")->setText(QStringLiteral("3.50"));
    type(find<QLineEdit>("GuestName"), name + QStringLiteral("xyz"));
    messages.addAnswers({Answer::Yes});
    click("btnRegGuest");
    EXPECT_EQ(db.scalar("SELECT hex(CbSurname) FROM cashbook").toString(),
              QString::fromLatin1(name.toUtf8().toHex().toUpper()));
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
