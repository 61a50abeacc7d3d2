#include "storage/core/FieldText.h"

#include "storage/core/Table.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

const QString Emoji = QString::fromUtf8("\xF0\x9F\xA5\x8B"); // outside the BMP: two units
const QString Accented = QString::fromUtf8("e\xCC\x81");     // e and a combining acute
const QString Flag = QString::fromUtf8("\xF0\x9F\x87\xAC\xF0\x9F\x87\xA7"); // two regional letters

} // namespace

// A text is counted in characters and shortened only where a reader sees one end.
TEST(FieldText, TextsAreCountedInCharactersAndCutOnlyBetweenWholeCharacters)
{
    EXPECT_EQ(fieldLength(QStringLiteral("abc")), 3);
    EXPECT_EQ(fieldLength(Emoji), 1);
    EXPECT_EQ(fieldLength(Accented), 2);

    const struct
    {
        QString text;
        qsizetype size;
        QString fitted;
    } cases[] = {
        {QStringLiteral("abcdef"), 4, QStringLiteral("abcd")},
        {QStringLiteral("abc") + Emoji, 4, QStringLiteral("abc") + Emoji}, // fits: one character
        {QStringLiteral("abcd") + Emoji, 4, QStringLiteral("abcd")},
        {QStringLiteral("abc") + Emoji + QStringLiteral("d"), 4, QStringLiteral("abc") + Emoji},
        {QStringLiteral("abc") + Accented, 4, QStringLiteral("abc")}, // never "e" without accent
        {QStringLiteral("ab") + Accented, 4, QStringLiteral("ab") + Accented},
        {QStringLiteral("ab") + Flag, 3, QStringLiteral("ab")},
        {QString(), 4, QString()},
        {QStringLiteral("ab"), 0, QString()},
    };
    for (const auto &c : cases) {
        const QString fitted = fitToField(c.text, c.size);
        EXPECT_EQ(fitted, c.fitted) << c.text.toStdString() << " in " << c.size;
        EXPECT_EQ(QString::fromUtf8(fitted.toUtf8()), fitted) << "valid UTF-8";
    }
    EXPECT_EQ(elideToField(QStringLiteral("Kick pads"), 5), QStringLiteral("Kick\u2026"));
    EXPECT_EQ(elideToField(QStringLiteral("abc") + Emoji + QStringLiteral("de"), 5),
              QStringLiteral("abc") + Emoji + QStringLiteral("\u2026"));
    EXPECT_EQ(elideToField(QStringLiteral("Kick"), 5), QStringLiteral("Kick"));
    EXPECT_EQ(fieldSize(fields::cashbook::CbSurname), 25);
}

// What is written to an Alpha field is shortened the same way, so that the database holds valid
// UTF-8 that every program can read.
TEST(FieldText, AWrittenTextTooLongForItsFieldIsStoredAsWholeCharacters)
{
    test::TestDatabase db;
    const Table cashbook(tables::cashbook);
    const struct
    {
        QString surname;
        QString stored;
    } cases[] = {
        {QString(24, u'a') + Emoji + QStringLiteral("b"), QString(24, u'a') + Emoji},
        {QString(25, u'a') + Emoji, QString(25, u'a')},
        {QString(24, u'a') + Accented, QString(24, u'a')},
    };
    for (const auto &c : cases) {
        db.exec("DELETE FROM cashbook");
        Row row = cashbook.newRow();
        row.set(fields::cashbook::CbSurname, c.surname);
        ASSERT_TRUE(cashbook.post(row));
        EXPECT_EQ(db.scalar("SELECT hex(CbSurname) FROM cashbook").toString(),
                  QString::fromLatin1(c.stored.toUtf8().toHex().toUpper()));
    }
}
