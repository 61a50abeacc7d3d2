/*
 * Builds the parts of a report form: bands with their items, groups, totals and the page measures.
 * Contents are stored as functions and nothing is read here; the layout calls them once the right
 * record is current. What those functions capture must therefore live as long as the definition is
 * laid out.
 */
#include "platform/core/ReportDefinition.h"

namespace tolvane::report {

PageSetup PageSetup::a4(Orientation orientation)
{
    PageSetup setup;
    if (orientation == Orientation::Landscape)
        setup.sizeMm = QSizeF(297, 210);
    return setup;
}

Item &Band::add(Item item)
{
    items.append(std::move(item));
    return items.last();
}

Item &Band::text(const QRectF &rect, const QString &fixed, const FontSpec &font,
                 Qt::Alignment alignment)
{
    // The text is captured by value, so the caller's string may go away before the layout reads
    // it.
    return text(
        rect, [fixed] { return fixed; }, font, alignment);
}

Item &Band::text(const QRectF &rect, std::function<QString()> value, const FontSpec &font,
                 Qt::Alignment alignment)
{
    Item item;
    item.kind = ItemKind::Text;
    item.rect = rect;
    item.text = std::move(value);
    item.font = font;
    item.alignment = alignment;
    return add(std::move(item));
}

Item &Band::pageNumber(const QRectF &rect, std::function<QString(int, int)> value,
                       const FontSpec &font, Qt::Alignment alignment)
{
    Item item;
    item.kind = ItemKind::Text;
    item.rect = rect;
    // Only pageText is set, because the number of pages is not known until the whole report has
    // been counted.
    item.pageText = std::move(value);
    item.font = font;
    item.alignment = alignment;
    return add(std::move(item));
}

Item &Band::rule(const QPointF &from, const QPointF &to, double penWidthMm)
{
    Item item;
    item.kind = ItemKind::Rule;
    // The two points become opposite corners, so a level rule has a rectangle of zero height.
    item.rect = QRectF(from, to);
    item.penWidth = penWidthMm;
    return add(std::move(item));
}

Item &Band::frame(const QRectF &rect, double penWidthMm)
{
    Item item;
    item.kind = ItemKind::Frame;
    item.rect = rect;
    item.penWidth = penWidthMm;
    return add(std::move(item));
}

Item &Band::picture(const QRectF &rect, std::function<QByteArray()> bytes)
{
    Item item;
    item.kind = ItemKind::Picture;
    item.rect = rect;
    item.picture = std::move(bytes);
    return add(std::move(item));
}

Item &Band::barcode(const QRectF &rect, std::function<QString()> value)
{
    Item item;
    item.kind = ItemKind::Barcode;
    item.rect = rect;
    item.text = std::move(value);
    return add(std::move(item));
}

Group &ReportDefinition::addGroup(std::function<QVariant()> key, bool newPage)
{
    Group group;
    group.key = std::move(key);
    group.newPage = newPage;
    groups.append(std::move(group));
    return groups.last();
}

const Total &ReportDefinition::addTotal(std::function<Money()> amount, int group)
{
    // Each total has its own allocation, so growth of the vector moves pointers and not the totals
    // that bands refer to.
    auto total = std::make_unique<Total>();
    total->amount = std::move(amount);
    total->group = group;
    m_totals.push_back(std::move(total));
    return *m_totals.back();
}

double ReportDefinition::columnWidth() const
{
    // A column count below 1 is taken as 1, which avoids dividing by zero. With 190 mm printable,
    // two columns and 10 mm between them, each is (190 - 10) / 2 = 90 mm wide.
    const int count = std::max(columns, 1);
    return (page.printableWidth() - (count - 1) * columnSpacingMm) / count;
}

} // namespace tolvane::report
