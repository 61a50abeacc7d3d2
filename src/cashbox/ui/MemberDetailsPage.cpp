/*
 * Shows one member at the desk, with photo, fee, licence and owed fees, above the buttons for what
 * to do next. The constructor builds all the labels once, and the show methods only change their
 * texts and visibility. showMember fills in the member and the licence alert, while showOwedFees
 * sets the fees alert and its button, so a change of member needs both calls. None of the buttons
 * is connected here; the page only creates them and keeps them in m_buttons.
 */
#include "cashbox/ui/MemberDetailsPage.h"

#include "cashbox/core/DeskCodes.h"
#include "cashbox/ui/DeskWidgets.h"
#include "storage/core/Fields.h"
#include "storage/core/Row.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace tolvane::cashbox {

namespace {

// Ends in an open "background: ", so each use must add a colour and a semicolon, as in "green;".
const QString alert = QStringLiteral("font-weight: bold; color: white; padding: 4px; background: ");

} // namespace

MemberDetailsPage::MemberDetailsPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tsCB02"));
    m_photo = deskLabel(this, "membphoto", QString(), QStringLiteral("border: 1px solid gray;"));
    // The fixed size also sets the box that showMember scales photos into, so it holds even before
    // the page has been laid out.
    m_photo->setFixedSize(120, 150);
    m_photo->setAlignment(Qt::AlignCenter);
    m_name = deskLabel(this, "membname", QString(),
                       QStringLiteral("font-size: 16pt; font-weight: bold; color: navy;"));
    m_number = deskLabel(this, "membnumber", QString(), QStringLiteral("font-size: 12pt;"));
    m_age = deskLabel(this, "membage", QString(), QStringLiteral("font-size: 12pt;"));
    m_fee = deskLabel(
        this, "PC", QString(),
        QStringLiteral("font-family: 'Liberation Mono'; font-size: 12pt; font-weight: bold;"));
    m_remain = deskLabel(this, "NumRemain", QString(),
                         QStringLiteral("font-size: 12pt; font-weight: bold;"));
    // The five alerts all start out visible. showMember leaves at most one of the three licence
    // alerts showing, and showOwedFees exactly one of the two about fees.
    m_licenceOk = deskLabel(this, "labelOK", QStringLiteral("LICENCE IN DATE"),
                            alert + QStringLiteral("green;"));
    m_licenceExpired = deskLabel(this, "labelEXPIRED", QStringLiteral("LICENCE EXPIRED"),
                                 alert + QStringLiteral("red;"));
    m_licenceNone =
        deskLabel(this, "LabelNONE", QStringLiteral("NO LICENCE"), alert + QStringLiteral("red;"));
    m_owes = deskLabel(this, "LabelOWE", QStringLiteral("SESSION FEES OUTSTANDING"),
                       alert + QStringLiteral("red;"));
    m_owesNothing = deskLabel(this, "labelOWE1", QStringLiteral("NO FEES OUTSTANDING"),
                              alert + QStringLiteral("green;"));

    // Created without a parent: addLayout passes the inner layouts to the group box's layout,
    // which then owns them.
    auto *details = new QGridLayout;
    details->addWidget(m_name, 0, 0, 1, 2);
    details->addWidget(new QLabel(QStringLiteral("Member number:"), this), 1, 0);
    details->addWidget(m_number, 1, 1);
    details->addWidget(new QLabel(QStringLiteral("Age status:"), this), 2, 0);
    details->addWidget(m_age, 2, 1);
    details->addWidget(new QLabel(QStringLiteral("Fee category:"), this), 3, 0);
    details->addWidget(m_fee, 3, 1);
    details->addWidget(new QLabel(QStringLiteral("Pre-paid sessions left:"), this), 4, 0);
    details->addWidget(m_remain, 4, 1);
    // The values take the spare width, so the captions stay as narrow as their text.
    details->setColumnStretch(1, 1);

    auto *alerts = new QHBoxLayout;
    // A hidden label takes no room in the layout, so the alerts that remain move up to the left,
    // and the stretch after them fills the rest.
    for (QLabel *shown : {m_licenceOk, m_licenceExpired, m_licenceNone, m_owes, m_owesNothing})
        alerts->addWidget(shown);
    alerts->addStretch();
    // The sentence has a line of its own so that the page fits a small screen whichever
    // alerts are shown.
    auto *owing = new QHBoxLayout;
    owing->addWidget(new QLabel(
        QStringLiteral("To pay or delete an outstanding item click the button to continue"), this));
    m_buttons.feesOwing = addButton("btnEditOwe", QStringLiteral("Fees &Owing"));
    owing->addWidget(m_buttons.feesOwing);
    owing->addStretch();

    auto *member = new QGroupBox(QStringLiteral("MEMBER DETAILS"), this);
    auto *memberLayout = new QGridLayout(member);
    memberLayout->addWidget(m_photo, 0, 0);
    memberLayout->addLayout(details, 0, 1);
    memberLayout->addLayout(alerts, 1, 0, 1, 2);
    memberLayout->addLayout(owing, 2, 0, 1, 2);

    auto *actions = new QGridLayout;
    // Tab goes through the buttons in the order they are created: Fees Owing first, as it was made
    // above, then these six row by row.
    m_buttons.registerNow = addButton("btnRegisterNow", QStringLiteral("&Register"));
    m_buttons.forget = addButton("btnCodeUpdateCancel", QStringLiteral("&Forget It"));
    m_buttons.changeFee = addButton("btnCodeChange", QStringLiteral("&Change Fee"));
    m_buttons.temporaryFee = addButton("btnWrongCode", QStringLiteral("&Temporary Fee"));
    m_buttons.noMoney = addButton("btnNoMoney", QStringLiteral("&No Money"));
    m_buttons.unlisted = addButton("btnUnlisted", QStringLiteral("&Unlisted"));
    actions->addWidget(m_buttons.registerNow, 0, 0);
    actions->addWidget(m_buttons.forget, 0, 1);
    actions->addWidget(m_buttons.changeFee, 1, 0);
    actions->addWidget(m_buttons.temporaryFee, 1, 1);
    actions->addWidget(m_buttons.noMoney, 2, 0);
    actions->addWidget(m_buttons.unlisted, 2, 1);
    m_buttons.registerNow->setDefault(true);
    m_buttons.registerNow->setMinimumHeight(48);
    m_buttons.registerNow->setStyleSheet(QStringLiteral("font-size: 14pt; font-weight: bold;"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(member);
    layout->addLayout(actions);
    layout->addStretch();
}

// Changes the count alone, so it can be updated without passing the member's rows again. The next
// showMember overwrites it with the number stored in the extras row.
void MemberDetailsPage::showSessionsLeft(int sessions)
{
    m_remain->setText(QString::number(sessions));
}

// Makes the button a child of the page and names it. Unlike deskButton, it leaves the auto-default
// setting as Qt has it.
QPushButton *MemberDetailsPage::addButton(const char *name, const QString &caption)
{
    auto *created = new QPushButton(caption, this);
    created->setObjectName(QString::fromLatin1(name));
    return created;
}

// Replaces each text, the photo and the licence alert, so nothing of these stays from the member
// shown before. The fees alert and the Fees Owing button are left as they were.
void MemberDetailsPage::showMember(const Row &member, const Row &extras, const QString &feeText,
                                   LicenceState licence)
{
    m_name->setText(member.text(fields::personaldetails::Firstname) + u' ' +
                    member.text(fields::personaldetails::Surname));
    m_number->setText(QString::number(member.key()));
    // Any status other than JuniorAgeStatus, an empty one included, is shown as Senior.
    m_age->setText(member.text(fields::personaldetails::AgeStatus) == JuniorAgeStatus
                       ? QStringLiteral("Junior")
                       : QStringLiteral("Senior"));
    m_fee->setText(feeText);
    m_remain->setText(QString::number(extras.integer(fields::cbextras::NumLessons)));
    QPixmap photo;
    // Loading fails on empty bytes as well as on an unreadable image, and both end in NO PHOTO. A
    // label holds either a picture or a text, so setting one removes the other. The photo keeps
    // its proportions within 120 by 150: one of 300 by 600 is scaled by 0.25 to 75 by 150.
    if (photo.loadFromData(member.bytes(fields::personaldetails::Image)))
        m_photo->setPixmap(
            photo.scaled(m_photo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    else
        m_photo->setText(QStringLiteral("NO PHOTO"));
    // Each label is set from the same state, so showing one also hides those left from the last
    // member.
    m_licenceOk->setVisible(licence == LicenceState::InDate);
    m_licenceExpired->setVisible(licence == LicenceState::Expired);
    m_licenceNone->setVisible(licence == LicenceState::None);
}

// Keeps the two fees alerts opposite to each other, and lets Fees Owing be pressed only when there
// is something to pay or delete.
void MemberDetailsPage::showOwedFees(bool owes)
{
    m_owes->setVisible(owes);
    m_owesNothing->setVisible(!owes);
    m_buttons.feesOwing->setEnabled(owes);
}

// Empties the fee category alone; the name, the photo and the alerts stay until the next
// showMember.
void MemberDetailsPage::clearFeeText()
{
    m_fee->clear();
}

} // namespace tolvane::cashbox
