#include "platform/core/ReportLayout.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace tolvane::report {

namespace {

constexpr double tolerance = 1e-6;

// A band with its items read, ready to be put at a place on a page.
struct PreparedBand
{
    double height = 0;
    QList<PlacedItem> items; // relative to the band
    // The band's page numbers: the item's place in `items` and how its text is made.
    QList<std::pair<qsizetype, const std::function<QString(int, int)> *>> pageTexts;
};

qsizetype lineCount(const QString &text)
{
    return text.count(u'\n') + 1;
}

PreparedBand prepare(const Band &band)
{
    PreparedBand prepared;
    prepared.items.reserve(band.items.size());
    double growth = 0;
    for (const Item &item : band.items) {
        PlacedItem placed;
        placed.kind = item.kind;
        placed.rect = item.rect;
        placed.font = item.font;
        placed.alignment = item.alignment;
        placed.frame = item.frame;
        placed.penWidth = item.penWidth;
        if (item.text)
            placed.text = item.text();
        if (item.picture)
            placed.picture = item.picture();
        if (item.stretch && item.kind == ItemKind::Text) {
            const double needed = double(lineCount(placed.text)) * item.font.lineHeightMm();
            if (needed > item.rect.height()) {
                growth = std::max(growth, needed - item.rect.height());
                placed.rect.setHeight(needed);
            }
        }
        if (item.pageText)
            prepared.pageTexts.append({prepared.items.size(), &item.pageText});
        prepared.items.append(std::move(placed));
    }
    // A frame drawn to the band's foot frames the whole band, grown as it is.
    for (qsizetype i = 0; i < prepared.items.size(); ++i) {
        PlacedItem &placed = prepared.items[i];
        if (placed.kind == ItemKind::Frame &&
            band.items.at(i).rect.bottom() >= band.height - tolerance)
            placed.rect.setHeight(placed.rect.height() + growth);
    }
    prepared.height = band.height + growth;
    return prepared;
}

class Layout
{
public:
    explicit Layout(const ReportDefinition &report) : m_report(report)
    {
        m_pages.name = report.name;
        m_pages.reportTitle = report.reportTitle;
        m_pages.pageSizeMm = report.page.sizeMm;
    }

    ReportPages run()
    {
        for (const auto &total : m_report.totals())
            total->value = Money();
        startPage();
        const int count = m_report.recordCount();
        const qsizetype levels = m_report.groups.size();
        QVariantList previousKeys;
        for (int index = 0; index < count; ++index) {
            m_report.selectRecord(index);
            const QVariantList keys = groupKeys();
            qsizetype changed = 0;
            if (index > 0) {
                while (changed < levels && keys[changed] == previousKeys[changed])
                    ++changed;
                if (changed < levels) {
                    m_report.selectRecord(index - 1);
                    placeFooters(changed);
                    m_report.selectRecord(index);
                }
            }
            // One new page before the headers, however many of the groups ask for it.
            bool pageWanted = false;
            for (qsizetype level = changed; level < levels; ++level)
                pageWanted = pageWanted || m_report.groups[level].newPage;
            if (pageWanted && index > 0 && m_pageHasFlow)
                newPage();
            for (qsizetype level = changed; level < levels; ++level) {
                resetTotals(int(level));
                m_openGroups = level;
                flow(m_report.groups[level].header);
            }
            m_openGroups = levels;
            for (const auto &total : m_report.totals()) {
                if (total->amount)
                    total->value += total->amount();
            }
            flow(m_report.detail);
            previousKeys = keys;
        }
        if (count > 0)
            placeFooters(0);
        placeSummary();
        finishPage();
        resolvePageNumbers();
        return std::move(m_pages);
    }

private:
    QVariantList groupKeys() const
    {
        QVariantList keys;
        for (const Group &group : m_report.groups)
            keys.append(group.key ? group.key() : QVariant());
        return keys;
    }

    void resetTotals(int level)
    {
        for (const auto &total : m_report.totals()) {
            if (total->group == level)
                total->value = Money();
        }
    }

    void placeFooters(qsizetype downToLevel)
    {
        for (qsizetype level = m_report.groups.size() - 1; level >= downToLevel; --level) {
            m_openGroups = level + 1;
            flow(m_report.groups[level].footer);
        }
        m_openGroups = downToLevel;
    }

    double left() const { return m_report.page.marginsMm.left(); }
    double pageHeight() const { return m_report.page.sizeMm.height(); }
    double footerTop() const
    {
        return pageHeight() - m_report.page.marginsMm.bottom() - m_report.pageFooter.height;
    }

    void put(PreparedBand &&band, double x, double y)
    {
        ReportPage &page = m_pages.pages.last();
        for (const auto &[item, text] : band.pageTexts)
            m_pageNumbers.append({m_pages.pages.size() - 1, page.items.size() + item, text});
        for (PlacedItem &item : band.items) {
            item.rect.translate(x, y);
            page.items.append(std::move(item));
        }
    }

    void startPage()
    {
        // A page holds about as many items as the one before it: room for them at once spares
        // growing the list item by item on every page of a long report.
        const qsizetype expected = m_pages.pages.isEmpty() ? 0 : m_pages.pages.last().items.size();
        m_pages.pages.append(ReportPage());
        m_pages.pages.last().items.reserve(expected);
        double y = m_report.page.marginsMm.top();
        std::vector<const Band *> bands = {&m_report.pageHeader};
        if (m_pages.pages.size() == 1)
            bands.push_back(&m_report.title);
        bands.push_back(&m_report.columnHeader);
        for (const Band *band : bands) {
            if (band->isEmpty())
                continue;
            PreparedBand prepared = prepare(*band);
            const double height = prepared.height;
            put(std::move(prepared), left(), y);
            y += height;
        }
        m_column = 0;
        m_columnTop = y;
        m_columnY = y;
        m_lowestFlow = y;
        m_pageHasFlow = false;
        m_columnHasFlow = false;
    }

    void finishPage()
    {
        if (!m_report.pageFooter.isEmpty())
            put(prepare(m_report.pageFooter), left(), footerTop());
    }

    void newPage()
    {
        finishPage();
        startPage();
    }

    // The bands between the headers and the footer run down the columns, one column after
    // the other, and on to the next page.
    void flow(const Band &band)
    {
        if (band.isEmpty())
            return;
        PreparedBand prepared = prepare(band);
        const double height = prepared.height;
        if (m_columnHasFlow && m_columnY + height > footerTop() + tolerance) {
            if (m_column + 1 < std::max(m_report.columns, 1)) {
                ++m_column;
                m_columnY = m_columnTop;
                m_columnHasFlow = false;
            } else {
                newPage();
                repeatHeaders();
            }
        }
        const double x = left() + m_column * (m_report.columnWidth() + m_report.columnSpacingMm);
        put(std::move(prepared), x, m_columnY);
        m_columnY += height;
        m_lowestFlow = std::max(m_lowestFlow, m_columnY);
        m_pageHasFlow = true;
        m_columnHasFlow = true;
    }

    // The headers of the groups still open that ask to be repeated, at the top of a page
    // their group runs onto.
    void repeatHeaders()
    {
        for (qsizetype level = 0; level < m_openGroups; ++level) {
            const Band &header = m_report.groups[level].header;
            if (!m_report.groups[level].repeatHeader || header.isEmpty())
                continue;
            PreparedBand prepared = prepare(header);
            const double height = prepared.height;
            put(std::move(prepared), left(), m_columnY);
            m_columnY += height;
            m_lowestFlow = std::max(m_lowestFlow, m_columnY);
        }
    }

    void placeSummary()
    {
        const Band &summary = m_report.summary;
        if (summary.isEmpty())
            return;
        PreparedBand prepared = prepare(summary);
        if (m_pageHasFlow && m_lowestFlow + prepared.height > footerTop() + tolerance)
            newPage();
        const double y = summary.alignToBottom ? footerTop() - prepared.height : m_lowestFlow;
        put(std::move(prepared), left(), y);
    }

    void resolvePageNumbers()
    {
        const int pages = int(m_pages.pages.size());
        for (const PageNumber &number : m_pageNumbers)
            m_pages.pages[number.page].items[number.item].text =
                (*number.text)(int(number.page) + 1, pages);
    }

    struct PageNumber
    {
        qsizetype page;
        qsizetype item;
        const std::function<QString(int, int)> *text; // of an item of the definition
    };

    const ReportDefinition &m_report;
    ReportPages m_pages;
    QList<PageNumber> m_pageNumbers;
    qsizetype m_openGroups = 0; // groups whose header is placed and whose footer is not
    int m_column = 0;
    double m_columnTop = 0;
    double m_columnY = 0;
    double m_lowestFlow = 0;
    bool m_pageHasFlow = false;
    bool m_columnHasFlow = false;
};

} // namespace

ReportPages layoutReport(const ReportDefinition &report)
{
    return Layout(report).run();
}

} // namespace tolvane::report
