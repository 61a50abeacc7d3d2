/*
 * Builds one INSERT from a table's definition and runs it again for each row added. The
 * constructor and add() walk the same field list, so the placeholder at position i takes the value
 * of field i. A failure in either prints the driver's text and ends the program with status 1.
 */
#include "tools/largecentre/RowWriter.h"

#include "storage/core/Database.h"
#include "storage/core/Storage.h"

#include <QSqlError>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

namespace tolvane::tools {

RowWriter::RowWriter(TableId table) : m_table(table), m_insert(database())
{
    QStringList names;
    QStringList places;
    for (const FieldDefinition &field : m_table.definition()->fields) {
        names << storage::quote(field.name);
        places << QStringLiteral("?");
    }
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(storage::quote(m_table.definition()->sqlName()),
                                 names.join(QStringLiteral(", ")), places.join(QStringLiteral(", ")));
    if (!m_insert.prepare(sql)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(m_table.name()),
                     qPrintable(m_insert.lastError().text()));
        std::exit(1);
    }
}

qint32 RowWriter::add(const Row &row)
{
    const QList<FieldDefinition> &fields = m_table.definition()->fields;
    for (qsizetype i = 0; i < fields.size(); ++i)
        m_insert.bindValue(int(i), storage::toStored(fields[i], row.at(int(i))));
    if (!m_insert.exec()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(m_table.name()),
                     qPrintable(m_insert.lastError().text()));
        std::exit(1);
    }
    // The key belongs to the INSERT just run, so it is read before the query runs again.
    return m_insert.lastInsertId().toInt();
}

} // namespace tolvane::tools
