#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <optional>

namespace tolvane {

// The physical Paradox field types; the values are the type codes of the definition script.
enum class FieldType
{
    Alpha = 257,
    Number = 258,
    Money = 259,
    Date = 260,
    Memo = 262,
    Graphic = 266,
    LongInteger = 267,
    Time = 268,
    Timestamp = 269,
    Logical = 270,
    Autoincrement = 271,
};

// Index options as the definition script sums them: 2 primary, 4 unique, 8 descending,
// 64 secondary.
enum IndexOption : int
{
    IndexFlagPrimary = 2,
    IndexFlagUnique = 4,
    IndexFlagDescending = 8,
    IndexFlagSecondary = 64,
    IndexPrimary = IndexFlagPrimary | IndexFlagUnique,
    IndexSecondary = IndexFlagSecondary,
    IndexSecondaryUnique = IndexFlagSecondary | IndexFlagUnique,
    IndexSecondaryDescending = IndexFlagSecondary | IndexFlagDescending,
};

// Validity-check flags as the definition script sums them.
enum CheckFlag : int
{
    CheckRequired = 2,
    CheckMinimum = 4,
    CheckMaximum = 8,
    CheckDefault = 16,
};

// A minimum, maximum or default of a validity check: a text for Alpha fields, True or False
// for Logical fields, a number otherwise.
struct CheckValue
{
    enum class Kind
    {
        Text,
        Logical,
        Number,
    };
    Kind kind = Kind::Number;
    QString textValue;
    double numberValue = 0;

    static CheckValue text(const char *value)
    {
        return {Kind::Text, QString::fromLatin1(value), 0};
    }
    static CheckValue logical(bool value) { return {Kind::Logical, {}, value ? 1.0 : 0.0}; }
    static CheckValue number(double value) { return {Kind::Number, {}, value}; }
    bool operator==(const CheckValue &) const = default;
};

struct FieldDefinition
{
    QString name;
    FieldType type;
    int size; // characters of an Alpha field, the in-record part of a Memo or Graphic, else 1
};

struct IndexDefinition
{
    QString name;         // empty for the primary index
    QList<int> keyFields; // 1-based field numbers in key order
    int options;

    bool isPrimary() const { return options & IndexFlagPrimary; }
    bool isUnique() const { return options & IndexFlagUnique; }
    bool isDescending() const { return options & IndexFlagDescending; }
};

struct CheckDefinition
{
    int field; // 1-based field number
    bool required = false;
    std::optional<CheckValue> minimum;
    std::optional<CheckValue> maximum;
    std::optional<CheckValue> defaultValue;

    int flags() const;
};

struct TableDefinition
{
    QString fileName;       // as the table list writes it, "Membership.DB"
    QString procedureName;  // "DefineMembershipTable"
    QString languageDriver; // "DBWINUS0", or "ascii"
    QList<FieldDefinition> fields;
    QList<IndexDefinition> indexes; // primary first
    QList<CheckDefinition> checks;  // ascending field order

    // The SQLite table name: the file name without its extension ("Membership").
    QString sqlName() const;
    // 1-based number of the field, 0 when the table has no such field (case-insensitive).
    int fieldNumber(QStringView name) const;
    const FieldDefinition *field(QStringView name) const;
    const CheckDefinition *checkOn(int fieldNumber) const;
    const IndexDefinition *index(QStringView name) const;
};

// The 37 tables of the shared database, in the order of the table list.
const QList<TableDefinition> &tableDefinitions();

// A table by name without regard to case, with or without ".DB" ("membership.db",
// "Membership"); nullptr when there is none.
const TableDefinition *findTable(QStringView name);

} // namespace tolvane
