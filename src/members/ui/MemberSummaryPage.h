#pragma once

#include "members/core/EditorSettings.h"
#include "storage/core/Field.h"

#include <QWidget>

class QLabel;

namespace tolvane {
class CurrentRow;
}

namespace tolvane::members {

// "Personal Summary": the browsed member's address, contacts, dates, number, picture, training
// and age status, card tag and licence alert, with the training and card buttons.
class MemberSummaryPage : public QWidget
{
    Q_OBJECT

public:
    MemberSummaryPage(CurrentRow &member, const MemberEditorSettings &settings,
                      QWidget *parent = nullptr);

    // Shows the alert for the member's current expiry, or none without a member.
    void showLicenceAlert();

Q_SIGNALS:
    void trainingToggleRequested();
    void cardRequested();

private:
    void showMember();

    CurrentRow &m_member;
    QList<QPair<QLabel *, Field>> m_fields;
    QLabel *m_picture;
    QLabel *m_training;
    QLabel *m_status;
    QLabel *m_cardTag;
    QList<QLabel *> m_alerts;
};

} // namespace tolvane::members
