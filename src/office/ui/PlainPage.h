#pragma once

#include <QWidget>

namespace tolvane::office {

// A page whose content comes later: its title and a CLOSE button.
class PlainPage : public QWidget
{
    Q_OBJECT

public:
    PlainPage(const QString &name, const QString &title, const QString &closeName,
              QWidget *parent = nullptr);

Q_SIGNALS:
    void closeRequested();
};

} // namespace tolvane::office
