/*
 * Collects the choices needed before a new member record starts: group type, group, membership
 * type and, where the settings ask for it, a first licence. The owner calls prepare each time the
 * panel is opened, then reads the pickers and licence() once continueRequested arrives. The panel
 * stores nothing itself, and a changed group type leaves as a signal so that the group list can be
 * filled from outside.
 */
#include "members/ui/InsertPanel.h"

#include "members/core/LicenceAlert.h"
#include "members/core/MemberSession.h"
#include "members/ui/FormParts.h"
#include "platform/core/Clock.h"
#include "platform/core/Messages.h"
#include "platform/ui/FieldBinding.h"
#include "storage/core/Fields.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace tolvane::members {

InsertPanel::InsertPanel(const MemberEditorSettings &settings, QWidget *parent)
    : QGroupBox(parent), m_settings(settings),
      m_groupType(named<QComboBox>("cbSelectGroupType", this)),
      m_group(named<QComboBox>("choosegroup", this)), m_type(named<QComboBox>("cbSelectMT", this))
{
    setObjectName(QStringLiteral("PanelGRPselect"));
    setTitle(settings.insertCaption);
    // The order matters: cbSelectGroupTypeChange turns the index into the type number.
    m_groupType->addItems({QStringLiteral("MARTIAL ART"), QStringLiteral("NON MARTIAL ART")});
    m_group->setToolTip(QStringLiteral("choose the group for the new member"));
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Group Type:"), m_groupType);
    form->addRow(QStringLiteral("Group:"), m_group);
    form->addRow(QStringLiteral("Membership Type:"), m_type);
    // Both licence inputs are created here or stay null together, so a check of m_licenceNumber
    // answers for the expiry box as well.
    if (settings.licenceOnInsert) {
        m_licenceNumber = named<QLineEdit>("newlicencenum", this);
        limitToField(m_licenceNumber, fields::personaldetails::Licencenumber);
        m_licenceExpiry = dateBox("newlicencedate", this);
        form->addRow(QStringLiteral("LICENCE DETAILS"), new QWidget(this));
        form->addRow(QStringLiteral("Licence  Number:"), m_licenceNumber);
        form->addRow(QStringLiteral("Licence Expiry:"), m_licenceExpiry);
    }
    auto *proceed = button(QStringLiteral("Continue"), "btnInsertYes", this);
    auto *cancel = button(QStringLiteral("Cancel"), "btnInsertNo", this);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(proceed);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addStretch();
    connect(proceed, &QPushButton::clicked, this, &InsertPanel::continueRequested);
    connect(cancel, &QPushButton::clicked, this, &InsertPanel::cancelRequested);
    // The activated signal comes from a user's choice, including picking the same entry again, and
    // not from setCurrentIndex.
    connect(m_groupType, &QComboBox::activated, this, &InsertPanel::cbSelectGroupTypeChange);
}

void InsertPanel::prepare()
{
    {
        // The group type returns to its first entry without any signal leaving the picker.
        const QSignalBlocker blocker(m_groupType);
        m_groupType->setCurrentIndex(0);
    }
    if (m_licenceNumber) {
        m_licenceNumber->clear();
        m_licenceExpiry->setDate(proposedLicenceExpiry(clock::today()));
    }
    if (m_settings.insertResetsMembershipType)
        m_type->setCurrentIndex(0);
    if (!m_settings.insertChoosesGroup) {
        m_groupType->setFocus();
    } else if (m_group->count() < 3) {
        // With two entries the second is taken, as qMin(1, 1) is 1. With one entry the index is 0,
        // and with none it is -1, which leaves nothing chosen.
        m_group->setCurrentIndex(qMin(1, m_group->count() - 1));
    } else {
        // With three or more entries the picker starts at its first one and takes the focus, so
        // that the user makes the choice.
        m_group->setCurrentIndex(0);
        m_group->setEnabled(true);
        m_group->setFocus();
    }
}

void InsertPanel::cbSelectGroupTypeChange()
{
    if (m_groupType->currentIndex() < 0) {
        showError(recordTexts(m_settings.program).groupTypeNotChosen);
        return;
    }
    // Index 0 is sent as type 1 and index 1 as type 2.
    Q_EMIT groupTypeChosen(m_groupType->currentIndex() + 1);
}

// The values are returned as typed, without a check; nullopt means that the licence inputs were
// never built.
std::optional<FirstLicence> InsertPanel::licence() const
{
    if (!m_licenceNumber)
        return std::nullopt;
    return FirstLicence{m_licenceNumber->text(), m_licenceExpiry->date()};
}

} // namespace tolvane::members
