#include "office/core/ArchivedLines.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace tolvane::office;

namespace {

// A line as the till archives it: the description padded to 45 (a longer one kept whole), the
// count padded to 14, the amount right-justified to 8, "\r", and "\r\n" between lines.
QString stored(const QString &description, const QString &count, const QString &amount)
{
    return description.leftJustified(45, u' ') + count.leftJustified(14, u' ') +
           amount.rightJustified(8, u' ') + QStringLiteral("\r\r\n");
}

} // namespace

// A description longer than its column wraps within it, so that the count and the amount stay
// in their columns and on the paper.
TEST(ArchivedLines, ALongDescriptionWrapsWithinItsColumn)
{
    const QString long50 = QStringLiteral("RED BELT WITH EMBROIDERED CENTRE NAME AND SIZE 42");
    ASSERT_EQ(long50.size(), 49);
    const QString long100 = QString(60, u'A') + QStringLiteral(" ") + QString(39, u'B');
    const struct
    {
        const char *what;
        QString data;
        QStringList printed;
    } cases[] = {
        {"a short line stays as stored",
         stored(QStringLiteral("BELT"), QStringLiteral("2"), QStringLiteral("£8.00")),
         {QStringLiteral("BELT").leftJustified(45, u' ') +
          QStringLiteral("2").leftJustified(14, u' ') + QStringLiteral("   £8.00")}},
        {"a description ending in digits",
         stored(long50, QStringLiteral("3"), QStringLiteral("£12.50")),
         {long50.left(45) + QStringLiteral("3").leftJustified(14, u' ') +
              QStringLiteral("  £12.50"),
          QStringLiteral("E 42")}},
        {"a count of two digits and a long amount",
         stored(long100, QStringLiteral("12"), QStringLiteral("£12,345.00")),
         {long100.left(45) + QStringLiteral("12").leftJustified(14, u' ') +
              QStringLiteral("£12,345.00"),
          long100.mid(45, 45).trimmed(), long100.mid(90)}},
        {"two lines",
         stored(QStringLiteral("MITTS"), QStringLiteral("1"), QStringLiteral("£5.00")) +
             stored(long50, QStringLiteral("1"), QStringLiteral("£1.00")),
         {QStringLiteral("MITTS").leftJustified(45, u' ') +
              QStringLiteral("1").leftJustified(14, u' ') + QStringLiteral("   £5.00"),
          long50.left(45) + QStringLiteral("1").leftJustified(14, u' ') +
              QStringLiteral("   £1.00"),
          QStringLiteral("E 42")}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(printedArchivedLines(c.data).split(u'\n'), c.printed) << c.what;
}
