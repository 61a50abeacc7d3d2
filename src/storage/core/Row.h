#pragma once

#include "storage/core/Field.h"
#include "storage/core/Money.h"
#include "storage/core/TableDefinition.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTime>
#include <QVariant>

namespace tolvane {

// One row of a table as the program sees it: every field of the definition, by name without
// regard to case, in its program type (QString, qint32, double, Money, QDate, QTime, QDateTime,
// bool, QByteArray; a null QVariant for an empty field). A value set is kept as it will be
// stored (an Alpha text cut to its size, empty text as empty, money to four decimals), and the
// row remembers which fields were changed since it was read, so that posting it writes only
// those and leaves what another program changed meanwhile alone.
class Row
{
public:
    Row() = default;
    // A row of the table with every field empty.
    explicit Row(const TableDefinition &table);

    const TableDefinition *table() const { return m_table; }

    // The row's key (its first field, an Autoincrement); 0 for a row not written yet.
    qint32 key() const;
    bool isNew() const { return key() == 0; }

    // Fields are named by their constants (storage/core/Fields.h); a constant of the row's own
    // table is read by its place, one of another table by its name. Naming a field by text is
    // for code not yet using the constants: a name the table does not have is a fault of the
    // program, which warns (and stops a debug build).
    bool hasField(QStringView field) const;
    QVariant value(Field field) const;
    QString text(Field field) const { return value(field).toString(); }
    qint32 integer(Field field) const { return value(field).toInt(); }
    double number(Field field) const { return value(field).toDouble(); }
    Money money(Field field) const { return value(field).value<Money>(); }
    QDate date(Field field) const { return value(field).toDate(); }
    QTime time(Field field) const { return value(field).toTime(); }
    QDateTime timestamp(Field field) const { return value(field).toDateTime(); }
    bool logical(Field field) const { return value(field).toBool(); }
    QByteArray bytes(Field field) const { return value(field).toByteArray(); }
    bool isNull(Field field) const { return value(field).isNull(); }

    QVariant value(QStringView field) const;
    QString text(QStringView field) const { return value(field).toString(); }
    qint32 integer(QStringView field) const { return value(field).toInt(); }
    double number(QStringView field) const { return value(field).toDouble(); }
    Money money(QStringView field) const { return value(field).value<Money>(); }
    QDate date(QStringView field) const { return value(field).toDate(); }
    QTime time(QStringView field) const { return value(field).toTime(); }
    QDateTime timestamp(QStringView field) const { return value(field).toDateTime(); }
    bool logical(QStringView field) const { return value(field).toBool(); }
    QByteArray bytes(QStringView field) const { return value(field).toByteArray(); }
    bool isNull(QStringView field) const { return value(field).isNull(); }

    // Sets a field from a value of its program type (or one that converts to it). A name the
    // table does not have is remembered, and posting the row refuses it.
    void set(Field field, const QVariant &value);
    void set(Field field, Money value) { set(field, QVariant::fromValue(value)); }
    void set(QStringView field, const QVariant &value);
    void set(QStringView field, Money value) { set(field, QVariant::fromValue(value)); }

    bool isChanged() const;
    bool isChanged(Field field) const;
    bool isChanged(QStringView field) const;
    // Forgets the changes (the values stay): the row now matches what is stored.
    void clearChanges();

    // The 0-based place of the field in the row's table, -1 when it has none (a fault that
    // warns, see above).
    int indexOf(Field field) const;
    int indexOf(QStringView field) const;

    // By position (0-based, in the definition's field order), for the data layer.
    const QVariant &at(int index) const { return m_values.at(index); }
    bool isChangedAt(int index) const { return m_changed.at(index); }
    void load(int index, const QVariant &value);
    void setAt(int index, const QVariant &value);
    const QString &unknownField() const { return m_unknownField; }

private:
    const TableDefinition *m_table = nullptr;
    QList<QVariant> m_values;
    QList<bool> m_changed;
    QString m_unknownField;
};

} // namespace tolvane
