#pragma once

#include "platform/core/ReportDefinition.h"
#include "storage/core/Result.h"

#include <QByteArray>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <functional>

namespace tolvane::report {

// One item where it lands on a page, its text read: what the painter draws.
struct PlacedItem
{
    ItemKind kind = ItemKind::Text;
    QRectF rect; // millimetres from the page's top-left corner
    QString text;
    QByteArray picture;
    FontSpec font;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    Qt::Edges frame;
    double penWidth = 0.2;
};

} // namespace tolvane::report

// Moved as bytes when a page's list of items grows: a report of a thousand pages places
// hundreds of thousands of items.
Q_DECLARE_TYPEINFO(tolvane::report::PlacedItem, Q_RELOCATABLE_TYPE);

namespace tolvane::report {

struct ReportPage
{
    QList<PlacedItem> items;
};

// A laid-out report: pages of positioned items. The preview, the printer and the PDF all
// paint this one model.
struct ReportPages
{
    QString name;
    QString reportTitle;
    QSizeF pageSizeMm{210, 297};
    QList<ReportPage> pages;

    // Every item on one line: page number, kind, position and size in millimetres, text.
    QString dump() const;
    // The texts of one page's text items, in the order they were laid out (tests, checks).
    QStringList texts(int pageIndex) const;
};

// The pages a painter draws, each read when it is drawn: the report's name, title and page size
// (`model`, whose own pages may be left empty), the number of pages and the page of a number,
// or why that page cannot be read.
struct PageSequence
{
    ReportPages model;
    int count = 0;
    std::function<Result<ReportPage>(int index)> page;

    // Over a model that holds its pages.
    static PageSequence of(const ReportPages &pages);
};

QString kindName(ItemKind kind);

} // namespace tolvane::report
