#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace tolvane::test {

// Finds an editor's control by its object name; a missing control fails the test.
template <typename Control> Control *control(const QWidget &page, const char *name)
{
    auto *found = page.findChild<Control *>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Clicks a button the way the user does; it must be showing and enabled.
inline void click(const QWidget &page, const char *name)
{
    auto *button = control<QPushButton>(page, name);
    ASSERT_TRUE(button && button->isVisible() && button->isEnabled()) << name;
    QTest::mouseClick(button, Qt::LeftButton);
}

// Replaces the text of an edit box by typing.
inline void type(const QWidget &page, const char *name, const QString &text)
{
    auto *edit = control<QLineEdit>(page, name);
    ASSERT_TRUE(edit);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

} // namespace tolvane::test
