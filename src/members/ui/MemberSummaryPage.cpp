/*
 * Builds a read-only view of the current member and keeps it in step with the shared CurrentRow.
 * The constructor creates the labels and connects the row's two signals to showMember, which
 * rewrites the values and ends with the licence alert. m_fields pairs each plain label with its
 * field, and m_alerts holds one label for each alert state. The two buttons change nothing here:
 * their clicks go out as signals for the page's owner to act on.
 */
#include "members/ui/MemberSummaryPage.h"

#include "members/core/LicenceAlert.h"
#include "members/ui/FormParts.h"
#include "platform/core/Clock.h"
#include "platform/core/CurrentRow.h"
#include "platform/core/Formats.h"
#include "platform/ui/LabelPlace.h"
#include "storage/core/Fields.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace tolvane::members {

namespace {

QLabel *valueLabel(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    // The text can be selected for copying but not edited.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setMinimumWidth(180);
    label->setFrameShape(QFrame::StyledPanel);
    keepWithinPlace(label);
    return label;
}

} // namespace

MemberSummaryPage::MemberSummaryPage(CurrentRow &member, const MemberEditorSettings &settings,
                                     QWidget *parent)
    : QWidget(parent), m_member(member), m_picture(named<QLabel>("DBImageSummary", this)),
      m_training(valueLabel(QStringLiteral("lblTrainingStatus"), this)),
      m_status(valueLabel(QStringLiteral("lblMemberStatus"), this)),
      m_cardTag(valueLabel(QStringLiteral("lblCardTag"), this))
{
    auto *details = new QFormLayout;
    namespace pd = fields::personaldetails;
    // The order here is the order of the rows on the page. A further field needs only an entry in
    // this list, since showMember walks m_fields.
    const QList<QPair<Field, QString>> shown = {
        {pd::Address1, QStringLiteral("Address 1:")},
        {pd::Address2, QStringLiteral("Address 2:")},
        {pd::Address3, QStringLiteral("Address 3:")},
        {pd::County, QStringLiteral("County:")},
        {pd::Postcode, QStringLiteral("Postal Code:")},
        {pd::Telephone, QStringLiteral("Telephone:")},
        {pd::Mobile, QStringLiteral("Mobile:")},
        {pd::Email, QStringLiteral("Email:")},
        {pd::DOB, QStringLiteral("Date of Birth:")},
        {pd::Joindate, QStringLiteral("Joined Club:")},
        {pd::PersonalUnique, QStringLiteral("Member Number")},
    };
    for (const auto &[field, caption] : shown) {
        QLabel *label = valueLabel(QStringLiteral("Summary") + field.name().toString(), this);
        details->addRow(caption, label);
        m_fields.append({label, field});
    }

    m_picture->setFixedSize(120, 120);
    m_picture->setFrameShape(QFrame::Box);
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setToolTip(QStringLiteral("100x100 .bmp file of the member"));

    auto *status = new QFormLayout;
    status->addRow(QStringLiteral("Training Status"), m_training);
    status->addRow(QStringLiteral("Member Status"), m_status);
    status->addRow(QStringLiteral("Card Tag"), m_cardTag);

    auto *alertBox = new QGroupBox(QStringLiteral("Licence Alert"), this);
    auto *alertLayout = new QVBoxLayout(alertBox);
    const QList<QPair<const char *, const char *>> alerts = {
        {"lblAlertINdate", "darkgreen"},
        {"lblAlertOUTofdate", "red"},
        {"lblAlertNOdate", "darkorange"},
        {"lblAlertERROR", "red"},
    };
    // The alert's number picks its name and colour, and showLicenceAlert compares the same number
    // with the position in m_alerts. The enum's values, the list above and this loop must
    // therefore keep one order.
    for (const LicenceAlert alert : {LicenceAlert::InDate, LicenceAlert::OutOfDate,
                                     LicenceAlert::NoLicence, LicenceAlert::DecodeError}) {
        const auto &[name, colour] = alerts.at(int(alert));
        auto *label = named<QLabel>(name, alertBox);
        label->setText(licenceAlertText(alert));
        label->setStyleSheet(
            QStringLiteral("font-weight: bold; color: %1").arg(QLatin1String(colour)));
        alertLayout->addWidget(label);
        m_alerts << label;
    }

    auto *training = button(QStringLiteral("&Training Y/N"), "btnToggleStatus", this);
    // The setting changes the caption and the added text only; both forms have the same object
    // name and end in cardRequested.
    QPushButton *card = settings.cardButtonPrints
                            ? button(QStringLiteral("Print Card"), "btntogglephototag", this,
                                     QStringLiteral("member card printing"))
                            : button(QStringLiteral("Card Y/N"), "btntogglephototag", this);
    connect(training, &QPushButton::clicked, this, &MemberSummaryPage::trainingToggleRequested);
    connect(card, &QPushButton::clicked, this, &MemberSummaryPage::cardRequested);

    auto *right = new QVBoxLayout;
    right->addWidget(m_picture, 0, Qt::AlignHCenter);
    right->addLayout(status);
    right->addWidget(alertBox);
    right->addWidget(training);
    right->addWidget(card);
    // Takes up the spare height, so that the picture, status and buttons stay together at the top.
    right->addStretch();

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(details, 2);
    layout->addSpacing(24);
    layout->addLayout(right, 1);

    // Moving to another row and changing a value both redraw the whole page. The direct call at
    // the end fills it for the row that is already current, for which no signal reaches this page.
    connect(&m_member, &CurrentRow::rowChanged, this, &MemberSummaryPage::showMember);
    connect(&m_member, &CurrentRow::valueChanged, this, &MemberSummaryPage::showMember);
    showMember();
}

void MemberSummaryPage::showMember()
{
    const Row &row = m_member.row();
    // A row without a table has no fields to read, so the labels are then cleared instead of
    // keeping the previous member's values.
    const TableDefinition *table = row.table();
    for (const auto &[label, field] : m_fields) {
        const QVariant value = table ? row.value(field) : QVariant();
        QString text = value.toString();
        // Dates are written by formatDate instead of QVariant's own conversion, and the number of
        // a row that is still new is left blank.
        if (value.typeId() == QMetaType::QDate)
            text = formatDate(value.toDate());
        else if (field.name() == fields::personaldetails::PersonalUnique.name() && row.isNew())
            text.clear();
        label->setText(table ? text : QString());
    }
    QPixmap picture;
    // The picture is scaled to 116 by 116, which fits inside the frame of the 120 by 120 label;
    // its proportions are not kept. When the bytes do not decode, setText also removes the pixmap
    // of the member shown before.
    if (picture.loadFromData(row.bytes(fields::personaldetails::Image)))
        m_picture->setPixmap(picture.scaled(m_picture->size() - QSize(4, 4), Qt::IgnoreAspectRatio,
                                            Qt::SmoothTransformation));
    else
        m_picture->setText(QStringLiteral("No picture"));
    // Without a member the three status labels are empty, so that none of them states a negative
    // such as "Not training" about nobody.
    const bool any = m_member.hasRow();
    m_training->setText(!any ? QString()
                        : row.logical(fields::personaldetails::Trainingstatus)
                            ? QStringLiteral("Training")
                            : QStringLiteral("Not training"));
    // Every value other than "J", an empty one included, shows as Senior.
    m_status->setText(!any ? QString()
                      : row.text(fields::personaldetails::AgeStatus) == u"J"
                          ? QStringLiteral("Junior")
                          : QStringLiteral("Senior"));
    m_cardTag->setText(!any ? QString()
                       : row.logical(fields::personaldetails::PhotoTag)
                           ? QStringLiteral("Card due")
                           : QStringLiteral("No card due"));
    showLicenceAlert();
}

void MemberSummaryPage::showLicenceAlert()
{
    const bool any = m_member.hasRow();
    // The expiry is compared with the clock at the moment of the call, so a page left open keeps
    // its alert until the next call.
    const LicenceAlert alert =
        licenceAlert(m_member.row().date(fields::personaldetails::Licenceexpiry), clock::now());
    // At most one label is visible: an alert numbered 2 shows m_alerts[2] and hides the others,
    // and without a member all are hidden.
    for (int i = 0; i < m_alerts.size(); ++i)
        m_alerts[i]->setVisible(any && i == int(alert));
}

} // namespace tolvane::members
