#include "scheduler/ui/QtReminderSound.h"

#include "scheduler/ui/ReminderPlayerPlugin.h"

#include <QApplication>
#include <QDir>
#include <QPluginLoader>

namespace tolvane::scheduler {

namespace {

ReminderSound *installedSound = nullptr;

} // namespace

bool QtReminderSound::play(const QString &path)
{
    ReminderSound *loaded = player();
    return loaded && loaded->play(path);
}

void QtReminderSound::beep()
{
    QApplication::beep();
}

ReminderSound *QtReminderSound::player()
{
    // One try only: a plugin that is missing or refused stays so for the whole run, and trying
    // again at every reminder would only repeat the warning.
    if (m_loadTried)
        return m_player;
    m_loadTried = true;
    // The library stays loaded when the loader goes (only unload() would drop it), so the
    // player it makes may outlive the loader.
    QPluginLoader loader(QDir(m_pluginFolder).filePath(reminderPlayerPluginName()));
    auto *plugin = qobject_cast<ReminderPlayerPlugin *>(loader.instance());
    if (!plugin) {
        qWarning() << "Reminder sound: the player plugin was not loaded, reminders beep:"
                   << loader.errorString();
        return nullptr;
    }
    m_player = plugin->createPlayer(this);
    return m_player;
}

ReminderSound &reminderSound()
{
    if (installedSound)
        return *installedSound;
    static QtReminderSound *qtSound =
        new QtReminderSound(QCoreApplication::applicationDirPath(), qApp);
    return *qtSound;
}

void setReminderSound(ReminderSound *sound)
{
    installedSound = sound;
}

} // namespace tolvane::scheduler
