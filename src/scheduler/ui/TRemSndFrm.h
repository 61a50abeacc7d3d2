#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace tolvane::scheduler {

// "Reminder Sound": whether a reminder plays a sound, and which wave file.
class TRemSndFrm : public QDialog
{
    Q_OBJECT

public:
    TRemSndFrm(bool playSound, const QString &soundPath, QWidget *parent = nullptr);

    bool playSound() const;
    QString soundPath() const;

private:
    void PlaySndCheckClick();
    void BrowseButtonClick();

    QCheckBox *m_play;
    QLineEdit *m_file;
    QPushButton *m_browse;
};

// Shows the dialog on the flag and path; on "Ok" writes them back and answers true.
bool EditReminderSound(bool &playSound, QString &soundPath, QWidget *parent);

} // namespace tolvane::scheduler
