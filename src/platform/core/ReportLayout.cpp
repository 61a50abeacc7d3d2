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

// The height a band takes with the record being laid out: only a text that stretches is read.
double bandHeight(const Band &band)
{
    double growth = 0;
    for (const Item &item : band.items) {
        if (item.stretch && item.kind == ItemKind::Text) {
            const qsizetype lines = item.text ? lineCount(item.text()) : 1;
            growth =
                std::max(growth, double(lines) * item.font.lineHeightMm() - item.rect.height());
        }
    }
    return band.height + growth;
}

} // namespace

// Where the layout stood at the start of a record: enough to lay out again from there the pages
// that begin while that record is placed, so that the plan keeps one of these per page rather
// than the place of every band.
struct PagePlan::Page
{
    int record = 0; // the record about to be placed; the record count for the report's end
    int page = 0;   // the page being filled when that record's turn came
    QVariantList previousKeys;
    QList<Money> totals;
    qsizetype openGroups = 0;
    int column = 0;
    double columnTop = 0;
    double columnY = 0;
    double lowestFlow = 0;
    bool pageHasFlow = false;
    bool columnHasFlow = false;
    bool fromStart = true; // the first page: laid out from the report's start
};

namespace {

// Decides which band goes where on which page, reading only the group keys and the texts that
// stretch their bands. Counting, it notes where each page began; drawing one page, it lays out
// again from that point and reads the items of that page's bands only.
class Layout
{
public:
    // Counts the pages, noting where each begins.
    Layout(const ReportDefinition &report, QList<PagePlan::Page> &starts)
        : m_report(report), m_starts(&starts)
    {
    }

    // Reads the items of one page of `pageCount`.
    Layout(const ReportDefinition &report, int page, int pageCount)
        : m_report(report), m_target(page), m_pageCount(pageCount)
    {
    }

    void run(const PagePlan::Page &from)
    {
        const int count = m_report.recordCount();
        int index = from.record;
        if (from.fromStart) {
            for (const auto &total : m_report.totals())
                total->value = Money();
            m_at.page = -1;
            startPage();
        } else {
            restore(from);
        }
        const qsizetype levels = m_report.groups.size();
        for (; index < count && !isPastTarget(); ++index) {
            noteIteration(index);
            select(index);
            const QVariantList keys = groupKeys();
            qsizetype changed = 0;
            if (index > 0) {
                while (changed < levels && keys[changed] == m_at.previousKeys[changed])
                    ++changed;
                if (changed < levels) {
                    select(index - 1);
                    placeFooters(changed);
                    select(index);
                }
            }
            // One new page before the headers, however many of the groups ask for it.
            bool pageWanted = false;
            for (qsizetype level = changed; level < levels; ++level)
                pageWanted = pageWanted || m_report.groups[level].newPage;
            if (pageWanted && index > 0 && m_at.pageHasFlow)
                newPage();
            keepHeadersWithRecord(changed);
            for (qsizetype level = changed; level < levels; ++level) {
                resetTotals(int(level));
                m_at.openGroups = level;
                flow(m_report.groups[level].header);
            }
            m_at.openGroups = levels;
            for (const auto &total : m_report.totals()) {
                if (total->amount)
                    total->value += total->amount();
            }
            flow(m_report.detail);
            m_at.previousKeys = keys;
        }
        if (isPastTarget())
            return;
        noteIteration(count);
        if (count > 0)
            placeFooters(0);
        placeSummary();
        finishPage();
    }

    ReportPage takePage() { return std::move(m_items); }

private:
    bool isPastTarget() const { return m_target >= 0 && m_at.page > m_target; }

    // Counting, where the record about to be placed begins, in case a page begins with it.
    void noteIteration(int record)
    {
        if (!m_starts)
            return;
        // The totals' list is kept, so that noting a record allocates nothing.
        QList<Money> totals = std::move(m_iteration.totals);
        m_iteration = m_at;
        m_iteration.record = record;
        m_iteration.fromStart = false;
        const auto &running = m_report.totals();
        totals.resize(qsizetype(running.size()));
        for (std::size_t i = 0; i < running.size(); ++i)
            totals[qsizetype(i)] = running[i]->value;
        m_iteration.totals = std::move(totals);
    }

    void restore(const PagePlan::Page &state)
    {
        m_at = state;
        for (qsizetype i = 0; i < state.totals.size(); ++i)
            m_report.totals()[std::size_t(i)]->value = state.totals[i];
        if (state.record > 0)
            select(state.record - 1);
    }

    void select(int index)
    {
        m_record = index;
        m_report.selectRecord(index);
    }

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
            m_at.openGroups = level + 1;
            flow(m_report.groups[level].footer);
        }
        m_at.openGroups = downToLevel;
    }

    double left() const { return m_report.page.marginsMm.left(); }
    double pageHeight() const { return m_report.page.sizeMm.height(); }
    double footerTop() const
    {
        return pageHeight() - m_report.page.marginsMm.bottom() - m_report.pageFooter.height;
    }

    // On the page being drawn, the band's items as the current record and totals show them.
    void put(const Band &band, double x, double y)
    {
        if (m_at.page != m_target)
            return;
        // A band placed before the first record reads the first, as the forms start there.
        if (m_record < 0 && m_report.recordCount() > 0)
            select(0);
        PreparedBand prepared = prepare(band);
        for (const auto &[item, text] : prepared.pageTexts)
            prepared.items[item].text = (*text)(m_target + 1, m_pageCount);
        for (PlacedItem &item : prepared.items) {
            item.rect.translate(x, y);
            m_items.items.append(std::move(item));
        }
    }

    void startPage()
    {
        if (m_starts)
            m_starts->append(m_starts->isEmpty() ? PagePlan::Page() : m_iteration);
        ++m_at.page;
        double y = m_report.page.marginsMm.top();
        std::vector<const Band *> bands = {&m_report.pageHeader};
        if (m_at.page == 0)
            bands.push_back(&m_report.title);
        bands.push_back(&m_report.columnHeader);
        for (const Band *band : bands) {
            if (band->isEmpty())
                continue;
            put(*band, left(), y);
            y += bandHeight(*band);
        }
        m_at.column = 0;
        m_at.columnTop = y;
        m_at.columnY = y;
        m_at.lowestFlow = y;
        m_at.pageHasFlow = false;
        m_at.columnHasFlow = false;
    }

    void finishPage()
    {
        if (!m_report.pageFooter.isEmpty())
            put(m_report.pageFooter, left(), footerTop());
    }

    void newPage()
    {
        finishPage();
        startPage();
    }

    // Headers about to be placed from a level down that keep with the record they open go to
    // the next column or page with it when they would fit here only without it.
    void keepHeadersWithRecord(qsizetype fromLevel)
    {
        double height = 0;
        bool keep = false;
        for (qsizetype level = fromLevel; level < m_report.groups.size(); ++level) {
            const Band &header = m_report.groups[level].header;
            keep = keep || (m_report.groups[level].keepWithFirstRecord && !header.isEmpty());
            if (!header.isEmpty())
                height += bandHeight(header);
        }
        if (!keep)
            return;
        if (!m_report.detail.isEmpty())
            height += bandHeight(m_report.detail);
        m_at.openGroups = fromLevel;
        makeRoom(height);
    }

    // Moves on to the next column or page when a height does not fit below what the column
    // already holds.
    void makeRoom(double height)
    {
        if (!m_at.columnHasFlow || m_at.columnY + height <= footerTop() + tolerance)
            return;
        if (m_at.column + 1 < std::max(m_report.columns, 1)) {
            ++m_at.column;
            m_at.columnY = m_at.columnTop;
            m_at.columnHasFlow = false;
        } else {
            newPage();
            repeatHeaders();
        }
    }

    // The bands between the headers and the footer run down the columns, one column after
    // the other, and on to the next page.
    void flow(const Band &band)
    {
        if (band.isEmpty())
            return;
        const double height = bandHeight(band);
        makeRoom(height);
        const double x = left() + m_at.column * (m_report.columnWidth() + m_report.columnSpacingMm);
        put(band, x, m_at.columnY);
        m_at.columnY += height;
        m_at.lowestFlow = std::max(m_at.lowestFlow, m_at.columnY);
        m_at.pageHasFlow = true;
        m_at.columnHasFlow = true;
    }

    // The headers of the groups still open that ask to be repeated, at the top of a page
    // their group runs onto.
    void repeatHeaders()
    {
        for (qsizetype level = 0; level < m_at.openGroups; ++level) {
            const Band &header = m_report.groups[level].header;
            if (!m_report.groups[level].repeatHeader || header.isEmpty())
                continue;
            put(header, left(), m_at.columnY);
            m_at.columnY += bandHeight(header);
            m_at.lowestFlow = std::max(m_at.lowestFlow, m_at.columnY);
        }
    }

    void placeSummary()
    {
        const Band &summary = m_report.summary;
        if (summary.isEmpty())
            return;
        const double height = bandHeight(summary);
        if (m_at.pageHasFlow && m_at.lowestFlow + height > footerTop() + tolerance)
            newPage();
        const double y = summary.alignToBottom ? footerTop() - height : m_at.lowestFlow;
        put(summary, left(), y);
    }

    const ReportDefinition &m_report;
    QList<PagePlan::Page> *m_starts = nullptr; // counting: where each page begins
    int m_target = -1;                          // drawing: the page whose items are read
    int m_pageCount = 0;
    ReportPage m_items;
    PagePlan::Page m_iteration; // where the record being placed began
    // Where the layout stands: the page being filled (-1 before the first), the group keys of
    // the record placed last, the groups whose header is placed and whose footer is not, the
    // column and the heights in it.
    PagePlan::Page m_at;
    int m_record = -1;
};

} // namespace

PagePlan::PagePlan(const ReportDefinition &report)
    : m_report(report), m_pages(std::make_shared<QList<Page>>())
{
    Layout(report, *m_pages).run(Page());
}

int PagePlan::pageCount() const
{
    return int(m_pages->size());
}

Result<ReportPage> PagePlan::page(int index) const
{
    const int pages = pageCount();
    if (index < 0 || index >= pages)
        return ReportPage();
    Layout layout(m_report, index, pages);
    layout.run(m_pages->at(index));
    if (const Result<> read = m_report.readCheck(); !read)
        return read.failure();
    return layout.takePage();
}

Result<ReportPages> PagePlan::model() const
{
    ReportPages pages = emptyModel();
    pages.pages.reserve(pageCount());
    for (int index = 0; index < pageCount(); ++index) {
        Result<ReportPage> read = page(index);
        if (!read)
            return read.failure();
        pages.pages.append(std::move(*read));
    }
    return pages;
}

ReportPages PagePlan::emptyModel() const
{
    ReportPages pages;
    pages.name = m_report.name;
    pages.reportTitle = m_report.reportTitle;
    pages.pageSizeMm = m_report.page.sizeMm;
    return pages;
}

PageSequence PagePlan::sequence() const
{
    // The plan's pages are shared, so the sequence can outlive this object (not the definition).
    const PagePlan plan = *this;
    return {emptyModel(), pageCount(), [plan](int index) { return plan.page(index); }};
}

Result<ReportPages> layoutReport(const ReportDefinition &report)
{
    return PagePlan(report).model();
}

} // namespace tolvane::report
