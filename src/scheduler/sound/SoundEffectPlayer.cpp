/*
 * Plays each sound through an effect object of its own that deletes itself when finished or
 * failed, so sounds may overlap.
 */
#include "scheduler/sound/SoundEffectPlayer.h"

#include <QApplication>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace tolvane::scheduler {

bool SoundEffectPlayer::play(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return false;
    auto *effect = new QSoundEffect(this);
    // Connected before setSource(), so that no early status change is missed; deleteLater()
    // because the effect is still sending its signal.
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

void SoundEffectPlayer::beep()
{
    QApplication::beep();
}

} // namespace tolvane::scheduler
