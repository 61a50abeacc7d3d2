#pragma once

#include <QString>

namespace tolvane::scheduler {

// Plays a reminder's wave file without holding up the program, or sounds the short beep.
class ReminderSound
{
public:
    virtual ~ReminderSound() = default;
    // Starts playing the file; false when it cannot be played.
    virtual bool play(const QString &path) = 0;
    virtual void beep() = 0;
};

// A reminder's sound: the session's wave file (the installation's reminder.wav when it names
// none) when its sound is on, the beep when that file cannot be played; nothing when the
// session's sound is off.
void soundReminder(ReminderSound &sound, bool playSound, const QString &path);

} // namespace tolvane::scheduler
