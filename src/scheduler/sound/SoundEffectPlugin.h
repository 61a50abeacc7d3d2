#pragma once

#include "scheduler/ui/ReminderPlayerPlugin.h"

#include <QObject>

namespace tolvane::scheduler {

// The plugin's entry: the only part of the suite that links Qt Multimedia.
class SoundEffectPlugin : public QObject, public ReminderPlayerPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TolvaneReminderPlayerPlugin_iid)
    Q_INTERFACES(tolvane::scheduler::ReminderPlayerPlugin)

public:
    ReminderSound *createPlayer(QObject *parent) override;
};

} // namespace tolvane::scheduler
