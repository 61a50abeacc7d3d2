#include "scheduler/core/SchedDateTimeFormat.h"

#include <QLocale>

namespace tolvane::scheduler {

namespace {

QString capitalised(QString text)
{
    if (!text.isEmpty())
        text[0] = text.at(0).toUpper();
    return text;
}

} // namespace

QStringList dayHeaderTexts(const QDate &date)
{
    const QLocale english = QLocale::c();
    QStringList texts;
    for (const char *format : {"dddd, MMMM d", "ddd, MMMM d", "ddd, MMM d", "MMM d", "d"})
        texts << capitalised(english.toString(date, QString::fromLatin1(format)));
    return texts;
}

QString timeText(const QTime &time)
{
    return time.toString(QStringLiteral("H:mm"));
}

QString timeRangeText(const QDateTime &start, const QDateTime &finish)
{
    return timeText(start.time()) + QStringLiteral(" - ") + timeText(finish.time()) + u' ';
}

} // namespace tolvane::scheduler
