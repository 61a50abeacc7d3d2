#pragma once

#include <QString>
#include <functional>

namespace tolvane::scheduler {

// The tags a header or footer text may hold in square brackets.
enum TSchedPageTag
{
    ptOther = 0,
    ptPage = 1,
    ptPages = 2,
    ptDate = 3,
    ptTime = 4,
    ptUserName = 5,
};

// What the tags of a page stand for.
struct PageTagValues
{
    int pageIndex = 0; // 0-based
    int pageCount = 1;
    QString date;     // today, short date format
    QString time;     // now, long time format
    QString userName; // the job's user name; when empty, the login name
    QString loginName;
};

// The owner's say on a tag: its kind, its name and the replacement, which it may change.
using PageTagHook = std::function<void(TSchedPageTag, const QString &name, QString &text)>;

TSchedPageTag pageTagOf(const QString &name);

// The template with each "[name]" replaced by its value, names compared without regard to
// case; an unknown name gives an empty text. A "[" inside a tag starts the name again from
// the first "[", so the whole bracketed text is the name; a "[" never closed leaves the rest
// as plain text.
QString expandPageTags(const QString &text, const PageTagValues &values,
                       const PageTagHook &hook = {});

} // namespace tolvane::scheduler
