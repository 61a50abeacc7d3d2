/*
 * Shows one member's personal details as a form and carries the user's changes back into the
 * shared current row. Names, addresses, email, dates and the like are tied to the row by
 * bindField, while town, postcode, county, age status and picture are moved by hand. The row's
 * signals refresh the county, age status and picture; town and postcode are filled only by
 * loadBoxes. Leaving a text box normalises its text before the row gets it. At save time the
 * editor calls writePostcode before the session saves, then markInvalid with the fields the save
 * refused.
 */
#include "members/ui/MemberPersonalPage.h"

#include "frame/ui/CompletingComboBox.h"
#include "members/core/ReferencePickers.h"
#include "members/core/RememberedTexts.h"
#include "members/core/TypedText.h"
#include "members/ui/FormParts.h"
#include "members/ui/MemberPicture.h"
#include "members/ui/RememberedTextLists.h"
#include "platform/core/CurrentRow.h"
#include "platform/core/Messages.h"
#include "platform/ui/FieldBinding.h"
#include "platform/ui/TabOrder.h"
#include "storage/core/Table.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace tolvane::members {

namespace {

// The minimum bounds dates set from code as well as typed ones, so the picker cannot show a day
// before 1 January 1900.
QDateEdit *datePicker(const char *name, QWidget *parent)
{
    auto *picker = dateBox(name, parent);
    picker->setMinimumDate(QDate(1900, 1, 1));
    return picker;
}

// The box must be editable as built, because lineEdit() is null on a combo box that is not. The
// length limit also cuts text set from code: with 30, a longer stored town is shown by its first
// 30 characters.
TCompletingComboBox *completingBox(const char *name, QWidget *parent, int maxLength)
{
    auto *box = named<TCompletingComboBox>(name, parent);
    box->setAutoComplete(true);
    box->lineEdit()->setMaxLength(maxLength);
    return box;
}

} // namespace

// The page keeps a reference to the row, so the row must outlive it. The limits of 30 and 8
// characters belong to the town and postcode boxes, which take no part in the bindings below.
MemberPersonalPage::MemberPersonalPage(CurrentRow &member, const MemberEditorSettings &settings,
                                       QWidget *parent)
    : QWidget(parent), m_member(member), m_settings(settings),
      m_firstName(named<QLineEdit>("DBEditFirstname", this)),
      m_surname(named<QLineEdit>("DBEditSurname", this)),
      m_address1(named<QLineEdit>("DBEditAddress1", this)),
      m_address2(named<QLineEdit>("DBEditAddress2", this)),
      m_town(completingBox("DBEditAddress3", this, 30)),
      m_county(named<QComboBox>("DBLookupComboBoxCounty", this)),
      m_postcode(completingBox("DBEditPostcode", this, 8)),
      m_email(named<QLineEdit>("DBEditEmail", this)),
      m_nextOfKin(named<QLineEdit>("DBEditNextofkin", this)), m_born(datePicker("dobdate", this)),
      m_joined(datePicker("joindate", this)), m_junior(new QRadioButton(QStringLiteral("Junior"))),
      m_senior(new QRadioButton(QStringLiteral("Senior"))),
      m_picture(named<QLabel>("DBImage1", this))
{
    auto *phone = named<QLineEdit>("DBEditPhone", this);
    auto *mobile = named<QLineEdit>("DBEditMobile", this);
    auto *training = named<QCheckBox>("DBCheckBoxTrainingStatus", this);
    bindField(member, m_firstName, fields::personaldetails::Firstname);
    bindField(member, m_surname, fields::personaldetails::Surname);
    bindField(member, m_address1, fields::personaldetails::Address1);
    bindField(member, m_address2, fields::personaldetails::Address2);
    bindField(member, phone, fields::personaldetails::Telephone);
    bindField(member, mobile, fields::personaldetails::Mobile);
    bindField(member, m_email, fields::personaldetails::Email);
    bindField(member, m_nextOfKin, fields::personaldetails::Nextofkin);
    bindField(member, training, fields::personaldetails::Trainingstatus);
    bindField(member, m_born, fields::personaldetails::DOB);
    bindField(member, m_joined, fields::personaldetails::Joindate);
    phone->setMaxLength(16);
    mobile->setMaxLength(16);

    // The two buttons only display the row's age status; they stay disabled, so the user cannot
    // change it here. They are created without a parent and become children of the group box when
    // its layout takes them.
    auto *ageStatus = named<QGroupBox>("DBRadioGroupAgeStatus", this);
    ageStatus->setTitle(QStringLiteral("Member Status"));
    auto *ageLayout = new QHBoxLayout(ageStatus);
    ageLayout->addWidget(m_junior);
    ageLayout->addWidget(m_senior);
    m_junior->setEnabled(false);
    m_senior->setEnabled(false);

    // The fixed size matters to showAgeStatus, which scales the picture to the label: a size that
    // followed the layout would give a different picture each time.
    m_picture->setFixedSize(120, 120);
    m_picture->setFrameShape(QFrame::Box);
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setToolTip(QStringLiteral("100x100 .bmp file of the member"));
    auto *updatePicture = button(QStringLiteral("Update Picture"), "btnUpdatePicture", this);

    auto *left = new QFormLayout;
    left->addRow(QStringLiteral("First Name:"), m_firstName);
    left->addRow(QStringLiteral("Surname:"), m_surname);
    left->addRow(QStringLiteral("Address 1:"), m_address1);
    left->addRow(QStringLiteral("Address 2:"), m_address2);
    left->addRow(QStringLiteral("Address 3:"), m_town);
    left->addRow(QStringLiteral("County:"), m_county);
    left->addRow(QStringLiteral("Postal Code:"), m_postcode);
    left->addRow(QStringLiteral("Telephone:"), phone);
    left->addRow(QStringLiteral("Mobile:"), mobile);
    left->addRow(QStringLiteral("Email:"), m_email);
    auto *right = new QFormLayout;
    right->addRow(QStringLiteral("Date of Birth:"), m_born);
    right->addRow(QStringLiteral("Joined Club:"), m_joined);
    right->addRow(QStringLiteral("Next of Kin:"), m_nextOfKin);
    right->addRow(QStringLiteral("Currently Training:"), training);
    right->addRow(ageStatus);
    auto *pictureColumn = new QVBoxLayout;
    pictureColumn->addWidget(m_picture, 0, Qt::AlignHCenter);
    pictureColumn->addWidget(updatePicture, 0, Qt::AlignHCenter);
    pictureColumn->addStretch();
    right->addRow(pictureColumn);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 3);
    layout->addSpacing(24);
    layout->addLayout(right, 2);
    setTabOrderFromLayout(this);

    // editingFinished comes on Enter as well as on loss of focus, so a handler can run twice for
    // one entry. The second run finds box and row equal and writes nothing to the row.
    const auto exit = [this](QLineEdit *edit, void (MemberPersonalPage::*handler)()) {
        connect(edit, &QLineEdit::editingFinished, this, handler);
    };
    exit(m_firstName, &MemberPersonalPage::DBEditFirstnameExit);
    exit(m_surname, &MemberPersonalPage::DBEditSurnameExit);
    exit(m_address1, &MemberPersonalPage::DBEditAddress1Exit);
    exit(m_address2, &MemberPersonalPage::DBEditAddress2Exit);
    exit(m_town->lineEdit(), &MemberPersonalPage::DBEditAddress3Exit);
    exit(m_nextOfKin, &MemberPersonalPage::DBEditNextofkinExit);
    exit(m_postcode->lineEdit(), &MemberPersonalPage::DBEditPostcodeExit);
    exit(m_email, &MemberPersonalPage::DBEditEmailExit);
    connect(updatePicture, &QPushButton::clicked, this, &MemberPersonalPage::btnUpdatePictureClick);
    // activated is emitted for a choice by the user and not for setCurrentIndex, so showing a
    // member's county never writes it back. Choosing the blank entry stores an empty county.
    connect(m_county, &QComboBox::activated, this, [this] {
        m_member.setValue(fields::personaldetails::County, m_county->currentText());
    });
    connect(&m_member, &CurrentRow::rowChanged, this, [this] {
        showCounty();
        showAgeStatus();
    });
    // The picture shares the age status branch because showAgeStatus draws both.
    connect(&m_member, &CurrentRow::valueChanged, this, [this](const QString &field) {
        if (field == fields::personaldetails::County.name())
            showCounty();
        if (field == fields::personaldetails::AgeStatus.name() ||
            field == fields::personaldetails::Image.name())
            showAgeStatus();
    });
}

// A failed read returns before the picker is cleared, so the earlier list stays usable. The blank
// first entry stands for no county. Clearing loses the selection, so showCounty has to pick the
// member's county again at the end.
Result<> MemberPersonalPage::loadCounties()
{
    const Result<QStringList> counties = countyNames();
    if (!counties)
        return counties.failure();
    const QSignalBlocker blocker(m_county);
    m_county->clear();
    m_county->addItem(QString());
    m_county->addItems(*counties);
    showCounty();
    return {};
}

// Selects the row's county, adding it when the list lacks it, so that a stored value outside the
// county table is still shown. The match is exact and case-sensitive: with a blank, Cork and Mayo
// listed, a stored "cork" is not found, is appended and is selected at index 3. Such an entry
// stays until loadCounties next rebuilds the list.
void MemberPersonalPage::showCounty()
{
    const QSignalBlocker blocker(m_county);
    const QString county = m_member.row().text(fields::personaldetails::County);
    int index = m_county->findText(county);
    if (index < 0 && !county.isEmpty()) {
        m_county->addItem(county);
        index = m_county->count() - 1;
    }
    m_county->setCurrentIndex(qMax(index, 0));
}

void MemberPersonalPage::showAgeStatus()
{
    const QString status = m_member.row().text(fields::personaldetails::AgeStatus);
    m_junior->setChecked(status == u"J");
    m_senior->setChecked(status == u"S");
    QPixmap picture;
    // Empty or unreadable image bytes fail to load and give the text instead, which also removes
    // the previous member's picture. The label is 120 by 120, so the picture becomes 116 by 116
    // and stays inside the frame; the aspect ratio is ignored, so a 200 by 100 image is squeezed
    // to a square.
    if (picture.loadFromData(m_member.row().bytes(fields::personaldetails::Image)))
        m_picture->setPixmap(picture.scaled(m_picture->size() - QSize(4, 4), Qt::IgnoreAspectRatio,
                                            Qt::SmoothTransformation));
    else
        m_picture->setText(QStringLiteral("No picture"));
}

// Needed whenever the boxes should follow the row, since neither row signal touches them. The
// blockers silence the combo boxes' own signals, so filling them does not look like a choice by
// the user.
void MemberPersonalPage::loadBoxes()
{
    const QSignalBlocker town(m_town);
    const QSignalBlocker postcode(m_postcode);
    m_town->setEditText(m_member.row().text(fields::personaldetails::Address3));
    m_postcode->setEditText(m_member.row().text(fields::personaldetails::Postcode));
}

// Takes the postcode as it stands in the box, without normalising it, so that a save started while
// the cursor is still there does not miss the last typing.
void MemberPersonalPage::writePostcode()
{
    m_member.setValue(fields::personaldetails::Postcode, m_postcode->currentText());
}

// Sets or clears the mark on all five entries at each call, so an empty list removes the marks
// left by an earlier refused save.
void MemberPersonalPage::markInvalid(const QList<MemberField> &invalid)
{
    markEntry(m_firstName, invalid.contains(MemberField::Firstname));
    markEntry(m_surname, invalid.contains(MemberField::Surname));
    markEntry(m_postcode, invalid.contains(MemberField::Postcode));
    markEntry(m_born, invalid.contains(MemberField::DateOfBirth));
    markEntry(m_joined, invalid.contains(MemberField::JoinDate));
}

void MemberPersonalPage::focusFirstName()
{
    m_firstName->setFocus();
}

// Box and row are compared separately because a text the rule leaves alone can still be new to the
// row. If the row holds Cork and the user typed Mayo, which the rule returns unchanged, setText is
// skipped but Mayo is written. Skipping an equal setText also keeps the cursor in place. Without a
// row only the box is tidied.
void MemberPersonalPage::normaliseField(QLineEdit *edit, Field field,
                                        QString (*rule)(const QString &))
{
    const QString text = rule(edit->text());
    if (text != edit->text())
        edit->setText(text);
    if (m_member.hasRow() && text != m_member.row().text(field))
        m_member.setValue(field, text);
}

void MemberPersonalPage::DBEditFirstnameExit()
{
    normaliseField(m_firstName, fields::personaldetails::Firstname, normaliseName);
}

void MemberPersonalPage::DBEditSurnameExit()
{
    normaliseField(m_surname, fields::personaldetails::Surname, normaliseSurname);
}

void MemberPersonalPage::DBEditAddress1Exit()
{
    normaliseField(m_address1, fields::personaldetails::Address1, normaliseName);
}

void MemberPersonalPage::DBEditAddress2Exit()
{
    normaliseField(m_address2, fields::personaldetails::Address2, normaliseName);
}

void MemberPersonalPage::DBEditNextofkinExit()
{
    normaliseField(m_nextOfKin, fields::personaldetails::Nextofkin, normaliseName);
}

void MemberPersonalPage::DBEditEmailExit()
{
    normaliseField(m_email, fields::personaldetails::Email, normaliseEmail);
}

// The check comes first because normaliseField alone would still let a town be remembered with no
// member loaded. Normalising before remembering means the list receives the tidied spelling, not
// the raw typing.
void MemberPersonalPage::DBEditAddress3Exit()
{
    if (!m_member.hasRow())
        return;
    normaliseField(m_town->lineEdit(), fields::personaldetails::Address3, normaliseName);
    rememberTyped(*m_town, RememberedField::Town, m_settings.program);
}

void MemberPersonalPage::DBEditPostcodeExit()
{
    if (!m_member.hasRow())
        return;
    normaliseField(m_postcode->lineEdit(), fields::personaldetails::Postcode, normalisePostcode);
    // The row gets the postcode in either case; the setting decides only whether it also joins the
    // remembered ones.
    if (m_settings.remembersPostcodes)
        rememberTyped(*m_postcode, RememberedField::Postcode, m_settings.program);
}

// The dialog starts in the photos folder under the working directory of the process, and a
// cancelled dialog returns an empty path.
void MemberPersonalPage::btnUpdatePictureClick()
{
    const QString path = QFileDialog::getOpenFileName(
        this, QString(), QDir::current().filePath(QStringLiteral("photos")),
        QStringLiteral("Bitmaps (*.bmp)"));
    if (path.isEmpty())
        return;
    takePicture(path);
}

// The file's content decides here, whatever its extension. A file that cannot be read as a picture
// is reported and leaves both the image and the card tag as they were; the tag is set only after a
// picture was accepted, and only if the settings ask for it.
void MemberPersonalPage::takePicture(const QString &path)
{
    const std::optional<QByteArray> picture = readMemberPicture(path);
    if (!picture) {
        showError(QStringLiteral("The file is not a picture: ") + path);
        return;
    }
    m_member.setValue(fields::personaldetails::Image, *picture);
    if (m_settings.pictureSetsCardTag)
        m_member.setValue(fields::personaldetails::PhotoTag, true);
}

} // namespace tolvane::members
