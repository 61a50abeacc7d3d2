/*
 * Builds the printable stock forms: a priced listing, a bar-code listing and label sheets. Each
 * builder shares one state object between the form's record callback, which sets the index of the
 * current item, and the cell callbacks, which read that item when the form is rendered. The index
 * must therefore be set for a record before its cells are read. Layout is fixed while building;
 * only the cell contents wait for the record.
 */
#include "reports/ui/StockForms.h"

#include "platform/core/Formats.h"
#include "reports/ui/FormParts.h"

#include <memory>

namespace tolvane::reports {

using report::Band;
using report::FontSpec;
using report::ReportDefinition;

namespace {

// The state owns its list, and the callbacks hold it through a shared pointer, so a form stays
// usable after the caller's list is gone. item() needs a non-empty list and an index within it.
struct StockState
{
    QList<StockLine> items;
    int current = 0;

    const StockLine &item() const { return items.at(current); }
};

constexpr double barcodeWidth = 70.9;

// Sets up what the forms have in common. An empty list gives zero records. The record callback
// only moves the index, so it must capture the same state object that the caller's cell callbacks
// use.
ReportDefinition stockForm(const QList<StockLine> &items, const std::shared_ptr<StockState> &state,
                           const QString &name, const QString &title)
{
    ReportDefinition form;
    form.name = name;
    form.reportTitle = title;
    form.setRecords(int(items.size()), [state](int index) { state->current = index; });
    return form;
}

// A frame with the form's title, centred, and the moment it is printed under it.
Band framedHeading(const QString &title, double width)
{
    // The frame ends at 18 in a band of 20, which leaves a gap of 2 before the column titles.
    Band band(20);
    band.frame({0, 0, width, 18});
    band.text({0, 1.5, width, 8}, title, FontSpec::arial(16).boldened().italicised(), alignCentre);
    band.text({0, 10.5, width, 6}, printedAt(), FontSpec::arial(9), alignCentre);
    return band;
}

// One column list places the titles, the dividing rules and some or all of the cells, so a changed
// left or width has to be checked against the detail band too.
struct Column
{
    QString title;
    double left;
    double width;
};

Band columnTitles(const QList<Column> &columns, double width)
{
    Band band(8);
    const FontSpec font = FontSpec::arial(9).boldened().italicised();
    for (const Column &column : columns)
        band.text({column.left, 1, column.width, 6}, column.title, font, alignCentre);
    band.rule({0, 7.5}, {width, 7.5});
    return band;
}

Band pageNumberFooter(double width)
{
    Band band(7);
    band.rule({0, 0.5}, {width, 0.5});
    addPageNumber(band, {width - 40, 1, 40, 6});
    return band;
}

// Starts at the second column, so no rule stands left of the first. Columns are laid out with a
// gap of 1, and the rule runs down its middle: a column ending at 70 and the next starting at 71
// give a rule at 70.5.
void addColumnRules(Band &band, const QList<Column> &columns, double height)
{
    for (qsizetype i = 1; i < columns.size(); ++i)
        band.rule({columns[i].left - 0.5, 0}, {columns[i].left - 0.5, height});
}

} // namespace

ReportDefinition stockListForm(const QList<StockLine> &items)
{
    const auto state = std::make_shared<StockState>(StockState{items, 0});
    ReportDefinition form =
        stockForm(items, state, QStringLiteral("stockprint"), QStringLiteral("Stock Listing"));
    const double width = form.page.printableWidth();
    const QList<Column> columns = {
        {QStringLiteral("ITEM DESCRIPTION"), 0, 70}, {QStringLiteral("Ex-VAT"), 71, 19},
        {QStringLiteral("TAX %"), 91, 14},           {QStringLiteral("Inc-VAT"), 106, 19},
        {QStringLiteral("SUP CODE"), 126, 27},       {QStringLiteral("RETAIL"), 154, 19},
        {QStringLiteral("IN STOCK"), 174, 16}};
    form.pageHeader = framedHeading(QStringLiteral("STOCK LISTING"), width);
    form.columnHeader = columnTitles(columns, width);
    form.pageFooter = pageNumberFooter(width);

    Band &band = form.detail;
    band = Band(5.5);
    // Insets a cell by 0.5 on both sides to keep text off the rules: column 1, from 71 to 90,
    // gives a cell from 71.5 to 89.5. The reference captures are sound because this lambda is used
    // only while building, whereas the cell callbacks run later and capture the state by value.
    const auto cell = [&band, &columns](int column) {
        return QRectF(columns[column].left + 0.5, 0, columns[column].width - 1, 5.5);
    };
    const FontSpec font = FontSpec::arial(9);
    band.text(
        cell(0), [state] { return state->item().description; }, font);
    band.text(
        cell(1), [state] { return formatAmount(state->item().grossCost); }, font, alignRight);
    band.text(
        cell(2), [state] { return formatMask(QStringLiteral("0.00"), state->item().vatRate); },
        font, alignRight);
    band.text(
        cell(3), [state] { return formatAmount(state->item().incVat); }, font, alignRight);
    band.text(
        cell(4), [state] { return state->item().supplierProductCode; }, FontSpec::arial(7),
        alignCentre);
    // RETAIL prints netCost, the same field that the bar-code listing and the labels show as the
    // price.
    band.text(
        cell(5), [state] { return formatAmount(state->item().netCost); }, FontSpec::arial(8),
        alignRight);
    band.text(
        cell(6),
        [state] {
            // An item without a total prints an empty cell, while a total of zero prints 0.
            const std::optional<qint32> total = state->item().total;
            return total ? QString::number(*total) : QString();
        },
        font, alignRight);
    addColumnRules(band, columns, 5.5);
    return form;
}

ReportDefinition barcodeListForm(const QList<StockLine> &items, BarcodeKind kind)
{
    const bool large = kind == BarcodeKind::LargeBars;
    const auto state = std::make_shared<StockState>(StockState{items, 0});
    ReportDefinition form = stockForm(
        items, state, large ? QStringLiteral("stockprint4") : QStringLiteral("stockprint1"),
        QStringLiteral("Stock Bar Codes"));
    const double width = form.page.printableWidth();
    const QList<Column> columns = {{QStringLiteral("ITEM DESCRIPTION"), 0, 80},
                                   {QStringLiteral("BAR CODE"), 81, 88},
                                   {QStringLiteral("PRICE"), 170, 20}};
    form.pageHeader = framedHeading(QStringLiteral("STOCK BAR CODE LISTING"), width);
    form.columnHeader = columnTitles(columns, width);
    form.pageFooter = pageNumberFooter(width);

    // Row height and bar height change together. The centring below leaves (13.2 - 9.3) / 2 = 1.95
    // above and below the normal bars, and 2 around the large ones.
    const double height = large ? 23.8 : 13.2;
    const double barHeight = large ? 19.8 : 9.3;
    const FontSpec font = FontSpec::arial(large ? 13 : 10);
    Band &band = form.detail;
    band = Band(height);
    band.text(
        {1, 0, 78, height}, [state] { return state->item().description; }, font);
    // Centres the bars in their column: 81 + (88 - 70.9) / 2 puts the left edge at 89.55. Large
    // bars grow in height only; the width stays the same.
    band.barcode({columns[1].left + (columns[1].width - barcodeWidth) / 2, (height - barHeight) / 2,
                  barcodeWidth, barHeight},
                 [state] { return stockBarcodeText(state->item().unique); });
    band.text(
        {171, 0, 18, height}, [state] { return formatAmount(state->item().netCost); }, font,
        alignRight);
    addColumnRules(band, columns, height);
    band.rule({0, height}, {width, height});
    return form;
}

ReportDefinition labelSheetForm(const QList<StockLine> &items, LabelSheet sheet)
{
    const bool one = sheet == LabelSheet::OneItem;
    const auto state = std::make_shared<StockState>(StockState{items, 0});
    ReportDefinition form =
        stockForm(items, state, one ? QStringLiteral("stockprint3") : QStringLiteral("stockprint2"),
                  QStringLiteral("Stock Labels"));
    // Margins, column count and spacing are set before columnWidth() is read below, because the
    // label's text boxes and bar position are worked out from that width.
    form.page.marginsMm = QMarginsF(4, one ? 0 : 13.5, 4, 13.5);
    form.columns = 2;
    form.columnSpacingMm = 4;
    const double height = one ? 33.9 : 33.6;
    const double width = form.columnWidth();
    Band &band = form.detail;
    band = Band(height);
    band.text(
        {2, 2, width - 4, 7}, [state] { return state->item().description; }, FontSpec::arial(10),
        alignCentre);
    band.barcode({(width - barcodeWidth) / 2, 11.5, barcodeWidth, 9.3},
                 [state] { return stockBarcodeText(state->item().unique); });
    band.text(
        {2, 23, width - 4, 7}, [state] { return formatAmount(state->item().netCost); },
        FontSpec::arial(10), alignCentre);
    return form;
}

} // namespace tolvane::reports
