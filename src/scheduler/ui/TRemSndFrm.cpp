/*
 * Runs a small dialog that edits a flag and a sound file's path for its caller. EditReminderSound
 * fills it from the caller's two variables, blocks in exec, and copies the values back only after
 * Ok. The check box and the line edit are the only store in between, so the getters read straight
 * from the widgets. The check box also decides whether the path and its button can be used.
 */
#include "scheduler/ui/TRemSndFrm.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tolvane::scheduler {

TRemSndFrm::TRemSndFrm(bool playSound, const QString &soundPath, QWidget *parent)
    : QDialog(parent), m_play(new QCheckBox(QStringLiteral("&Play this sound"))),
      m_file(new QLineEdit(soundPath)), m_browse(new QPushButton(QStringLiteral("&Browse...")))
{
    setObjectName(QStringLiteral("RemSndFrm"));
    setWindowTitle(QStringLiteral("Reminder Sound"));
    // Modal to the session editor only, so that reminder windows stay usable.
    setWindowModality(Qt::WindowModal);
    m_play->setObjectName(QStringLiteral("PlaySndCheck"));
    m_play->setChecked(playSound);
    m_file->setObjectName(QStringLiteral("SoundFileEdit"));
    m_browse->setObjectName(QStringLiteral("BrowseButton"));

    auto *group = new QGroupBox(QStringLiteral("When a reminder comes due"));
    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(m_file, 1);
    fileRow->addWidget(m_browse);
    auto *groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(m_play);
    groupLayout->addLayout(fileRow);

    auto *ok = new QPushButton(QStringLiteral("Ok"));
    ok->setObjectName(QStringLiteral("OkButton"));
    ok->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("Cancel"));
    cancel->setObjectName(QStringLiteral("CancelButton"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    // The widgets were created without a parent; installing the layouts that hold them makes them
    // children of the dialog, which then deletes them.
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);
    // The height comes from the filled layout, so this has to follow it.
    resize(420, sizeHint().height());

    connect(m_play, &QCheckBox::toggled, this, &TRemSndFrm::PlaySndCheckClick);
    connect(m_browse, &QPushButton::clicked, this, &TRemSndFrm::BrowseButtonClick);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The box was set before its signal was connected, so the first enabling is done by hand.
    PlaySndCheckClick();
}

bool TRemSndFrm::playSound() const
{
    return m_play->isChecked();
}

// The path is returned even when the box is unchecked, so switching the sound off does not lose
// it.
QString TRemSndFrm::soundPath() const
{
    return m_file->text();
}

void TRemSndFrm::PlaySndCheckClick()
{
    m_file->setEnabled(m_play->isChecked());
    m_browse->setEnabled(m_play->isChecked());
}

void TRemSndFrm::BrowseButtonClick()
{
    const QString chosen = QFileDialog::getOpenFileName(
        this, QString(), m_file->text(), QStringLiteral("Wav files (*.wav);;All files (*)"));
    // A cancelled file dialog answers an empty string, which must not wipe the path already there.
    if (!chosen.isEmpty())
        m_file->setText(chosen);
}

bool EditReminderSound(bool &playSound, QString &soundPath, QWidget *parent)
{
    TRemSndFrm dialog(playSound, soundPath, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    playSound = dialog.playSound();
    soundPath = dialog.soundPath();
    return true;
}

} // namespace tolvane::scheduler
