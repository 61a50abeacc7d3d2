/*
 * Makes bold fonts and coloured labels; a label belongs to its parent but is neither placed nor
 * sized here.
 */
#include "frame/ui/FrameLabel.h"

#include <QLabel>

namespace tolvane {

QFont boldFont(const QString &family, int pixelSize, bool italic)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(true);
    font.setItalic(italic);
    return font;
}

QLabel *addFrameLabel(QWidget *parent, const QString &name, const QString &text, const QFont &font,
                      const QColor &colour)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    // palette() gives a copy, so the colour counts only once it is set back.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

} // namespace tolvane
