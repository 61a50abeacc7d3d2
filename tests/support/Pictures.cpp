/*
 * Looks for widget texts that a window lays out but does not paint. The window is grabbed once,
 * and the rectangle of a visible child with text is then searched in that picture for a second
 * colour.
 */
#include "support/Pictures.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QWidget>

namespace tolvane::test {

bool hasInk(const QImage &picture, const QRect &rect)
{
    // Clipping keeps pixel() within the picture; a rectangle wholly outside it counts as having no
    // ink.
    const QRect inside = rect.intersected(picture.rect());
    if (inside.isEmpty())
        return false;
    // The top left pixel stands for the background, and the first pixel that differs settles the
    // answer.
    const QRgb first = picture.pixel(inside.topLeft());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (picture.pixel(x, y) != first)
                return true;
        }
    }
    return false;
}

namespace {

QString shownText(const QWidget *widget)
{
    // A label with a pixmap paints that instead of its text, so it has no text to look for.
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->pixmap().isNull() ? label->text() : QString();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    // Password and no-echo fields do not paint their real text, so they are skipped.
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
        return edit->echoMode() == QLineEdit::Normal ? edit->text() : QString();
    return {};
}

} // namespace

QStringList undrawnTexts(QWidget &window)
{
    const QImage picture = window.grab().toImage();
    QStringList undrawn;
    const QList<QWidget *> children = window.findChildren<QWidget *>();
    for (const QWidget *child : children) {
        const QString text = shownText(child).trimmed();
        if (text.isEmpty() || !child->isVisibleTo(&window))
            continue;
        const QRect place(child->mapTo(&window, QPoint(0, 0)), child->size());
        if (!hasInk(picture, place))
            undrawn << text;
    }
    return undrawn;
}

} // namespace tolvane::test
