/*
 * Chooses the wave file for a reminder and turns to the beep when playing fails.
 */
#include "scheduler/core/ReminderSound.h"

#include <QDir>

namespace tolvane::scheduler {

void soundReminder(ReminderSound &sound, bool playSound, const QString &path)
{
    if (!playSound)
        return;
    // A path of blanks counts as none.
    const QString file =
        path.trimmed().isEmpty() ? QDir::current().filePath(QStringLiteral("reminder.wav")) : path;
    if (!sound.play(file))
        sound.beep();
}

} // namespace tolvane::scheduler
