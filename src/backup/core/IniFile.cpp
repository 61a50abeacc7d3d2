/*
 * Parses a settings file into one flat hash and answers lookups from it. load reads the whole file
 * as UTF-8 and hands the text to parse, which fills the hash line by line; text and number then
 * only search it. Storing and searching both build their key with keyOf, so a change there affects
 * the two alike.
 */
#include "backup/core/IniFile.h"

#include <QFile>
#include <QRegularExpression>

namespace tolvane::backup {

namespace {

QString keyOf(const QString &section, const QString &key)
{
    // A parsed line holds no line feed, so as separator it keeps section "ab" with key "c" apart
    // from section "a" with key "bc".
    return section.trimmed().toLower() + QLatin1Char('\n') + key.trimmed().toLower();
}

QString withoutQuotes(const QString &value)
{
    if (value.size() >= 2) {
        const QChar first = value.front();
        if ((first == QLatin1Char('"') || first == QLatin1Char('\'')) && value.back() == first)
            return value.mid(1, value.size() - 2);
    }
    return value;
}

} // namespace

IniFile IniFile::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parse(QString::fromUtf8(file.readAll()));
}

IniFile IniFile::parse(const QString &text)
{
    IniFile ini;
    QString section;
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    for (QString line : lines) {
        line = line.trimmed();
        if (line.startsWith(QChar(0xFEFF)))
            line = line.mid(1).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            const qsizetype end = line.indexOf(QLatin1Char(']'));
            // Without a closing bracket the rest of the line is the name: "[main" gives "main", as
            // "[main]" does.
            section = line.mid(1, end < 0 ? -1 : end - 1);
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Skips lines without '=' or with nothing before it, and keys that stand before the first
        // section.
        if (equals <= 0 || section.isEmpty())
            continue;
        const QString key = keyOf(section, line.left(equals));
        if (!ini.m_values.contains(key))
            ini.m_values.insert(key, withoutQuotes(line.mid(equals + 1).trimmed()));
    }
    return ini;
}

QString IniFile::text(const QString &section, const QString &key, const QString &fallback) const
{
    return m_values.value(keyOf(section, key), fallback);
}

int IniFile::number(const QString &section, const QString &key, int fallback) const
{
    const auto found = m_values.constFind(keyOf(section, key));
    if (found == m_values.cend())
        return fallback;
    const QString &value = *found;
    qsizetype end = 0;
    if (end < value.size() && (value[end] == QLatin1Char('-') || value[end] == QLatin1Char('+')))
        ++end;
    while (end < value.size() && value[end].isDigit() && value[end].unicode() < 128)
        ++end;
    bool ok = false;
    // "12,5" gives 12; a bare sign or a number too large for int fails here and gives 0.
    const int number = value.left(end).toInt(&ok);
    return ok ? number : 0;
}

} // namespace tolvane::backup
