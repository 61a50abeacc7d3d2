#pragma once

#include "scheduler/core/ReminderSound.h"

#include <QObject>

namespace tolvane::scheduler {

// Plays wave files through Qt Multimedia while the program goes on; a file that turns out
// to be unplayable once loading has begun, or a machine without audio output, still gives
// the beep.
class SoundEffectPlayer : public QObject, public ReminderSound
{
public:
    explicit SoundEffectPlayer(QObject *parent) : QObject(parent) {}

    bool play(const QString &path) override;
    void beep() override;
};

} // namespace tolvane::scheduler
