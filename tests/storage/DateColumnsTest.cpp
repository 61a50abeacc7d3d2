#include "storage/core/Storage.h"
#include "storage/core/TableDefinition.h"

#include "support/TestDatabase.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace tolvane;

namespace {

bool stores(const QString &table, const QString &column, const QVariant &value)
{
    QSqlQuery update(QSqlDatabase::database(QLatin1StringView(storage::ConnectionName)));
    update.prepare(QStringLiteral("UPDATE %1 SET %2 = ?").arg(storage::quote(table),
                                                             storage::quote(column)));
    update.addBindValue(value);
    return update.exec();
}

} // namespace

// Every date, time and timestamp column of every table keeps text the engine can read in the
// one form the programs write, so that no program (the table desktop's grids included) can
// store a time that loads as nothing.
TEST(DateColumns, RefuseTextTheEngineCannotReadAndAcceptTheirOwnForm)
{
    const test::TestDatabase db;
    const QStringList refused = {QStringLiteral("18/12/2026 12:00"),
                                 QStringLiteral("2026-12-18T14:00"), QStringLiteral("abc")};
    int columns = 0;
    for (const TableDefinition &table : tableDefinitions()) {
        // One row to change, made with every rule off; an UPDATE checks only the rules of the
        // column it changes.
        db.exec(QStringLiteral("PRAGMA ignore_check_constraints = ON"));
        db.exec(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(storage::quote(table.sqlName())));
        db.exec(QStringLiteral("PRAGMA ignore_check_constraints = OFF"));
        for (qsizetype i = 0; i < table.fields.size(); ++i) {
            const FieldDefinition &field = table.fields[i];
            QString own;
            if (field.type == FieldType::Date)
                own = QStringLiteral("2026-12-18");
            else if (field.type == FieldType::Time)
                own = QStringLiteral("14:00:00.000");
            else if (field.type == FieldType::Timestamp)
                own = QStringLiteral("2026-12-18 14:00:00.000");
            else
                continue;
            ++columns;
            SCOPED_TRACE((table.sqlName() + u'.' + field.name).toStdString());
            for (const QString &text : refused)
                EXPECT_FALSE(stores(table.sqlName(), field.name, text)) << text.toStdString();
            EXPECT_TRUE(stores(table.sqlName(), field.name, own));
            const CheckDefinition *check = table.checkOn(int(i + 1));
            EXPECT_EQ(stores(table.sqlName(), field.name, QVariant()), !(check && check->required));
        }
    }
    EXPECT_GT(columns, 0);
}
