#pragma once

#include <QString>
#include <QTime>

namespace tolvane::cashbox {

// The session chosen on the home page for the whole stay at the desk: its row of sched.DB.
struct ChosenSession
{
    qint32 id = 0;   // Id of its sched.DB row
    QString caption; // the name of the group whose session it is
    QTime start;

    // The session list's entry: "( " + the start time + " ) " + the caption.
    QString entry() const;
};

} // namespace tolvane::cashbox
