#pragma once

#include "storage/core/Result.h"

#include <QByteArray>
#include <QDate>
#include <QString>

namespace tolvane::cashbox {

// What the membership card printed at the desk shows, read from the stored record (values
// being typed into the member editor appear once they are saved).
struct MembershipCard
{
    QString centreName;
    qint32 number = 0;
    QString name; // "PRETTY" first name and surname: first letter in capitals, the rest small
    QDate dateOfBirth;
    QDate licenceExpiry;
    QByteArray picture;
};

// The card's bar code: the member number padded with "0" to eight digits (a longer number as it
// stands).
QString memberCardBarcode(qint32 member);

// The card of the member; "Unable to display card [CB:L1379]" when there is no such member.
Result<MembershipCard> membershipCard(qint32 member);

} // namespace tolvane::cashbox
