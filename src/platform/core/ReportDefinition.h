#pragma once

#include "storage/core/Money.h"
#include "storage/core/Result.h"

#include <QByteArray>
#include <QList>
#include <QMarginsF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

namespace tolvane::report {

// A font as the forms name it; "Arial" and "Courier" are painted with the metric-compatible
// Liberation Sans and Liberation Mono.
struct FontSpec
{
    QString family = QStringLiteral("Arial");
    double pointSize = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    static FontSpec arial(double pointSize) { return {QStringLiteral("Arial"), pointSize}; }
    static FontSpec courier(double pointSize) { return {QStringLiteral("Courier"), pointSize}; }
    FontSpec boldened() const
    {
        FontSpec font = *this;
        font.bold = true;
        return font;
    }
    FontSpec italicised() const
    {
        FontSpec font = *this;
        font.italic = true;
        return font;
    }
    FontSpec underlined() const
    {
        FontSpec font = *this;
        font.underline = true;
        return font;
    }
    // The distance between the lines of a text of several lines, in millimetres: the line
    // spacing of the Liberation fonts, so that a band that grows with its text fits it.
    double lineHeightMm() const { return pointSize * 25.4 / 72.0 * 1.15; }

    bool operator==(const FontSpec &) const = default;
};

enum class Orientation
{
    Portrait,
    Landscape,
};

// The paper as it lies in front of the reader, and the margins, all in millimetres.
struct PageSetup
{
    QSizeF sizeMm{210, 297};
    QMarginsF marginsMm{10, 10, 10, 10};

    static PageSetup a4(Orientation orientation = Orientation::Portrait);
    double printableWidth() const { return sizeMm.width() - marginsMm.left() - marginsMm.right(); }
};

enum class ItemKind
{
    Text,
    Rule,
    Frame,
    Picture,
    Barcode,
};

// A frame on every side of a text or picture.
inline constexpr Qt::Edges allEdges = Qt::TopEdge | Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge;

// One item of a band. Its rectangle is in millimetres from the band's top-left corner (a
// rule runs from the rectangle's top-left to its bottom-right corner). Texts are read when
// the band is laid out, so that a detail band's items show the record being laid out.
struct Item
{
    ItemKind kind = ItemKind::Text;
    QRectF rect;
    std::function<QString()> text; // the text, or the bar code's text
    std::function<QByteArray()> picture;
    // A page number text, filled in once the number of pages is known.
    std::function<QString(int page, int pages)> pageText;
    FontSpec font;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    Qt::Edges frame;       // sides of a frame drawn around a text or picture
    double penWidth = 0.2; // rules and frames, in millimetres
    // A text of several lines makes the item, and its band, taller than designed.
    bool stretch = false;
};

class Band
{
public:
    Band() = default;
    explicit Band(double heightMm) : height(heightMm) {}

    double height = 0;
    QList<Item> items;
    // A summary band that sits at the foot of the last page rather than under the details.
    bool alignToBottom = false;

    bool isEmpty() const { return height <= 0 && items.isEmpty(); }

    // The returned item stays valid until the next item is added: set its frame or stretch
    // there and then.
    Item &text(const QRectF &rect, const QString &fixed, const FontSpec &font = {},
               Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
    Item &text(const QRectF &rect, std::function<QString()> value, const FontSpec &font = {},
               Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
    // "Page:" and the number, "Page 2 of 5" and the like.
    Item &pageNumber(const QRectF &rect, std::function<QString(int page, int pages)> value,
                     const FontSpec &font = {},
                     Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
    Item &rule(const QPointF &from, const QPointF &to, double penWidthMm = 0.2);
    Item &frame(const QRectF &rect, double penWidthMm = 0.2);
    // The picture's file bytes, fitted into the rectangle with its proportions kept.
    Item &picture(const QRectF &rect, std::function<QByteArray()> bytes);
    // A Code 39 bar code drawn to fill the rectangle exactly.
    Item &barcode(const QRectF &rect, std::function<QString()> value);

private:
    Item &add(Item item);
};

// Records are grouped while the key stays the same from one record to the next.
struct Group
{
    std::function<QVariant()> key;
    Band header;
    Band footer;
    bool newPage = false; // each group after the first starts a new page
    // The header is placed again at the top of every further page the group runs onto.
    bool repeatHeader = false;
    // The header never stands alone at the foot of a page or column: when it does not fit
    // there together with the group's first record, both start the next one.
    bool keepWithFirstRecord = false;
};

// A sum over the detail records, started again at each header of its group (or over the
// whole report). Footers and the summary read `value`.
struct Total
{
    std::function<Money()> amount;
    int group = -1;
    Money value;
};

// A banded report form: page header and footer on every page, the title on the first page
// only, the column header under the page header on every page, the detail band once a record
// in one or more columns filled downwards, group headers and footers around runs of records,
// and the summary after the last record.
class ReportDefinition
{
public:
    QString name;        // the form's short name, used in file names
    QString reportTitle; // the preview's caption and the print job's name
    PageSetup page;
    int columns = 1;
    double columnSpacingMm = 0;

    Band title;
    Band pageHeader;
    Band columnHeader;
    Band detail;
    Band summary;
    Band pageFooter;
    QList<Group> groups; // the outermost first

    // The records: the layout makes record i (0 to count - 1) current through `select`
    // before it reads the items that show it.
    void setRecords(int count, std::function<void(int)> select)
    {
        m_recordCount = count;
        m_select = std::move(select);
    }
    int recordCount() const { return m_recordCount; }
    void selectRecord(int index) const
    {
        if (m_select)
            m_select(index);
    }
    // For records read from the database as the pages show them: the failure met reading them
    // since the layout last asked, which it asks after reading each page. A page read with a
    // failure is never shown, printed or written: the run stops with the failure.
    void setReadCheck(std::function<Result<>()> check) { m_readCheck = std::move(check); }
    Result<> readCheck() const { return m_readCheck ? m_readCheck() : Result<>(); }

    // The returned group stays valid until the next group is added: fill its bands there.
    Group &addGroup(std::function<QVariant()> key, bool newPage = false);
    // `group` is the index of the group whose headers start the sum again. The total stays
    // at the same address for the life of the definition, so bands can read it.
    const Total &addTotal(std::function<Money()> amount, int group = -1);
    const std::vector<std::unique_ptr<Total>> &totals() const { return m_totals; }

    double columnWidth() const;

private:
    int m_recordCount = 0;
    std::function<void(int)> m_select;
    std::function<Result<>()> m_readCheck;
    std::vector<std::unique_ptr<Total>> m_totals;
};

} // namespace tolvane::report
