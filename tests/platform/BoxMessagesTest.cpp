/*
 * Checks the real message boxes by opening them, noting how they look and pressing their default
 * button. A box blocks its caller until it closes, so the helper queues the look and the click
 * before it makes the call. The tests cover icon, title, buttons, the answer returned and staying
 * on top.
 */
#include "platform/ui/BoxMessages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace tolvane;

namespace {

// A copy of what the box showed, because the box itself is closed by the time the test compares.
// The initial values remain if no box was found.
struct SeenBox
{
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    bool staysOnTop = false;
};

// Looks at the box that the next call opens and presses its default button, as Enter does.
SeenBox pressDefaultOfNextBox(const std::function<void()> &call)
{
    SeenBox seen;
    // The timer must be set before call(), which does not return while the box is open. It fires
    // inside the box's own event loop, when the box is the active modal widget.
    QTimer::singleShot(0, qApp, [&seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen = {box->icon(),
                box->windowTitle(),
                box->text(),
                box->standardButtons(),
                box->standardButton(box->defaultButton()),
                box->windowFlags().testFlag(Qt::WindowStaysOnTopHint)};
        // Closing the box is what lets call() return; without the click the test would hang.
        box->defaultButton()->click();
    });
    call();
    return seen;
}

} // namespace

TEST(BoxMessages, MessagesShowTheirIconWithOneOkButton)
{
    BoxMessages boxes;
    const QString displayName = QGuiApplication::applicationDisplayName();
    // The boxes here are given no title, so the application's display name must appear. It is
    // global to the process and is therefore put back at the end.
    QGuiApplication::setApplicationDisplayName(QStringLiteral("tillmoor"));
    const struct
    {
        MessageKind kind;
        QMessageBox::Icon icon;
    } cases[] = {
        {MessageKind::Error, QMessageBox::Critical},
        {MessageKind::Information, QMessageBox::Information},
        {MessageKind::Warning, QMessageBox::Warning},
    };
    for (const auto &c : cases) {
        const SeenBox seen = pressDefaultOfNextBox(
            [&] { boxes.show(c.kind, QStringLiteral("Stock is low [CB:L1]")); });
        EXPECT_EQ(seen.icon, c.icon);
        EXPECT_EQ(seen.text, QStringLiteral("Stock is low [CB:L1]"));
        EXPECT_EQ(seen.title, QStringLiteral("tillmoor"));
        EXPECT_EQ(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
    QGuiApplication::setApplicationDisplayName(displayName);
}

TEST(BoxMessages, QuestionsHaveYesAndNoWithTheGivenDefault)
{
    BoxMessages boxes;
    for (const Answer preset : {Answer::Yes, Answer::No}) {
        // Starts as the opposite of the expected answer, so a confirm() that returned the wrong
        // value could not pass unnoticed.
        bool answer = preset == Answer::No;
        const SeenBox seen = pressDefaultOfNextBox([&] {
            answer = boxes.confirm(QStringLiteral("Close TL Cashbox?"), preset,
                                   QStringLiteral("Confirm"), MessageKind::Warning);
        });
        EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(seen.defaultButton, preset == Answer::Yes ? QMessageBox::Yes : QMessageBox::No);
        EXPECT_EQ(seen.title, QStringLiteral("Confirm"));
        EXPECT_EQ(seen.icon, QMessageBox::Warning);
        EXPECT_EQ(answer, preset == Answer::Yes);
    }
}

TEST(BoxMessages, ABoxOpensAboveAWindowThatStaysOnTop)
{
    BoxMessages boxes;
    QWidget main;
    main.show();
    // Created but not yet shown: a hidden window that stays on top must not affect the box, so the
    // first check expects false and only the second, after show(), true.
    QWidget reminder(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
    const auto shown = [&] {
        return pressDefaultOfNextBox([&] { boxes.show(MessageKind::Error, QStringLiteral("x")); });
    };
    EXPECT_FALSE(shown().staysOnTop);
    reminder.show();
    EXPECT_TRUE(shown().staysOnTop);
}
