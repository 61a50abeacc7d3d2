/*
 * Fills in the bracketed tags of a header or footer text for one page. expandPageTags walks the
 * template once from left to right, has pageTagOf turn each name into a tag and tagValue turn the
 * tag into its text, then lets the hook change that text before it is added. With page index 0 and
 * 3 pages, "Page [Page] of [Pages]" becomes "Page 1 of 3".
 */
#include "scheduler/core/PageTags.h"

namespace tolvane::scheduler {

TSchedPageTag pageTagOf(const QString &name)
{
    static const struct
    {
        const char *name;
        TSchedPageTag tag;
    } tags[] = {{"Page", ptPage},
                {"Pages", ptPages},
                {"Date", ptDate},
                {"Time", ptTime},
                {"User Name", ptUserName}};
    // The whole name must match apart from case. Blanks count, so "[ Page ]" is ptOther.
    for (const auto &entry : tags)
        if (name.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0)
            return entry.tag;
    return ptOther;
}

namespace {

QString tagValue(TSchedPageTag tag, const PageTagValues &values)
{
    switch (tag) {
    case ptPage:
        return QString::number(values.pageIndex + 1);
    case ptPages:
        return QString::number(values.pageCount);
    case ptDate:
        return values.date;
    case ptTime:
        return values.time;
    case ptUserName:
        return values.userName.isEmpty() ? values.loginName : values.userName;
    case ptOther:
        break;
    }
    return {};
}

} // namespace

QString expandPageTags(const QString &text, const PageTagValues &values, const PageTagHook &hook)
{
    QString result;
    qsizetype index = 0;
    while (index < text.size()) {
        const qsizetype open = text.indexOf(u'[', index);
        const qsizetype close = open < 0 ? -1 : text.indexOf(u']', open);
        if (close < 0) {
            result += text.mid(index);
            break;
        }
        result += text.mid(index, open - index);
        // A "[" inside the tag belongs to its name: the name runs from the first "[".
        const QString name = text.mid(open + 1, close - open - 1);
        const TSchedPageTag tag = pageTagOf(name);
        QString value = tagValue(tag, values);
        // The hook also runs for ptOther, with an empty value, so an owner can supply tags of its
        // own by name.
        if (hook)
            hook(tag, name, value);
        result += value;
        // The search goes on behind the bracket in the template, not in the result, so brackets
        // within a replacement are not expanded again.
        index = close + 1;
    }
    return result;
}

} // namespace tolvane::scheduler
