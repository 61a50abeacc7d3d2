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

// The printed line as the receipt sets it out: description, a gap, count, amount.
QString printed(const QString &description, const QString &count, const QString &amount)
{
    return description.leftJustified(45, u' ') + count.leftJustified(9, u' ') +
           amount.rightJustified(18, u' ');
}

} // namespace

// The columns keep a gap: a description that fills or passes its column wraps at its words
// within it, so that it never runs into the count ("FEE 202" and "1" never read "FEE 2021"),
// and an amount of any size stays in its column and on the paper.
TEST(ArchivedLines, ColumnsKeepAGapAndEveryAmountFitsItsColumn)
{
    const QString long50 = QStringLiteral("RED BELT WITH EMBROIDERED CENTRE NAME AND SIZE 42");
    ASSERT_EQ(long50.size(), 49);
    const QString fee45 = QStringLiteral("MEMBERSHIP AND LICENCE AND INSURANCE FEE 202");
    ASSERT_EQ(fee45.size(), 44);
    const QString fills45 = fee45 + u'1';
    const QString long100 = QString(60, u'A') + QStringLiteral(" ") + QString(39, u'B');
    const struct
    {
        const char *what;
        QString data;
        QStringList printed;
    } cases[] = {
        {"a short line",
         stored(QStringLiteral("BELT"), QStringLiteral("2"), QStringLiteral("£8.00")),
         {printed(QStringLiteral("BELT"), QStringLiteral("2"), QStringLiteral("£8.00"))}},
        {"a description of 44 keeps the gap",
         stored(fee45, QStringLiteral("1"), QStringLiteral("£5.00")),
         {printed(fee45, QStringLiteral("1"), QStringLiteral("£5.00"))}},
        {"a description filling its 45 wraps its last word",
         stored(fills45, QStringLiteral("1"), QStringLiteral("£5.00")),
         {printed(QStringLiteral("MEMBERSHIP AND LICENCE AND INSURANCE FEE"), QStringLiteral("1"),
                  QStringLiteral("£5.00")),
          QStringLiteral("2021")}},
        {"a description ending in digits",
         stored(long50, QStringLiteral("3"), QStringLiteral("£12.50")),
         {printed(QStringLiteral("RED BELT WITH EMBROIDERED CENTRE NAME AND"), QStringLiteral("3"),
                  QStringLiteral("£12.50")),
          QStringLiteral("SIZE 42")}},
        {"an unbroken description and a ten-million amount",
         stored(long100, QStringLiteral("12"), QStringLiteral("£12,345,678.00")),
         {printed(QString(44, u'A'), QStringLiteral("12"), QStringLiteral("£12,345,678.00")),
          QString(16, u'A'), QString(39, u'B')}},
        {"the largest amount",
         stored(QStringLiteral("CLOSE"), QStringLiteral("1"), QStringLiteral("£99,999,999,999.99")),
         {printed(QStringLiteral("CLOSE"), QStringLiteral("1"),
                  QStringLiteral("£99,999,999,999.99"))}},
        {"two lines",
         stored(QStringLiteral("MITTS"), QStringLiteral("1"), QStringLiteral("£5.00")) +
             stored(long50, QStringLiteral("1"), QStringLiteral("£1.00")),
         {printed(QStringLiteral("MITTS"), QStringLiteral("1"), QStringLiteral("£5.00")),
          printed(QStringLiteral("RED BELT WITH EMBROIDERED CENTRE NAME AND"), QStringLiteral("1"),
                  QStringLiteral("£1.00")),
          QStringLiteral("SIZE 42")}},
    };
    for (const auto &c : cases) {
        const QStringList lines = printedArchivedLines(c.data).split(u'\n');
        EXPECT_EQ(lines, c.printed) << c.what;
        for (const QString &line : lines)
            EXPECT_LE(line.size(), 72) << c.what;
    }
}
