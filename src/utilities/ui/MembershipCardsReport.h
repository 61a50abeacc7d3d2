#pragma once

#include "platform/core/ReportDefinition.h"
#include "utilities/core/MemberCards.h"

#include <QDate>
#include <QImage>
#include <QList>

namespace tolvane::utilities {

// The card designs: two sizes, two versions each.
enum class CardLayout
{
    IdVersion1,
    IdVersion2,
    CreditVersion1,
    CreditVersion2,
};

// "Membership Cards": one card a member, four on an A4 page, in the order given.
report::ReportDefinition membershipCardsReport(CardLayout layout, const QList<CardData> &cards,
                                               const QString &centreName, QDate issued);

// One card of a layout as a picture, drawn as the cards print, for the version page.
QImage cardSample(CardLayout layout, const CardData &card, const QString &centreName, QDate issued,
                  double pixelsPerMm);

} // namespace tolvane::utilities
