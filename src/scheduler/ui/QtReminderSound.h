#pragma once

#include "scheduler/core/ReminderSound.h"

#include <QObject>

namespace tolvane::scheduler {

// Plays wave files through Qt Multimedia while the program goes on; a file that turns out
// to be unplayable once loading has begun still gives the beep.
class QtReminderSound : public QObject, public ReminderSound
{
public:
    explicit QtReminderSound(QObject *parent = nullptr) : QObject(parent) {}

    bool play(const QString &path) override;
    void beep() override;
};

// The sound every reminder window plays through; tests install a fake.
ReminderSound &reminderSound();
// Installs a sound (not owned); nullptr gives the Qt Multimedia one back.
void setReminderSound(ReminderSound *sound);

} // namespace tolvane::scheduler
