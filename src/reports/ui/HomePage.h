#pragma once

#include <QWidget>

namespace tolvane::reports {

// "HOME PAGE": the way to the standard and the custom reports.
class HomePage : public QWidget
{
    Q_OBJECT

public:
    explicit HomePage(QWidget *parent = nullptr);

Q_SIGNALS:
    void standardReportsRequested();
    void customReportsRequested();
};

} // namespace tolvane::reports
