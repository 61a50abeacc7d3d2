#include "support/OtherProgram.h"

#include "storage/core/Database.h"

#include <QFileInfo>
#include <QSqlError>
#include <gtest/gtest.h>

namespace tolvane::test {

namespace {

const QString Name = QStringLiteral("OtherProgram");

} // namespace

OtherProgram::OtherProgram()
{
    const QString file = database().databaseName();
    QString error;
    if (!openDatabase(QFileInfo(file).absolutePath(), &error, Name).isOpen())
        ADD_FAILURE() << "second connection not opened: " << error.toStdString();
}

OtherProgram::~OtherProgram()
{
    closeDatabase(Name);
}

QSqlQuery OtherProgram::exec(const QString &sql, const QVariantList &values) const
{
    QSqlQuery query(QSqlDatabase::database(Name, false));
    bool ran = query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    ran = ran && query.exec();
    if (!ran)
        ADD_FAILURE() << sql.toStdString() << ": " << query.lastError().text().toStdString();
    return query;
}

} // namespace tolvane::test
