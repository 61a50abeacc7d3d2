#pragma once

#include <QWidget>

namespace tolvane::office {

// The home page tsControl: the title picture and the six page buttons, each beside its caption.
// It only says which page the user asked for.
class HomePage : public QWidget
{
    Q_OBJECT

public:
    explicit HomePage(QWidget *parent = nullptr);

Q_SIGNALS:
    void membersRequested();
    void registrationsRequested();
    void stockRequested();
    void diaryRequested();
    void utilitiesRequested();
    void accountsRequested();
};

} // namespace tolvane::office
