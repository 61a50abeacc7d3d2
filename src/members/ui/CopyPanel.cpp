/*
 * Builds the panel for copying a member and reports what the user chose; it stores no member data
 * itself. The constructor ties labels to fields in m_values and lines up the tick boxes in
 * m_boxes, and prepare() then fills both from a source row. OK and Cancel are only passed on as
 * okRequested and cancelRequested, so whoever listens reads parts() and licence() to learn the
 * choices. Call prepare() before each showing, since it is what drops the previous member's values
 * and ticks.
 */
#include "members/ui/CopyPanel.h"

#include "members/core/LicenceAlert.h"
#include "members/ui/FormParts.h"
#include "platform/core/Clock.h"
#include "platform/ui/FieldBinding.h"
#include "platform/ui/LabelPlace.h"
#include "storage/core/Fields.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace tolvane::members {

CopyPanel::CopyPanel(const MemberEditorSettings &settings, QWidget *parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("PanelMemberCopy"));
    setTitle(QStringLiteral("COPYING MEMBER RECORD"));
    auto *current = new QGroupBox(QStringLiteral("CURRENT RECORD DATA"), this);
    auto *currentForm = new QFormLayout(current);
    namespace pd = fields::personaldetails;
    // A line added here is enough to show another field: the loop below makes its label and
    // records the pair in m_values, which prepare() walks.
    const QList<QPair<Field, QString>> shown = {
        {pd::Surname, QStringLiteral("Surname:")},
        {pd::Address1, QStringLiteral("Address:")},
        {pd::Address3, QStringLiteral("Town:")},
        {pd::Postcode, QStringLiteral("Postal Code:")},
        {pd::Nextofkin, QStringLiteral("Next of kin:")},
        {pd::Telephone, QStringLiteral("Telephone:")},
        {pd::Mobile, QStringLiteral("Mobile:")},
        {pd::Email, QStringLiteral("Email:")},
        {pd::Clubname, QStringLiteral("Group:")},
        {pd::MemberTypeDesc, QStringLiteral("Membership type:")},
    };
    for (const auto &[field, caption] : shown) {
        auto *label = new QLabel(current);
        label->setObjectName(QStringLiteral("Copy") + field.name().toString());
        keepWithinPlace(label);
        currentForm->addRow(caption, label);
        m_values.append({label, field});
    }
    auto *properties = new QGroupBox(QStringLiteral("NEW RECORD PROPERTIES"), this);
    auto *propertiesLayout = new QVBoxLayout(properties);
    auto *note = new QLabel(
        QStringLiteral("Use the check boxes on the right to show the fields that contain the "
                       "same values."),
        properties);
    note->setWordWrap(true);
    propertiesLayout->addWidget(note);
    // The order here is a contract with parts(), which reads m_boxes by position and not by name.
    // The numbers in the names have gaps, so they are no guide: "CheckBox9" sits at index 6 and
    // "CheckBox11" at index 7. Insert or move a line only together with parts().
    const QList<QPair<const char *, QString>> boxes = {
        {"CheckBox1", QStringLiteral("Surname")},
        {"CheckBox2", QStringLiteral("Address, including post code")},
        {"CheckBox3", QStringLiteral("Next of Kin")},
        {"CheckBox4", QStringLiteral("Telephone")},
        {"CheckBox5", QStringLiteral("Mobile")},
        {"CheckBox6", QStringLiteral("Email")},
        {"CheckBox9", settings.copyGroupCaption},
        {"CheckBox11", QStringLiteral("Membership Type")},
    };
    for (const auto &[name, caption] : boxes) {
        auto *box = named<QCheckBox>(name, properties);
        box->setText(caption);
        propertiesLayout->addWidget(box);
        m_boxes << box;
    }
    // Both licence widgets are made together or not at all. Other methods therefore test
    // m_licenceNumber alone before using m_licenceExpiry as well.
    if (settings.licenceOnInsert) {
        m_licenceNumber = named<QLineEdit>("copynewlicencenum", properties);
        limitToField(m_licenceNumber, fields::personaldetails::Licencenumber);
        m_licenceExpiry = dateBox("copynewlicencedate", properties);
        auto *licence = new QFormLayout;
        licence->addRow(QStringLiteral("Licence  Number:"), m_licenceNumber);
        licence->addRow(QStringLiteral("Licence Expiry:"), m_licenceExpiry);
        propertiesLayout->addLayout(licence);
    }
    auto *checkAll = button(QStringLiteral("Check &All"), "btnCheckAll", this,
                            QStringLiteral("put tick in all fields"));
    auto *uncheckAll = button(QStringLiteral("&Uncheck All"), "btnUncheckAll", this,
                              QStringLiteral("remove tick from all fields"));
    auto *ok = button(QStringLiteral("&OK"), "btnMemberCopyOK", this,
                      QStringLiteral("create a record with the ticked properties"));
    auto *cancel = button(QStringLiteral("&Cancel"), "btnMemberCopyCancel", this,
                          QStringLiteral("cancel the copy record action"));
    auto *buttons = new QHBoxLayout;
    for (QPushButton *control : {checkAll, uncheckAll})
        buttons->addWidget(control);
    buttons->addStretch();
    for (QPushButton *control : {ok, cancel})
        buttons->addWidget(control);
    auto *columns = new QHBoxLayout;
    columns->addWidget(current, 1);
    columns->addWidget(properties, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buttons);
    layout->addStretch();
    connect(checkAll, &QPushButton::clicked, this, &CopyPanel::btnCheckAllClick);
    connect(uncheckAll, &QPushButton::clicked, this, &CopyPanel::btnUncheckAllClick);
    // Joined signal to signal: the panel neither checks the entries nor hides itself on OK or
    // Cancel.
    connect(ok, &QPushButton::clicked, this, &CopyPanel::okRequested);
    connect(cancel, &QPushButton::clicked, this, &CopyPanel::cancelRequested);
}

// Resets the panel as well as filling it: ticks changed for an earlier copy are set again, and a
// typed licence number is cleared so that it cannot pass to the next new member.
void CopyPanel::prepare(const Row &source)
{
    for (const auto &[label, field] : m_values)
        label->setText(source.text(field));
    tickAll(true);
    if (m_licenceNumber) {
        m_licenceNumber->clear();
        m_licenceExpiry->setDate(proposedLicenceExpiry(clock::today()));
    }
}

void CopyPanel::tickAll(bool ticked)
{
    for (QCheckBox *box : m_boxes)
        box->setChecked(ticked);
}

void CopyPanel::btnCheckAllClick()
{
    tickAll(true);
}

void CopyPanel::btnUncheckAllClick()
{
    tickAll(false);
}

// Fills CopyParts by position, so its member order must match the box list in the constructor.
// Unticking "Next of Kin", for example, clears m_boxes[2] and makes the third value false. The
// fixed indexes 0 to 7 need at least eight boxes.
CopyParts CopyPanel::parts() const
{
    return {m_boxes[0]->isChecked(), m_boxes[1]->isChecked(), m_boxes[2]->isChecked(),
            m_boxes[3]->isChecked(), m_boxes[4]->isChecked(), m_boxes[5]->isChecked(),
            m_boxes[6]->isChecked(), m_boxes[7]->isChecked()};
}

// No value means that the settings left the licence fields out, not that the user left them blank:
// an empty number still comes back as a FirstLicence with the date shown.
std::optional<FirstLicence> CopyPanel::licence() const
{
    if (!m_licenceNumber)
        return std::nullopt;
    return FirstLicence{m_licenceNumber->text(), m_licenceExpiry->date()};
}

} // namespace tolvane::members
