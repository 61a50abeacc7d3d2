#pragma once

#include "scheduler/core/ReminderSound.h"

#include <QObject>
#include <QString>

namespace tolvane::scheduler {

// Makes the player that sounds reminders through Qt Multimedia. It lives in a plugin beside the
// programs so that Qt Multimedia, and the audio libraries it brings in, are loaded when a
// reminder first sounds rather than at every start of the scheduler.
class ReminderPlayerPlugin
{
public:
    virtual ~ReminderPlayerPlugin() = default;
    // A player owned by parent, so that it goes with the application and not with the plugin.
    virtual ReminderSound *createPlayer(QObject *parent) = 0;
};

// The plugin's file name without the platform's prefix and suffix; it is looked for in the
// program's own folder.
inline QString reminderPlayerPluginName()
{
    return QStringLiteral("tolvane_remindersound");
}

} // namespace tolvane::scheduler

#define TolvaneReminderPlayerPlugin_iid "org.tolvane.scheduler.ReminderPlayerPlugin/1.0"
Q_DECLARE_INTERFACE(tolvane::scheduler::ReminderPlayerPlugin, TolvaneReminderPlayerPlugin_iid)
