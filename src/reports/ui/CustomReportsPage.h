#pragma once

#include <QWidget>

namespace tolvane::reports {

// "Custom Reports": the page the home page leads to; its report designer is built on it
// separately. "&Close" goes back to the home page.
class CustomReportsPage : public QWidget
{
    Q_OBJECT

public:
    explicit CustomReportsPage(QWidget *parent = nullptr);

Q_SIGNALS:
    void closeRequested();
};

} // namespace tolvane::reports
