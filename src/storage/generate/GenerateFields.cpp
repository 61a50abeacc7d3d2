// Writes storage/core/Fields.h, the constants of the tables, fields and indexes, from the table
// definitions, so that the names in code cannot drift from the one definition list. Run by the
// build; the file is rewritten only when its text changes, so that a rebuild of this program
// does not rebuild the suite.

#include "storage/core/TableDefinition.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QTextStream>
#include <cstdio>

using namespace tolvane;

namespace {

// A name becomes a C++ identifier as it stands, a keyword with an underscore after it
// (tolvane::tables::register_); a name that can be neither must stop the build.
bool isIdentifier(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return pattern.match(name).hasMatch();
}

QString identifier(const QString &name)
{
    static const QSet<QString> keywords = [] {
        const QString words = QStringLiteral(
            "alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t "
            "char16_t char32_t class compl concept const consteval constexpr constinit const_cast "
            "continue co_await co_return co_yield decltype default delete do double dynamic_cast "
            "else enum explicit export extern false float for friend goto if inline int long "
            "mutable namespace new noexcept not not_eq nullptr operator or or_eq private "
            "protected public register reinterpret_cast requires return short signed sizeof "
            "static static_assert static_cast struct switch template this thread_local throw "
            "true try typedef typeid typename union unsigned using virtual void volatile wchar_t "
            "while xor xor_eq");
        const QStringList list = words.split(QLatin1Char(' '));
        return QSet<QString>(list.begin(), list.end());
    }();
    return keywords.contains(name) ? name + QLatin1Char('_') : name;
}

QString header()
{
    QString text;
    QTextStream out(&text);
    out << "// Made by the build from src/storage/core/TableDefinitions.cpp: do not edit.\n"
           "#pragma once\n\n#include \"storage/core/Field.h\"\n\n";
    const QList<TableDefinition> &tables = tableDefinitions();
    out << "namespace tolvane::tables {\n";
    for (qsizetype t = 0; t < tables.size(); ++t) {
        const QString name = tables[t].sqlName();
        out << "inline constexpr TableId " << identifier(name) << "{" << t << ", u\"" << name
            << "\"};\n";
    }
    out << "} // namespace tolvane::tables\n";
    for (qsizetype t = 0; t < tables.size(); ++t) {
        const TableDefinition &table = tables[t];
        const QString space = identifier(table.sqlName());
        out << "\nnamespace tolvane::fields::" << space << " {\n";
        for (qsizetype f = 0; f < table.fields.size(); ++f) {
            const QString &name = table.fields[f].name;
            out << "inline constexpr Field " << identifier(name) << "{" << t << ", " << f << ", u\""
                << name << "\"};\n";
        }
        out << "} // namespace tolvane::fields::" << space << "\n";
        out << "\nnamespace tolvane::indexes::" << space << " {\n";
        for (qsizetype i = 0; i < table.indexes.size(); ++i) {
            const QString &name = table.indexes[i].name;
            if (!table.indexes[i].isPrimary()) {
                out << "inline constexpr IndexId " << identifier(name) << "{" << t << ", " << i
                    << ", u\"" << name << "\"};\n";
            }
        }
        out << "} // namespace tolvane::indexes::" << space << "\n";
    }
    return text;
}

QStringList badNames()
{
    QStringList bad;
    for (const TableDefinition &table : tableDefinitions()) {
        QStringList names = {table.sqlName()};
        for (const FieldDefinition &field : table.fields)
            names << field.name;
        for (const IndexDefinition &index : table.indexes) {
            if (!index.isPrimary())
                names << index.name;
        }
        for (const QString &name : names) {
            if (!isIdentifier(name))
                bad << table.sqlName() + QLatin1Char('.') + name;
        }
    }
    return bad;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: generatefields FILE\n");
        return 2;
    }
    if (const QStringList bad = badNames(); !bad.isEmpty()) {
        std::fprintf(stderr, "generatefields: not usable as C++ names: %s\n",
                     qPrintable(bad.join(QStringLiteral(", "))));
        return 1;
    }
    const QByteArray text = header().toUtf8();
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (file.open(QIODevice::ReadOnly) && file.readAll() == text)
        return 0;
    file.close();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size()) {
        std::fprintf(stderr, "generatefields: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
