/*
 * Turns a MemberReport into printable form definitions, either one line a member or one framed
 * block a member. Both start from memberForm(), which sets the heading and the record count, and
 * then add a column header and a detail band. The bands hold callbacks instead of member values:
 * the record callback moves a shared index, and the field callbacks read the member it points to.
 * So one detail band serves the whole list, and the index must be set before the fields are read.
 */
#include "reports/ui/MemberForms.h"

#include "platform/core/Formats.h"
#include "reports/ui/FormParts.h"

#include <memory>

namespace tolvane::reports {

using report::Band;
using report::FontSpec;
using report::ReportDefinition;

namespace {

// Shared by the callbacks of one form. It holds its own copy of the report, so the form does not
// depend on the caller's object staying alive.
struct MemberState
{
    MemberReport report;
    int current = 0;

    // Needs current to be a valid index, so it must not be called for an empty member list.
    const MemberLine &member() const { return report.members.at(current); }
};

// The heading is read once, while the form is built; member values are read later through the
// state. The title argument goes into reportTitle, while the band prints the report's own heading.
ReportDefinition memberForm(const std::shared_ptr<MemberState> &state, const QString &name,
                            const QString &title)
{
    ReportDefinition form;
    form.name = name;
    form.reportTitle = title;
    const double width = form.page.printableWidth();
    form.title = Band(12);
    form.title.text({0, 0, width, 8}, state->report.heading, FontSpec::arial(15).boldened(),
                    alignCentre);
    // This callback is the only place that moves the index. The lambda holds the shared pointer by
    // value, which keeps the state alive after the building function has returned.
    form.setRecords(int(state->report.members.size()),
                    [state](int index) { state->current = index; });
    return form;
}

// Left edge and width, used by both the titles and the detail line so that the two stay aligned.
struct Column
{
    double left;
    double width;
};

constexpr Column firstnameColumn{0, 34};
constexpr Column surnameColumn{34, 36};
constexpr Column clubColumn{70, 36};
constexpr Column ageColumn{106, 12};
constexpr Column numberColumn{118, 48};
// Starts 2 after the number column ends (118 + 48 = 166) and reaches 168 + 22 = 190, so the
// printable width must be at least 190 to hold the line.
constexpr Column expiryColumn{168, 22};

Band lineTitles(double width)
{
    Band band(8);
    const FontSpec font = FontSpec::arial(10).boldened();
    const QList<std::pair<Column, QString>> titles = {
        {firstnameColumn, QStringLiteral("Firsnames")},
        {surnameColumn, QStringLiteral("Surname")},
        {clubColumn, QStringLiteral("Club name")},
        {ageColumn, QStringLiteral("J or S")},
        {numberColumn, QStringLiteral("Licence Number")},
        {expiryColumn, QStringLiteral("Expiry")}};
    for (const auto &[column, title] : titles)
        band.text({column.left, 1, column.width, 6}, title, font);
    // Lies at 7.5 in a band 8 high, just below the titles, which end at 1 + 6 = 7.
    band.rule({0, 7.5}, {width, 7.5});
    return band;
}

Band memberLine(const std::shared_ptr<MemberState> &state)
{
    Band band(5.5);
    // Captures the band by reference, which works because the helper is used only inside this
    // function; the value callbacks outlive it and hold the state by value instead.
    const auto field = [&band](Column column, std::function<QString()> value) {
        band.text({column.left, 0, column.width, 5.5}, std::move(value));
    };
    field(firstnameColumn, [state] { return state->member().firstname; });
    field(surnameColumn, [state] { return state->member().surname; });
    field(clubColumn, [state] { return state->member().clubname; });
    field(ageColumn, [state] { return state->member().ageStatus; });
    field(numberColumn, [state] { return state->member().licenceNumber; });
    field(expiryColumn, [state] { return formatDate(state->member().licenceExpiry); });
    return band;
}

// A framed box with its caption and lines of text.
void addBox(Band &band, const QRectF &rect, const QString &caption, std::function<QString()> lines)
{
    // The text keeps 1 clear of the frame on each side, hence the width less 2. The lines start
    // 3.2 down, under the caption, and end 0.2 above the lower edge: in a box 11.8 high they get
    // 11.8 - 3.4 = 8.4.
    band.frame(rect);
    band.text({rect.left() + 1, rect.top() + 0.2, rect.width() - 2, 3}, caption,
              FontSpec::arial(7).italicised());
    band.text({rect.left() + 1, rect.top() + 3.2, rect.width() - 2, rect.height() - 3.4},
              std::move(lines), FontSpec::arial(7), Qt::AlignLeft | Qt::AlignTop);
}

// The name across the top; under it the framed address, the four boxes, the dates and the
// e-mail address, and the picture at the right; a rule under the block.
Band memberBlock(const std::shared_ptr<MemberState> &state, double width)
{
    // The boxes stand in two rows, from 6 to 17.8 and from 18.2 to 30, level with the address
    // frame (6 + 24 = 30). The closing rule at 30.7 still fits in the band's 31, so a change to
    // one height affects the others.
    Band band(31);
    band.text(
        {0, 0.3, 124, 5},
        [state] { return state->member().firstname + QLatin1Char(' ') + state->member().surname; },
        FontSpec::arial(10).boldened());
    band.frame({0, 6, 50, 24});
    band.text(
        {1, 6.5, 48, 23},
        [state] {
            // An empty part is joined like the rest, so a member without address3 gets a blank
            // line there.
            const MemberLine &m = state->member();
            return QStringList{m.address1, m.address2, m.address3, m.county, m.postcode}.join(
                u'\n');
        },
        FontSpec::arial(8), Qt::AlignLeft | Qt::AlignTop);
    addBox(band, {52, 6, 34, 11.8}, QStringLiteral("LICENCE"), [state] {
        return formatDate(state->member().licenceExpiry) + QLatin1Char('\n') +
               state->member().licenceNumber;
    });
    addBox(band, {52, 18.2, 34, 11.8}, QStringLiteral("CONTACT"), [state] {
        return state->member().telephone + QLatin1Char('\n') + state->member().mobile;
    });
    addBox(band, {88, 6, 36, 11.8}, QStringLiteral("AGE, STATUS, KIN"), [state] {
        const MemberLine &m = state->member();
        return ageStatusText(m.ageStatus) + QLatin1Char('\n') +
               (m.training ? QStringLiteral("Training") : QStringLiteral("Not Training")) +
               QLatin1Char('\n') + m.nextOfKin;
    });
    addBox(band, {88, 18.2, 36, 11.8}, QStringLiteral("GRADE / PASS DATE"), [state] {
        const MemberLine &m = state->member();
        return m.gradeDescription + QLatin1Char('\n') + formatDate(m.gradePassDate) +
               QLatin1Char('\n') + m.clubname;
    });
    const FontSpec label = FontSpec::arial(7).italicised();
    const FontSpec value = FontSpec::arial(8);
    band.text({126, 6, 10, 4}, QStringLiteral("DOB:"), label);
    band.text(
        {137, 6, 22, 4}, [state] { return formatDate(state->member().dob); }, value);
    band.text({126, 11, 10, 4}, QStringLiteral("Joined:"), label);
    band.text(
        {137, 11, 22, 4}, [state] { return formatDate(state->member().joinDate); }, value);
    band.text({126, 16, 10, 4}, QStringLiteral("Email:"), label);
    band.text(
        {126, 20.5, 38.5, 4}, [state] { return state->member().email; }, FontSpec::arial(7));
    // Placed from the right edge. The e-mail field ends at 126 + 38.5 = 164.5, so a width below
    // 164.5 + 23.5 = 188 would make the two overlap.
    band.picture({width - 23.5, 6, 23.5, 23.5}, [state] { return state->member().picture; });
    band.rule({0, 30.7}, {width, 30.7});
    return band;
}

} // namespace

// Prints the members exactly as the report holds them; nothing is filtered here. The two expiry
// forms differ only in name, so the caller must pass the members that suit the form chosen.
ReportDefinition memberLinesForm(const MemberReport &report, MemberLinesForm form)
{
    const auto state = std::make_shared<MemberState>(MemberState{report, 0});
    ReportDefinition definition;
    switch (form) {
    case MemberLinesForm::LicenceExpiry:
        definition = memberForm(state, QStringLiteral("memberlicenceexp"),
                                QStringLiteral("Licence Expiry Listings"));
        break;
    case MemberLinesForm::LicenceExpiryAll:
        definition = memberForm(state, QStringLiteral("memberlicenceexp1"),
                                QStringLiteral("Licence Expiry Listings"));
        break;
    case MemberLinesForm::NoLicence:
        definition = memberForm(state, QStringLiteral("membernolicence"),
                                QStringLiteral("No Licence Listings"));
        break;
    }
    // Must follow the switch: the assignment there replaces the whole definition, bands included,
    // and supplies the page whose width is used here.
    definition.columnHeader = lineTitles(definition.page.printableWidth());
    definition.detail = memberLine(state);
    return definition;
}

ReportDefinition memberListingForm(const MemberReport &report)
{
    const auto state = std::make_shared<MemberState>(MemberState{report, 0});
    ReportDefinition definition =
        memberForm(state, QStringLiteral("memberlisting"), QStringLiteral("Members Listings"));
    const double width = definition.page.printableWidth();
    // The blocks carry their own captions, so the header is just a rule that closes off the top,
    // as each block draws one only at its foot.
    definition.columnHeader = Band(1.5);
    definition.columnHeader.rule({0, 0.5}, {width, 0.5});
    definition.detail = memberBlock(state, width);
    return definition;
}

} // namespace tolvane::reports
