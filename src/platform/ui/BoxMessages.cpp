#include "platform/ui/BoxMessages.h"

#include <QApplication>
#include <QMessageBox>
#include <algorithm>

namespace tolvane {

namespace {

QMessageBox::Icon iconOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Error:
        return QMessageBox::Critical;
    case MessageKind::Warning:
        return QMessageBox::Warning;
    case MessageKind::Question:
        return QMessageBox::Question;
    case MessageKind::Information:
        break;
    }
    return QMessageBox::Information;
}

// Runs one box over the active window. Modal to that window only, so that a window that
// opens later (a reminder) is not blocked by it. An empty caption is the application's title,
// which is the program file's name until the program sets its own.
int runBox(MessageKind kind, const QString &text, const QString &caption,
           QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    QWidget *parent = QApplication::activeWindow();
    QMessageBox box(iconOf(kind),
                    caption.isEmpty() ? QGuiApplication::applicationDisplayName() : caption, text,
                    buttons, parent);
    box.setDefaultButton(defaultButton);
    // A box must not open hidden behind a window that stays on top (a reminder), where the
    // program would look frozen: while one is shown, the box stays on top as well.
    const QWidgetList windows = QApplication::topLevelWidgets();
    if (std::any_of(windows.begin(), windows.end(), [](const QWidget *window) {
            return window->isVisible() && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        }))
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    if (parent)
        box.setWindowModality(Qt::WindowModal);
    return box.exec();
}

} // namespace

void BoxMessages::show(MessageKind kind, const QString &text, const QString &caption)
{
    runBox(kind, text, caption, QMessageBox::Ok, QMessageBox::Ok);
}

bool BoxMessages::confirm(const QString &text, Answer defaultButton, const QString &caption,
                          MessageKind icon)
{
    const QMessageBox::StandardButton preset =
        defaultButton == Answer::Yes ? QMessageBox::Yes : QMessageBox::No;
    return runBox(icon, text, caption, QMessageBox::Yes | QMessageBox::No, preset) ==
           QMessageBox::Yes;
}

bool BoxMessages::confirmOkCancel(const QString &text, const QString &caption)
{
    return runBox(MessageKind::Information, text, caption, QMessageBox::Ok | QMessageBox::Cancel,
                  QMessageBox::Ok) == QMessageBox::Ok;
}

} // namespace tolvane
