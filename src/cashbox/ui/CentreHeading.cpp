/*
 * Lays out the parts that the printed session forms have in common: heading, signature line and
 * payment sentence. Positions are fixed numbers within a band, and the caller places the result in
 * its own report.
 */
#include "cashbox/ui/CentreHeading.h"

namespace tolvane::cashbox {

using report::Band;
using report::FontSpec;

Band centreHeading(const CentreDetails &centre, const QString &dateLine,
                   const QString &sessionTitle, double width)
{
    Band band(42);
    band.text({0, 0, width, 9}, centre.name, FontSpec::arial(16).boldened(), Qt::AlignCenter);
    band.text({0, 9, width, 6}, centre.addressLine, FontSpec::arial(9), Qt::AlignCenter);
    band.text({0, 16, width, 7}, dateLine, FontSpec::arial(12).boldened(), Qt::AlignCenter);
    band.text({0, 23, width, 7}, sessionTitle, FontSpec::arial(11).boldened(), Qt::AlignCenter);
    const FontSpec label = FontSpec::arial(8).boldened();
    band.text({0, 32, 34, 5}, QStringLiteral("VAT REGISTRATION:"), label);
    band.text({34, 32, 60, 5}, centre.vatRegistration, FontSpec::arial(8));
    // Counted back from the right edge: at a width of 190 the label starts at 110 and the number
    // at 140, ending at 190.
    band.text({width - 80, 32, 30, 5}, QStringLiteral("COMPANY NUMBER:"), label);
    band.text({width - 50, 32, 50, 5}, centre.companyNumber, FontSpec::arial(8));
    band.rule({0, 39}, {width, 39}, 0.4);
    return band;
}

void addSignature(Band &band, double top)
{
    // The two lines take 11 units from top, so the caller's band must be at least top + 11 high.
    band.text({0, top, 190, 6}, QStringLiteral("SIGNATURE OF INSTRUCTOR:") + QString(48, u'_'),
              FontSpec::arial(10));
    band.text({55, top + 6, 80, 5}, QStringLiteral("(Instructor)"), FontSpec::arial(8).italicised(),
              Qt::AlignCenter);
}

QString paymentMadeText()
{
    return QStringLiteral(
        "THE FOLLOWING PAYMENT WAS MADE TO THE  INSTRUCTOR ON THE DATE SHOWN ABOVE:");
}

} // namespace tolvane::cashbox
