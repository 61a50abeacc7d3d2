/*
 * Creates the sound player for the host, owned by the parent it passes.
 */
#include "scheduler/sound/SoundEffectPlugin.h"

#include "scheduler/sound/SoundEffectPlayer.h"

namespace tolvane::scheduler {

ReminderSound *SoundEffectPlugin::createPlayer(QObject *parent)
{
    return new SoundEffectPlayer(parent);
}

} // namespace tolvane::scheduler
