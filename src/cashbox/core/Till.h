#pragma once

#include "storage/core/Money.h"
#include "storage/core/Result.h"
#include "storage/core/Row.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace tolvane::cashbox {

// Appends one line to the current till. A sale writes its accounts.DB row first and passes that
// row's RandomCode; a session fee's line has no account row of its own. The caller refreshes
// the till total it shows. A cost past the largest amount is refused (Maximum), nothing written.
Result<qint32> AddTillItem(const QString &description, qint32 count, Money cost,
                           const QString &randomCode);

// The current till's lines in the order they were added.
Result<QList<Row>> tillLines();

// The sum of the costs of the current till's lines.
Result<Money> tillTotal();

// One line of an archived till: the description trimmed and in capitals, padded with blanks
// to 45 characters (a longer one is not cut), the count, blanks filling the count to 14
// characters, the cost in the currency format and a carriage return.
QString archivedTillLine(const QString &description, qint32 count, Money cost);
// The archive's text of the lines: each ArchivedTillLine followed by the memo's own line
// break (carriage return, line feed).
QString archivedTillText(const QList<Row> &lines);

// Archives the whole till as one tillarchive.DB row dated by the computer's clock and empties
// the till, both or neither. Returns the archive row's key (0, writing nothing, for an empty
// till). The sales' accounts.DB rows stay as they are.
Result<qint32> payTill();

// Deletes one till line together with the accounts.DB row that carries its code (whatever its
// day), giving a stock sale's count back unless the item's count is not kept (Total 999): all
// of it or none. The message when it fails.
Result<> deleteTillLine(qint32 tillUnique);

} // namespace tolvane::cashbox
