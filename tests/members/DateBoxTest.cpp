#include "members/ui/DateBox.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using tolvane::members::DateBox;

// Dates are typed as a person types them: a click into a part of the date selects that part,
// and what is typed replaces it.
TEST(DateBox, AClickSelectsThePartUnderItAndTypingReplacesIt)
{
    struct Case
    {
        int clickedCharacter; // in "05/06/2024"
        const char *typed;
        QDate result;
    };
    const Case cases[] = {
        {1, "17", QDate(2024, 6, 17)},
        {4, "11", QDate(2024, 11, 5)},
        {8, "2031", QDate(2031, 6, 5)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        DateBox box;
        box.setDate(QDate(2024, 6, 5));
        box.resize(160, box.sizeHint().height());
        box.show();
        auto *edit = box.findChild<QLineEdit *>();
        ASSERT_NE(edit, nullptr);
        QPoint where(0, edit->height() / 2);
        while (where.x() < edit->width() && edit->cursorPositionAt(where) < c.clickedCharacter)
            where.rx() += 1;
        edit->setCursorPosition(0);
        QTest::mouseClick(edit, Qt::LeftButton, {}, where);
        QTest::keyClicks(&box, QLatin1String(c.typed));
        EXPECT_EQ(box.date(), c.result);
    }
}
