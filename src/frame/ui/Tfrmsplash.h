#pragma once

#include <QColor>
#include <QWidget>

class QProgressBar;

namespace tolvane {

// The window a database program shows while it checks its tables and creates its windows:
// the suite's artwork, the program's name in its colour, "LOADING:", a bar from 0 to 100 and
// "PLEASE WAIT".
class Tfrmsplash : public QWidget
{
    Q_OBJECT

public:
    Tfrmsplash(const QString &programName, const QColor &colour);

    int barPosition() const;
    // Moves the bar and paints it at once: the program creates its windows without running
    // the event loop in between.
    void setBarPosition(int position);

private:
    QProgressBar *m_bar = nullptr;
};

} // namespace tolvane
