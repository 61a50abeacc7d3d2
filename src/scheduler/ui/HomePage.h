#pragma once

#include <QWidget>

namespace tolvane::scheduler {

// The Home page: the way to the class bookings and to the scheduler.
class HomePage : public QWidget
{
    Q_OBJECT

public:
    explicit HomePage(QWidget *parent = nullptr);

Q_SIGNALS:
    void bookingsRequested();
    void schedulerRequested();
};

} // namespace tolvane::scheduler
