/*
 * Builds the belt order as a report definition whose callbacks all read one shared position in the
 * list of lines. The record callback sets that position, and the group keys and texts then take
 * their values from the line it points to.
 */
#include "utilities/ui/BeltOrderReport.h"

#include <memory>

namespace tolvane::utilities {

using report::Band;
using report::FontSpec;
using report::ReportDefinition;

namespace {

struct BeltOrderState
{
    QList<BeltOrderLine> lines;
    int current = 0;

    // Needs a current index inside the list, so it must not be called for an empty one.
    const BeltOrderLine &line() const { return lines.at(current); }
};

} // namespace

ReportDefinition beltOrderReport(const QList<BeltOrderLine> &lines)
{
    // Each callback holds its own shared pointer, which keeps the lines alive after this function
    // returns.
    auto state = std::make_shared<BeltOrderState>(BeltOrderState{lines, 0});
    ReportDefinition report;
    report.name = QStringLiteral("GradeOrder");
    report.reportTitle = QStringLiteral("Belt Order");
    report.page = report::PageSetup::a4();
    // Set before the width is read, since the bands are laid out across it.
    report.page.marginsMm = {12.7, 12.7, 12.7, 12.7};
    const double width = report.page.printableWidth();

    report.pageHeader = Band(14);
    report.pageHeader.text({0, 2, width, 10}, QStringLiteral("GRADING: NEW BELT REQUIREMENTS"),
                           FontSpec::arial(18).underlined(), Qt::AlignCenter);

    report::Group &belt = report.addGroup([state] { return state->line().beltStockItem; });
    belt.repeatHeader = true;
    belt.header = Band(2);
    belt.footer = Band(12);
    belt.footer.text({0, 1, width / 2, 8}, QStringLiteral("In Stock Total:"), FontSpec::arial(14),
                     Qt::AlignRight | Qt::AlignVCenter);
    // With a width of 184 the label ends at 92 and the figure runs from 96 to 184.
    belt.footer.text({width / 2 + 4, 1, width / 2 - 4, 8},
                     [state] { return QString::number(state->line().inStock); },
                     FontSpec::arial(14));
    belt.footer.rule({0, 10.5}, {width, 10.5});

    report::Group &grade = report.addGroup([state] { return state->line().gradeNumber; });
    grade.repeatHeader = true;
    grade.keepWithFirstRecord = true;
    grade.header = Band(9);
    grade.header.text({0, 1, width, 7}, [state] { return state->line().gradeDescription; },
                      FontSpec::arial(14), Qt::AlignCenter);

    report.detail = Band(5.5);
    report.detail.text({0, 0, width, 5.5}, [state] { return state->line().memberName; },
                       FontSpec::arial(10), Qt::AlignCenter);

    report.setRecords(int(lines.size()), [state](int index) { state->current = index; });
    return report;
}

} // namespace tolvane::utilities
