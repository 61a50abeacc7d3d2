#pragma once

#include <QStringView>

namespace tolvane {

struct TableDefinition;

// The names of the tables, fields and indexes, as constants made at build time from the table
// definitions (storage/core/Fields.h): tolvane::tables::personaldetails,
// tolvane::fields::personaldetails::Surname, tolvane::indexes::personaldetails::surnamefirstname.
// A constant cannot be made from a text, so a mistyped or renamed name does not compile. Each
// carries its table's place in tableDefinitions() and its own place in the table, so that a row
// reads a field without looking for its name.

class TableId
{
public:
    constexpr TableId(int position, QStringView name) : m_position(position), m_name(name) {}

    constexpr int position() const { return m_position; }
    constexpr QStringView name() const { return m_name; }
    const TableDefinition &definition() const;

private:
    int m_position;
    QStringView m_name;
};

class Field
{
public:
    constexpr Field(int table, int index, QStringView name)
        : m_table(table), m_index(index), m_name(name)
    {
    }

    // The table's place in tableDefinitions().
    constexpr int table() const { return m_table; }
    // The field's place (0-based) in its table's fields.
    constexpr int index() const { return m_index; }
    constexpr QStringView name() const { return m_name; }

private:
    int m_table;
    int m_index;
    QStringView m_name;
};

class IndexId
{
public:
    constexpr IndexId(int table, int position, QStringView name)
        : m_table(table), m_position(position), m_name(name)
    {
    }

    // The table's place in tableDefinitions().
    constexpr int table() const { return m_table; }
    // The index's place in its table's indexes (the primary index is 0).
    constexpr int position() const { return m_position; }
    constexpr QStringView name() const { return m_name; }

private:
    int m_table;
    int m_position;
    QStringView m_name;
};

} // namespace tolvane
