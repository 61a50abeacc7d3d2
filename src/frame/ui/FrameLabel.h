#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QWidget;

namespace tolvane {

// A bold font of a fixed pixel size, as the splash window and the About box letter the
// program's name and their other texts.
QFont boldFont(const QString &family, int pixelSize, bool italic);

// A label with its object name, text, font and text colour.
QLabel *addFrameLabel(QWidget *parent, const QString &name, const QString &text, const QFont &font,
                      const QColor &colour);

} // namespace tolvane
