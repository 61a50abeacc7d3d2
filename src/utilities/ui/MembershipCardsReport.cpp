#include "utilities/ui/MembershipCardsReport.h"

#include "platform/core/Code39.h"
#include "platform/core/ReportLayout.h"
#include "platform/ui/ReportPainter.h"

#include <QPainter>
#include <algorithm>
#include <memory>

namespace tolvane::utilities {

using report::Band;
using report::FontSpec;
using report::ReportDefinition;

namespace {

struct CardState
{
    QList<CardData> cards;
    int current = 0;

    const CardData &card() const { return cards.at(current); }
};

using State = std::shared_ptr<CardState>;

// The framed place of a card's bar code and the width of the frame's line.
constexpr double BarcodePlaceWidth = 70.9;
constexpr double BarcodeFrameLine = 0.1;

// The credit card's bar code place reaches within 2 mm of its outline, so its bars keep ten
// narrow bars of white inside each end of the frame, for a worn scanner to find where they
// start. The narrowest bar is that of an eight-digit number: a longer one has more bars.
double creditQuietZone()
{
    const Result<QList<Bar>> bars = code39Bars(memberCardBarcode(0));
    if (!bars || bars->isEmpty())
        return 0;
    const double narrow =
        std::min_element(bars->cbegin(), bars->cend(), [](const Bar &a, const Bar &b) {
            return a.width < b.width;
        })->width;
    // The white, quietZone less the frame's line, is ten times the narrow bar of the bars drawn
    // into what the place leaves them: q - line = 10 n (W - 2 q).
    return (10 * narrow * BarcodePlaceWidth + BarcodeFrameLine) / (1 + 20 * narrow);
}

using Value = std::function<QString(const CardData &)>;

QString day(QDate date)
{
    return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// A bold label and its value on one line of the card.
void labelled(Band &band, const State &state, const QString &label, double labelX, double valueX,
              double y, const Value &value, const FontSpec &valueFont = FontSpec::arial(10))
{
    band.text({labelX, y, valueX - labelX, 5}, label, FontSpec::arial(10).boldened());
    band.text(
        {valueX, y, 45, 5}, [state, value] { return value(state->card()); }, valueFont);
}

// The bar code's framed place; `quietZone` millimetres inside each end of it stay white where
// the place comes too near the card's outline for a scanner to find where the bars start (it
// needs some ten narrow bars of white either side).
void barcode(Band &band, const State &state, double x, double y, double height,
             double quietZone = 0)
{
    band.frame({x, y, BarcodePlaceWidth, height}, BarcodeFrameLine);
    band.barcode({x + quietZone, y, BarcodePlaceWidth - 2 * quietZone, height},
                 [state] { return memberCardBarcode(state->card().number); });
}

void picture(Band &band, const State &state, const QRectF &rect)
{
    band.picture(rect, [state] { return state->card().picture; }).frame = report::allEdges;
}

void heading(Band &band, double width, double y, double ruleY, double size)
{
    band.text({0, y, width, ruleY - y}, QStringLiteral("MEMBERSHIP CARD"),
              FontSpec::arial(size).boldened(), Qt::AlignCenter);
    band.rule({2, ruleY}, {width - 2, ruleY});
}

void groupName(Band &band, const State &state, double width, double y, double size)
{
    band.text(
        {0, y, width, 8}, [state] { return state->card().groupName; },
        FontSpec::arial(size).boldened(), Qt::AlignCenter);
}

} // namespace

ReportDefinition membershipCardsReport(CardLayout layout, const QList<CardData> &cards,
                                       const QString &centreName, QDate issued)
{
    auto state = std::make_shared<CardState>(CardState{cards, 0});
    ReportDefinition report;
    report.name = QStringLiteral("MemberCards");
    report.reportTitle = QStringLiteral("Membership Cards");
    report.page = report::PageSetup::a4();
    report.page.marginsMm = {10, 10, 10, 10};
    report.pageHeader = Band(6.35);
    report.pageFooter = Band(6.35);

    const bool idSize = layout == CardLayout::IdVersion1 || layout == CardLayout::IdVersion2;
    const double width = idSize ? 91.3 : 74.3;
    const double height = idSize ? 56.9 : 43.9;
    Band card(63.8);
    card.frame({0, 0, width, height});
    const QString issuedText = day(issued);
    const auto name = [](const CardData &c) { return c.name; };
    const auto number = [](const CardData &c) { return memberCardBarcode(c.number); };
    const auto expiry = [](const CardData &c) { return day(c.licenceExpiry); };
    const auto issuedOn = [issuedText](const CardData &) { return issuedText; };
    switch (layout) {
    case CardLayout::IdVersion1:
        card.text({0, 0.8, width, 8}, centreName, FontSpec::arial(18), Qt::AlignCenter);
        labelled(card, state, QStringLiteral("NAME:"), 5.8, 19.6, 11.1, name);
        labelled(card, state, QStringLiteral("NUMBER:"), 1.3, 19.6, 17.5, number);
        labelled(card, state, QStringLiteral("JOINED:"), 3.2, 19.6, 23.8,
                 [](const CardData &c) { return day(c.joined); });
        labelled(card, state, QStringLiteral("ISSUED:"), 3.2, 19.6, 30.2, issuedOn);
        picture(card, state, {64.0, 14.8, 25.1, 27.0});
        barcode(card, state, 10.8, 45.0, 10.8);
        break;
    case CardLayout::CreditVersion1:
        card.text({0, 1.1, width, 6}, centreName, FontSpec::arial(14), Qt::AlignCenter);
        labelled(card, state, QStringLiteral("NAME:"), 10.6, 23.3, 6.9, name);
        labelled(card, state, QStringLiteral("NUMBER:"), 5.8, 23.3, 11.1, number);
        labelled(card, state, QStringLiteral("DOB:"), 12.2, 23.3, 15.3,
                 [](const CardData &c) { return day(c.dateOfBirth); });
        labelled(card, state, QStringLiteral("EXPIRY:"), 7.9, 23.3, 19.6, expiry);
        card.text({1.6, 29.1, 60, 5}, QStringLiteral("SIGNED:__________________"),
                  FontSpec::arial(10).boldened());
        picture(card, state, {50.8, 11.1, 22.5, 22.5});
        barcode(card, state, 1.9, 34.4, 8.7, creditQuietZone());
        break;
    case CardLayout::IdVersion2:
        heading(card, width, 1.3, 7.9, 20);
        groupName(card, state, width, 13.5, 18);
        labelled(card, state, QStringLiteral("NAME:"), 7.9, 21.7, 25.9, name, FontSpec::arial(12));
        labelled(card, state, QStringLiteral("EXPIRY:"), 5.8, 21.7, 32.3, expiry);
        labelled(card, state, QStringLiteral("ISSUED:"), 5.8, 21.7, 38.6, issuedOn);
        barcode(card, state, 10.8, 45.0, 10.8);
        break;
    case CardLayout::CreditVersion2:
        heading(card, width, 1.1, 6.3, 16);
        groupName(card, state, width, 9.5, 15);
        labelled(card, state, QStringLiteral("NAME:"), 6.4, 19.0, 19.6, name, FontSpec::arial(11));
        labelled(card, state, QStringLiteral("EXPIRY:"), 4.2, 19.0, 23.8, expiry);
        labelled(card, state, QStringLiteral("ISSUED:"), 4.2, 19.0, 28.0, issuedOn);
        barcode(card, state, 1.9, 34.4, 8.7, creditQuietZone());
        break;
    }
    report.detail = card;
    report.setRecords(int(cards.size()), [state](int index) { state->current = index; });
    return report;
}

QImage cardSample(CardLayout layout, const CardData &card, const QString &centreName, QDate issued,
                  double pixelsPerMm)
{
    // The card's values are in hand: no record is read from the database, so no page fails.
    const report::ReportPages pages =
        *report::layoutReport(membershipCardsReport(layout, {card}, centreName, issued));
    const report::ReportPage page = pages.pages.value(0);
    // The card's outline is the first frame laid out; the picture is cut to it.
    QRectF outline;
    for (const report::PlacedItem &item : page.items) {
        if (item.kind == report::ItemKind::Frame) {
            outline = item.rect;
            break;
        }
    }
    const QRect cut(QPointF(outline.topLeft() * pixelsPerMm).toPoint(),
                    QSizeF(outline.size() * pixelsPerMm).toSize() + QSize(1, 1));
    QImage picture((pages.pageSizeMm * pixelsPerMm).toSize(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    report::paintPage(painter, page, pixelsPerMm);
    painter.end();
    return picture.copy(cut);
}

} // namespace tolvane::utilities
