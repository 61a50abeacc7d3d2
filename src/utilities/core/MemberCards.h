#pragma once

#include "storage/core/Result.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

namespace tolvane::utilities {

// Which members of the group the card run offers: every member in training, or only those
// whose card is due (PhotoTag set).
enum class CardSelection
{
    All,
    Tagged,
};

// One member offered in the card list.
struct CardCandidate
{
    qint32 number = 0;
    QString listed; // the trimmed first name, a blank, the surname
};

// What must hold before the members are listed: members on file, a group and a card size.
Result<> cardRunCanStart(qint32 group, bool sizeChosen);

// The members of the group in training (tagged ones only for Tagged) in surname, first-name
// order. Fails with the message to show when there is none to offer.
Result<QList<CardCandidate>> cardCandidates(qint32 group, CardSelection selection);

// What one card prints.
struct CardData
{
    qint32 number = 0;
    QString name; // first letters in capitals
    QString groupName;
    QDate dateOfBirth;
    QDate joined;
    QDate licenceExpiry;
    QByteArray picture;
};

// The chosen members' cards in member-number order.
Result<QList<CardData>> cardData(const QList<qint32> &members);

// The centre's name: the first row of clubnames.DB; empty without one.
Result<QString> centreName();

// The bar code text of a member card: the number padded with "0" to 8 digits.
QString memberCardBarcode(qint32 member);

// Clears the card tag of each member, each written on its own; a failure ends the walk with
// the layout's message (the tags cleared before stay cleared).
Result<> clearCardTags(const QList<qint32> &members, const QString &failureMessage);

} // namespace tolvane::utilities
