/*
 * Turns the text of a label file into a size and a list of elements, and these into printable
 * pages. parse() passes each line through words(), statement() and, for texts and bar codes,
 * element(); a nullopt from any of them becomes a failure naming the line. pages() then fills the
 * elements with the field texts of one print.
 */
#include "platform/core/LabelTemplate.h"

#include <QFile>
#include <QStringList>
#include <algorithm>

namespace tolvane {

namespace {

// Splits a line into words; a word in double quotes may hold blanks.
std::optional<QStringList> words(const QString &line)
{
    QStringList result;
    QString current;
    bool quoted = false;
    bool inWord = false;
    for (const QChar c : line) {
        if (c == u'"') {
            // A quote only switches the mode, also inside a word: value="PRE PAY" is the one word
            // value=PRE PAY. Setting inWord makes "" an empty word instead of nothing.
            quoted = !quoted;
            inWord = true;
        } else if (c.isSpace() && !quoted) {
            if (inWord)
                result.append(current);
            current.clear();
            inWord = false;
        } else {
            current.append(c);
            inWord = true;
        }
    }
    if (quoted)
        return std::nullopt;
    if (inWord)
        result.append(current);
    return result;
}

struct Statement
{
    QString keyword;
    QHash<QString, QString> values;
    QStringList flags;
};

// The first word is the keyword; the others are flags or key=value pairs, split at the first "=",
// so that a value may hold more of them. A key given twice keeps its last value, and unknown keys
// and flags are not refused.
std::optional<Statement> statement(const QString &line)
{
    const std::optional<QStringList> parts = words(line);
    if (!parts || parts->isEmpty())
        return std::nullopt;
    Statement result;
    result.keyword = parts->first();
    for (qsizetype i = 1; i < parts->size(); ++i) {
        const QString &part = parts->at(i);
        const qsizetype equals = part.indexOf(u'=');
        if (equals < 0)
            result.flags.append(part);
        else
            result.values.insert(part.left(equals), part.mid(equals + 1));
    }
    return result;
}

// A missing key reads as an empty text, which is no number, so it fails like a negative or
// mistyped one. Zero passes; callers that need more check for it themselves.
std::optional<double> number(const Statement &statement, const QString &key)
{
    bool ok = false;
    const double value = statement.values.value(key).toDouble(&ok);
    if (!ok || value < 0)
        return std::nullopt;
    return value;
}

// Expects a text or barcode statement, as parse() ensures. Position and size must be given; the
// font's family and point size keep their defaults when left out.
std::optional<LabelTemplate::Element> element(const Statement &statement)
{
    LabelTemplate::Element element;
    element.kind = statement.keyword == QStringLiteral("barcode") ? report::ItemKind::Barcode
                                                                  : report::ItemKind::Text;
    element.field = statement.values.value(QStringLiteral("field"));
    element.value = statement.values.value(QStringLiteral("value"));
    const auto x = number(statement, QStringLiteral("x"));
    const auto y = number(statement, QStringLiteral("y"));
    const auto w = number(statement, QStringLiteral("w"));
    const auto h = number(statement, QStringLiteral("h"));
    if (!x || !y || !w || !h)
        return std::nullopt;
    element.rect = QRectF(*x, *y, *w, *h);
    if (statement.values.contains(QStringLiteral("font")))
        element.font.family = statement.values.value(QStringLiteral("font"));
    if (statement.values.contains(QStringLiteral("size"))) {
        const auto size = number(statement, QStringLiteral("size"));
        if (!size || *size <= 0)
            return std::nullopt;
        element.font.pointSize = *size;
    }
    element.font.bold = statement.flags.contains(QStringLiteral("bold"));
    element.font.italic = statement.flags.contains(QStringLiteral("italic"));
    element.font.underline = statement.flags.contains(QStringLiteral("underline"));
    // Left needs no assignment, as the element starts with it; any other word makes the statement
    // fail.
    const QString align = statement.values.value(QStringLiteral("align"), QStringLiteral("left"));
    if (align == QStringLiteral("center"))
        element.alignment = Qt::AlignHCenter | Qt::AlignVCenter;
    else if (align == QStringLiteral("right"))
        element.alignment = Qt::AlignRight | Qt::AlignVCenter;
    else if (align != QStringLiteral("left"))
        return std::nullopt;
    return element;
}

} // namespace

// Reads line by line and gives up at the first that fails. Statements may come in any order, and a
// later label line replaces the size of an earlier one.
Result<LabelTemplate> LabelTemplate::parse(const QString &text)
{
    LabelTemplate result;
    const QStringList lines = text.split(u'\n');
    for (qsizetype index = 0; index < lines.size(); ++index) {
        // Trimming also takes the carriage return of files with CRLF line ends.
        const QString line = lines[index].trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // Lines count from 1, blanks and comments included. The line's text goes in last, so that
        // a "%1" within it is not taken for a placeholder.
        const auto fail = [&] {
            return Failure::message(QStringLiteral("Line %1 of the label file is not understood: %2")
                                        .arg(index + 1)
                                        .arg(line));
        };
        const std::optional<Statement> parsed = statement(line);
        if (!parsed)
            return fail();
        if (parsed->keyword == QStringLiteral("label")) {
            const auto width = number(*parsed, QStringLiteral("width"));
            const auto height = number(*parsed, QStringLiteral("height"));
            if (!width || !height || *width <= 0 || *height <= 0)
                return fail();
            result.m_size = QSizeF(*width, *height);
        } else if (parsed->keyword == QStringLiteral("text") ||
                   parsed->keyword == QStringLiteral("barcode")) {
            const std::optional<Element> item = element(*parsed);
            if (!item)
                return fail();
            result.m_elements.append(*item);
        } else {
            return fail();
        }
    }
    // A default QSizeF is empty, and a label line must give sizes above zero, so an empty size
    // here means that no label line was read.
    if (result.m_size.isEmpty())
        return Failure::message(QStringLiteral("The label file gives no label size."));
    return result;
}

Result<LabelTemplate> LabelTemplate::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Failure::message(QStringLiteral("Unable to read the label file %1.").arg(path));
    return parse(QString::fromUtf8(file.readAll()));
}

bool LabelTemplate::hasField(const QString &name) const
{
    return std::any_of(m_elements.cbegin(), m_elements.cend(),
                       [&name](const Element &element) { return element.field == name; });
}

report::ReportPages LabelTemplate::pages(const QHash<QString, QString> &fields, int copies,
                                         const QString &name) const
{
    report::ReportPage page;
    for (const Element &element : m_elements) {
        report::PlacedItem item;
        item.kind = element.kind;
        item.rect = element.rect;
        // A named field wins over a fixed value, even when no text is given for it.
        item.text = element.field.isEmpty() ? element.value : fields.value(element.field);
        item.font = element.font;
        item.alignment = element.alignment;
        page.items.append(item);
    }
    report::ReportPages result;
    result.name = name;
    result.reportTitle = name;
    result.pageSizeMm = m_size;
    // The copies are identical, so the page is laid out once; zero or fewer copies give no pages.
    for (int copy = 0; copy < copies; ++copy)
        result.pages.append(page);
    return result;
}

} // namespace tolvane
