/*
 * Opens a second, named connection to the folder of the program's own database, runs statements on
 * it and closes it at the end. The program's connection must be open first, because its database
 * name supplies that folder.
 */
#include "support/OtherProgram.h"

#include "storage/core/Database.h"
#include "support/Statement.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace tolvane::test {

namespace {

const QString Name = QStringLiteral("OtherProgram");

} // namespace

OtherProgram::OtherProgram()
{
    const QString file = database().databaseName();
    if (const Result<QSqlDatabase> opened = openDatabase(QFileInfo(file).absolutePath(), Name);
        !opened)
        ADD_FAILURE() << "second connection not opened: " << opened.failure().text().toStdString();
}

OtherProgram::~OtherProgram()
{
    closeDatabase(Name);
}

QSqlQuery OtherProgram::exec(const QString &sql, const QVariantList &values) const
{
    // Passing false looks the connection up without reopening it if it is closed.
    return runStatement(QSqlDatabase::database(Name, false), sql, values);
}

} // namespace tolvane::test
