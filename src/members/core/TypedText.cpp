/*
 * Rewrites typed text character by character and returns a new string, leaving the argument
 * untouched. Names, surnames and post codes change only the letters A to Z, so accented letters
 * stay as typed, while e-mail addresses go through Qt's Unicode lower case.
 */
#include "members/core/TypedText.h"

namespace tolvane::members {

namespace {

QChar lowerAscii(QChar c)
{
    return c >= u'A' && c <= u'Z' ? QChar(c.unicode() + 32) : c;
}

QChar upperAscii(QChar c)
{
    return c >= u'a' && c <= u'z' ? QChar(c.unicode() - 32) : c;
}

QString capitalised(const QString &text, bool afterHyphen)
{
    QString result = text;
    for (qsizetype i = 0; i < result.size(); ++i) {
        // Looking back at a character already rewritten is harmless, because blanks and hyphens
        // never change.
        const bool starts =
            i == 0 || result[i - 1] == u' ' || (afterHyphen && result[i - 1] == u'-');
        result[i] = starts ? upperAscii(lowerAscii(result[i])) : lowerAscii(result[i]);
    }
    return result;
}

} // namespace

QString normaliseName(const QString &text)
{
    return capitalised(text, false);
}

QString normaliseSurname(const QString &text)
{
    return capitalised(text, true);
}

QString normalisePostcode(const QString &text)
{
    QString result = text;
    for (QChar &c : result)
        c = upperAscii(c);
    return result;
}

QString normaliseEmail(const QString &text)
{
    return text.toLower();
}

QString trimmed(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    // The second bound keeps an all-blank text from running past its end; it gives an empty
    // string. "  Leeds" followed by a tab has begin 2 and end 7, so five characters remain.
    while (begin < end && text[begin].unicode() <= u' ')
        ++begin;
    while (end > begin && text[end - 1].unicode() <= u' ')
        --end;
    return text.mid(begin, end - begin);
}

} // namespace tolvane::members
