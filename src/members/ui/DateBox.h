#pragma once

#include <QDateEdit>

namespace tolvane::members {

// A date box of the member forms: dd/MM/yyyy with a calendar to pick from. A click into the
// text selects the part under it (day, month or year), so that typing replaces that part as a
// person expects: a click into the day and "17" sets the day.
class DateBox : public QDateEdit
{
    Q_OBJECT

public:
    explicit DateBox(QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace tolvane::members
