#pragma once

#include <QHash>
#include <QString>

namespace tolvane::backup {

// A settings file written for Windows, read as Windows reads one key at a time: section and
// key names without regard to case, the first of two equal names wins, values trimmed and
// one pair of enclosing quotes removed, backslashes and commas kept as they stand, and ';' a
// comment only where a line begins with it. QSettings would turn the backslashes of a path
// into escapes and split the value at its commas.
class IniFile
{
public:
    // An empty file when the path cannot be read, so that every key gives its default.
    static IniFile load(const QString &path);
    static IniFile parse(const QString &text);

    QString text(const QString &section, const QString &key, const QString &fallback) const;
    // The number made of the value's leading digits (with a sign); 0 when it begins with
    // none; the fallback only when the key is missing.
    int number(const QString &section, const QString &key, int fallback) const;

private:
    QHash<QString, QString> m_values; // "section\nkey" in lower case
};

} // namespace tolvane::backup
