#include "cashbox/ui/MembershipCardReport.h"

#include "platform/core/Formats.h"
#include "platform/ui/PrintedText.h"

namespace tolvane::cashbox {

using namespace report;

ReportDefinition membershipCardReport(const MembershipCard &card)
{
    ReportDefinition report;
    report.name = QStringLiteral("membercard1");
    report.reportTitle = QStringLiteral("Membership Cards");
    report.page = PageSetup::a4();
    report.setRecords(1, [](int) {});

    Band &band = report.detail;
    band = Band(63.8);
    band.frame({59.3, 10.1, 74.3, 43.9});
    // A centre name too long for its box is drawn smaller, never past the card's outline.
    band.text({83.3, 11.1, 23.0, 6.6}, card.centreName,
              FontSpec::arial(sizeToFit(card.centreName, FontSpec::arial(14), 23.0)));
    const FontSpec label = FontSpec::arial(10).boldened();
    const FontSpec value = FontSpec::arial(10);
    // The labels line up on the right, a millimetre before their values start at 82.6 mm.
    const auto labelled = [&](double left, double top, const QString &caption, const QString &shown,
                              double valueWidth, const FontSpec &font) {
        band.text({left, top, 81.6 - left, 4.5}, caption, label, Qt::AlignRight | Qt::AlignVCenter);
        band.text({82.6, top, valueWidth, 4.5}, shown, font);
    };
    // A member's name too long for its place is drawn smaller as the centre's is; one too long
    // even at the smallest size goes on two lines, broken between words. It is never cut.
    const FontSpec nameFont = FontSpec::arial(sizeToFit(card.name, value, 50.0));
    const QString name = printedWidthMm(card.name, nameFont) <= 50.0
                             ? card.name
                             : wrapToWidth(card.name, nameFont, 50.0).join(u'\n');
    labelled(69.9, 16.9, QStringLiteral("NAME:"), name, 50.0, nameFont);
    labelled(65.1, 21.2, QStringLiteral("NUMBER:"), memberCardBarcode(card.number), 27.0, value);
    labelled(71.4, 25.4, QStringLiteral("DOB:"), formatDate(card.dateOfBirth), 27.0, value);
    labelled(67.2, 29.6, QStringLiteral("EXPIRY:"), formatDate(card.licenceExpiry), 27.0, value);
    const QByteArray picture = card.picture;
    band.picture({110.1, 21.2, 22.5, 22.5}, [picture] { return picture; });
    band.text({60.9, 39.2, 60.0, 4.5}, QStringLiteral("SIGNED:__________________"), value);
    // The bars keep a quiet zone of some ten bar widths from the card's edges inside the place
    // the card gives the bar code, or a scanner cannot find where they start.
    const QString barcode = memberCardBarcode(card.number);
    band.barcode({66.1, 44.5, 60.9, 8.7}, [barcode] { return barcode; });
    return report;
}

} // namespace tolvane::cashbox
