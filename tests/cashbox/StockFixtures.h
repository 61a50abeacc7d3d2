#pragma once

#include "DeskFixtures.h"
#include "cashbox/core/Desk.h"

namespace tolvane::test {

// The stock sale's day: Tuesday 5 March 2024, group 0.
inline cashbox::Desk stockDesk()
{
    return cashbox::Desk{QDate(2024, 3, 5), 0};
}

// A stock item with its Unique, display order, count and price.
inline void addStock(const TestDatabase &db, qint32 unique, qint32 order,
                     const QString &description, qint32 total, double netcost,
                     const QString &category = QStringLiteral("CLOTHING"))
{
    db.exec(QStringLiteral("INSERT INTO stock (\"Unique\", Stocknumb, StockCodeType, "
                           "StockDescription, Total, Netcost) VALUES (?, ?, ?, ?, ?, ?)"),
            {unique, order, category, description, total, netcost});
}

} // namespace tolvane::test
