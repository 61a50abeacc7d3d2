#pragma once

#include "platform/core/ReportPages.h"
#include "storage/core/Result.h"

#include <QHash>
#include <QList>
#include <QSizeF>
#include <QString>
#include <optional>

namespace tolvane {

// A label file: the label's size and its texts and bar codes, each either a named field set
// at print time or a fixed text. The file is plain text, one statement a line, "#" starts a
// comment:
//
//   label width=89 height=36
//   text field=stocktitle x=2 y=1.5 w=85 h=6 font=Arial size=11 bold align=center
//   text value="PRE PAY TICKET" x=2 y=8 w=85 h=5
//   barcode field=bctext x=6 y=8 w=77 h=16
//
// Sizes and positions are in millimetres; align is left, center or right; bold, italic and
// underline stand alone.
class LabelTemplate
{
public:
    struct Element
    {
        report::ItemKind kind = report::ItemKind::Text; // Text or Barcode
        QString field;                                  // empty for a fixed text
        QString value;
        QRectF rect;
        report::FontSpec font;
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    };

    // The template a label file's text describes; fails naming the line not understood.
    static Result<LabelTemplate> parse(const QString &text);
    // The template of a label file; fails when the file cannot be read or parsed.
    static Result<LabelTemplate> load(const QString &path);

    QSizeF sizeMm() const { return m_size; }
    const QList<Element> &elements() const { return m_elements; }
    bool hasField(const QString &name) const;

    // One page a copy, each the label with the fields' texts (a field not given is empty).
    report::ReportPages pages(const QHash<QString, QString> &fields, int copies,
                              const QString &name) const;

private:
    QSizeF m_size;
    QList<Element> m_elements;
};

} // namespace tolvane
