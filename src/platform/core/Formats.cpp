/*
 * Formats numbers through masks, and writes and reads dates without the locale. A mask is cut by
 * splitSections() and each section read by parseSection(); format() then picks the section by sign
 * and rounded value, digitsOf() rounds the absolute value into digit texts and numberText() lays
 * these out. The sign is handled apart, in format(). Currency texts take the same path with a
 * fixed mask.
 */
#include "platform/core/Formats.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>

namespace tolvane {

namespace {

// One section of a mask, split into the text before the number, the number's pattern and the
// text after it.
struct MaskSection
{
    QString prefix;
    QString suffix;
    int minIntegerDigits = 0;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouping = false;
};

bool isNumberChar(QChar c)
{
    return c == u'0' || c == u'#' || c == u'.' || c == u',';
}

// Splits at semicolons outside quotes. The quotes stay in the text, because parseSection() needs
// them to tell literals from pattern characters. Even an empty mask gives one section, so that
// sections[0] in format() exists.
QStringList splitSections(const QString &mask)
{
    QStringList sections;
    QString current;
    QChar quote;
    for (const QChar c : mask) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u';') {
            sections.append(current);
            current.clear();
            continue;
        }
        current.append(c);
    }
    sections.append(current);
    return sections;
}

// Reads the section in one pass: literal points to the prefix until the number ends, then to the
// suffix for good. "£#,##0.00" gives the prefix "£", one integer digit, grouping and two decimals,
// both of them required.
MaskSection parseSection(const QString &text)
{
    MaskSection section;
    QString *literal = &section.prefix;
    bool inNumber = false;
    bool afterPoint = false;
    QChar quote;
    for (const QChar c : text) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                literal->append(c);
            continue;
        }
        if (c == u'\'' || c == u'"') {
            quote = c;
            if (inNumber)
                literal = &section.suffix;
            inNumber = false;
            continue;
        }
        // Once the number has ended these characters are plain text, so a section has a single
        // number.
        if (isNumberChar(c) && literal == &section.prefix) {
            inNumber = true;
            if (c == u'.') {
                afterPoint = true;
            } else if (c == u',') {
                section.grouping = section.grouping || !afterPoint;
            } else if (afterPoint) {
                ++section.maxDecimals;
                // "0.0#" gives a minimum of 1 and a maximum of 2; in "0.#0" the last 0 raises the
                // minimum to 2.
                if (c == u'0')
                    section.minDecimals = section.maxDecimals;
            } else if (c == u'0') {
                ++section.minIntegerDigits;
            }
            continue;
        }
        if (inNumber) {
            literal = &section.suffix;
            inNumber = false;
        }
        literal->append(c);
    }
    return section;
}

// The absolute value rounded to `decimals`, as its whole part and its decimals.
struct Digits
{
    QString whole;
    QString decimals;
    bool isZero() const
    {
        const auto zero = [](QChar digit) { return digit == u'0'; };
        return std::all_of(whole.cbegin(), whole.cend(), zero) &&
               std::all_of(decimals.cbegin(), decimals.cend(), zero);
    }
};

// Works in whole ten-thousandths, halves rounding away from zero. For 1.005 and two decimals:
// units 10050, divisor 100, (10050 + 50) / 100 = 101, scale 100, so whole "1" and decimals "01".
Digits digitsOf(Money value, int decimals)
{
    qint64 units = value.units() < 0 ? -value.units() : value.units();
    qint64 scale = 1;
    if (decimals < 4) {
        qint64 divisor = 1;
        for (int i = decimals; i < 4; ++i)
            divisor *= 10;
        units = (units + divisor / 2) / divisor;
        for (int i = 0; i < decimals; ++i)
            scale *= 10;
    } else {
        scale = 10000;
    }
    Digits digits;
    digits.whole = QString::number(units / scale);
    // As a number the remainder loses its leading zeros, 1 instead of "01", so they are put back
    // on the left; decimals beyond the fourth are filled with zeros on the right.
    digits.decimals =
        decimals == 0 ? QString()
                      : QString::number(units % scale).rightJustified(std::min(decimals, 4), u'0');
    digits.decimals = digits.decimals.leftJustified(decimals, u'0');
    return digits;
}

Digits digitsOf(double value, int decimals)
{
    if (decimals <= 4)
        return digitsOf(Money::fromDouble(value), decimals);
    // The Money path carries four decimals, so finer masks take their digits from the printed
    // number, which for a finite value has a point to split at.
    const QString text = QString::number(std::abs(value), 'f', decimals);
    const qsizetype point = text.indexOf(u'.');
    return Digits{text.left(point), text.mid(point + 1)};
}

QString groupThousands(const QString &whole)
{
    QString grouped;
    const qsizetype length = whole.size();
    for (qsizetype i = 0; i < length; ++i) {
        // A comma goes where a multiple of three digits remains: in "1234567" before index 1 (6
        // left) and index 4 (3 left).
        if (i > 0 && (length - i) % 3 == 0)
            grouped.append(u',');
        grouped.append(whole[i]);
    }
    return grouped;
}

QString numberText(const MaskSection &section, Digits digits)
{
    // A lone zero is dropped and comes back only by padding: 0.5 gives ".50" through "#.00" but
    // "0.50" through "0.00".
    QString whole = digits.whole == QStringLiteral("0") ? QString() : digits.whole;
    whole = whole.rightJustified(section.minIntegerDigits, u'0');
    if (section.grouping)
        whole = groupThousands(whole);
    QString decimals = digits.decimals;
    while (decimals.size() > section.minDecimals && decimals.endsWith(u'0'))
        decimals.chop(1);
    return decimals.isEmpty() ? whole : whole + u'.' + decimals;
}

template <typename Value> QString format(const QString &mask, Value value, bool negative)
{
    const QStringList texts = splitSections(mask);
    QList<MaskSection> sections;
    for (const QString &text : texts)
        sections.append(parseSection(text));
    const bool hasNegative = texts.size() > 1 && !texts[1].isEmpty();
    const bool hasZero = texts.size() > 2 && !texts[2].isEmpty();

    // Zero is judged after rounding by the first section, so that -0.004 at two decimals shows
    // "0.00" and not "-0.00".
    const Digits positive = digitsOf(value, sections[0].maxDecimals);
    if (positive.isZero()) {
        const MaskSection &zero = hasZero ? sections[2] : sections[0];
        return zero.prefix + numberText(zero, digitsOf(value, zero.maxDecimals)) + zero.suffix;
    }
    if (negative && hasNegative) {
        const MaskSection &section = sections[1];
        return section.prefix + numberText(section, digitsOf(value, section.maxDecimals)) +
               section.suffix;
    }
    const MaskSection &section = sections[0];
    return (negative ? QStringLiteral("-") : QString()) + section.prefix +
           numberText(section, positive) + section.suffix;
}

} // namespace

QString formatMask(const QString &mask, Money value)
{
    return format(mask, value, value.isNegative());
}

QString formatMask(const QString &mask, double value)
{
    return format(mask, value, value < 0);
}

QString formatCurrency(Money value, int width)
{
    // rightJustified() pads but does not cut: 1.5 at width 8 gives three blanks and "£1.50", while
    // a longer text stays whole.
    return formatMask(QStringLiteral("£#,##0.00"), value).rightJustified(width, u' ');
}

QString formatCurrency(double value, int width)
{
    return formatCurrency(Money::fromDouble(value), width);
}

QString formatDate(const QDate &date)
{
    if (!date.isValid())
        return {};
    return QStringLiteral("%1/%2/%3")
        .arg(date.day(), 2, 10, QChar(u'0'))
        .arg(date.month(), 2, 10, QChar(u'0'))
        .arg(date.year(), 4, 10, QChar(u'0'));
}

QString formatTime(const QTime &time)
{
    if (!time.isValid())
        return {};
    return QStringLiteral("%1:%2:%3")
        .arg(time.hour(), 2, 10, QChar(u'0'))
        .arg(time.minute(), 2, 10, QChar(u'0'))
        .arg(time.second(), 2, 10, QChar(u'0'));
}

QString formatDateTime(const QDateTime &dateTime)
{
    // Without this check the two empty parts would leave a lone blank.
    if (!dateTime.isValid())
        return {};
    return formatDate(dateTime.date()) + u' ' + formatTime(dateTime.time());
}

QString monthName(int month)
{
    static const std::array<const char *, 12> names = {
        "JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
        "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};
    if (month < 1 || month > 12)
        return {};
    return QString::fromLatin1(names[std::size_t(month - 1)]);
}

QDate parseDate(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"));
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return {};
    // The pattern admits 31/2/2024; QDate makes it invalid, since there is no such day.
    return QDate(match.captured(3).toInt(), match.captured(2).toInt(), match.captured(1).toInt());
}

} // namespace tolvane
