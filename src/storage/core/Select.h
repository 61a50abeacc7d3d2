#pragma once

#include "storage/core/Field.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <initializer_list>

namespace tolvane {

// Which rows of a table to read, change or delete, and in which order: the order of a named
// index (its descending and case-insensitive keys as the index defines them; the primary order
// when no index is named) or of a list of fields (ascending, text as the table's indexes
// compare it), a key look-up on the order's leading fields, and conditions on fields. Every
// value is bound when the statement runs; none becomes SQL text.
//
//     using namespace tolvane::fields;
//     Select(indexes::oldlicences::idxreference_date).key({memberKey}) // licences, latest first
//     Select(indexes::personaldetails::surnamefirstname)
//         .where(personaldetails::Trainingstatus, true)
//     Select().orderBy({register_::RegPersonUnique, register_::RegYear, register_::RegMonth})
//     Select().between(register_::RegDate, first, last).where(register_::RegPersonUnique, member)
//
// A condition compares exactly (text with case); equality is written so that the engine still
// seeks on an index that compares text without regard to case. A key look-up compares as its
// order does (text without regard to case in most tables). An empty value matches an empty
// field, and "not equal" holds for an empty field. Conditions added
// with whereIgnoringCase() compare text without regard to case for every letter ("ñ" equals
// "Ñ"), and so do Contains and StartsWith always; those read the whole table.
//
//     Select().whereIgnoringCase(personaldetails::Surname, Select::Compare::Contains, u"ÑÚ")
class Select
{
public:
    enum class Compare
    {
        Equal,
        NotEqual,
        Less,
        LessOrEqual,
        Greater,
        GreaterOrEqual,
        Contains,   // text anywhere in the field
        StartsWith, // text at the start of the field
    };

    struct Condition
    {
        QString field;
        Compare compare = Compare::Equal;
        QVariant value;
        bool isRange = false; // value <= field <= upTo
        QVariant upTo;
        bool ignoreCase = false;
    };

    Select() = default;
    // Rows in the order of the named index of the table.
    explicit Select(IndexId index) : m_index(index.name().toString()) {}
    explicit Select(QStringView index) : m_index(index.toString()) {}

    // Rows in the order of these fields, in place of an index.
    Select &orderBy(std::initializer_list<Field> fields);
    Select &orderBy(QStringList fields);
    // Only rows whose leading fields of the order equal these values.
    Select &key(QVariantList values);
    Select &where(Field field, const QVariant &value);
    Select &where(Field field, Compare compare, const QVariant &value);
    Select &where(QStringView field, const QVariant &value);
    Select &where(QStringView field, Compare compare, const QVariant &value);
    Select &whereIgnoringCase(Field field, Compare compare, const QString &text);
    Select &whereIgnoringCase(QStringView field, Compare compare, const QString &text);
    // Both ends included.
    Select &between(Field field, const QVariant &from, const QVariant &to);
    Select &between(QStringView field, const QVariant &from, const QVariant &to);

    const QString &index() const { return m_index; }
    const QStringList &orderFields() const { return m_orderFields; }
    const QVariantList &keyValues() const { return m_key; }
    const QList<Condition> &conditions() const { return m_conditions; }

private:
    QString m_index;
    QStringList m_orderFields;
    QVariantList m_key;
    QList<Condition> m_conditions;
};

} // namespace tolvane
