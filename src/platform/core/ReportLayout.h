#pragma once

#include "platform/core/ReportDefinition.h"
#include "platform/core/ReportPages.h"

#include <QList>
#include <memory>

namespace tolvane::report {

// The report's bands laid out into pages: which band lands where on which page, with the record
// and the totals it shows there. Laying out reads every record once in order (and the last
// record of a group again for its footer), but only the group keys and the texts that stretch
// their bands; a page's items are read when the page is asked for, so that the first page of a
// report of a thousand pages is ready as soon as the pages are counted. The plan keeps where
// each page began, not where each band went, so that it grows with the pages and not with the
// records; a page asked for is laid out again from there. The totals of the
// definition are started again, so a definition can be laid out repeatedly. The plan reads the
// definition, which must outlive it.
class PagePlan
{
public:
    explicit PagePlan(const ReportDefinition &report);

    int pageCount() const;
    // The page's items, its page numbers filled in; empty for a page that does not exist. The
    // failure when the records it shows could not be read.
    Result<ReportPage> page(int index) const;
    // Every page, read; or the first failure met reading them.
    Result<ReportPages> model() const;
    // The report's name, title and page size with no page read.
    ReportPages emptyModel() const;
    // The pages read one at a time, as they are painted.
    PageSequence sequence() const;

    // Where the layout stood as a page began.
    struct Page;

private:
    const ReportDefinition &m_report;
    std::shared_ptr<QList<Page>> m_pages;
};

// Lays the report's bands out into pages and reads every page.
Result<ReportPages> layoutReport(const ReportDefinition &report);

} // namespace tolvane::report
