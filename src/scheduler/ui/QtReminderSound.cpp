#include "scheduler/ui/QtReminderSound.h"

#include <QApplication>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace tolvane::scheduler {

namespace {

ReminderSound *installedSound = nullptr;

} // namespace

bool QtReminderSound::play(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return false;
    auto *effect = new QSoundEffect(this);
    connect(effect, &QSoundEffect::statusChanged, this, [this, effect] {
        if (effect->status() == QSoundEffect::Error) {
            beep();
            effect->deleteLater();
        }
    });
    connect(effect, &QSoundEffect::playingChanged, this, [effect] {
        if (!effect->isPlaying() && effect->status() == QSoundEffect::Ready)
            effect->deleteLater();
    });
    effect->setSource(QUrl::fromLocalFile(path));
    effect->play();
    return true;
}

void QtReminderSound::beep()
{
    QApplication::beep();
}

ReminderSound &reminderSound()
{
    if (installedSound)
        return *installedSound;
    static QtReminderSound *qtSound = new QtReminderSound(qApp);
    return *qtSound;
}

void setReminderSound(ReminderSound *sound)
{
    installedSound = sound;
}

} // namespace tolvane::scheduler
