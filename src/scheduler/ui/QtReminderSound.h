#pragma once

#include "scheduler/core/ReminderSound.h"

#include <QObject>
#include <QString>

namespace tolvane::scheduler {

// Plays reminders through the player plugin found in a folder. The plugin is loaded the first
// time a sound is to play, so that the program starts without Qt Multimedia; when it cannot be
// loaded every reminder sounds the beep, as an unplayable file does.
class QtReminderSound : public QObject, public ReminderSound
{
public:
    explicit QtReminderSound(const QString &pluginFolder, QObject *parent = nullptr)
        : QObject(parent), m_pluginFolder(pluginFolder)
    {
    }

    bool play(const QString &path) override;
    void beep() override;

private:
    ReminderSound *player();

    QString m_pluginFolder;
    bool m_loadTried = false;
    ReminderSound *m_player = nullptr;
};

// The sound every reminder window plays through: the plugin beside the program; tests install
// a fake.
ReminderSound &reminderSound();
// Installs a sound (not owned); nullptr gives the program's own back.
void setReminderSound(ReminderSound *sound);

} // namespace tolvane::scheduler
