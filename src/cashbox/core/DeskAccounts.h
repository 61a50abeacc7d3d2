#pragma once

#include "cashbox/core/Desk.h"
#include "storage/core/Money.h"
#include "storage/core/Result.h"

#include <QString>

namespace tolvane::cashbox {

enum class TransType
{
    Credit, // "C"
    Debit,  // "D"
};

// Adds an accounts.DB row of the desk's day that is no stock sale and no invoice, with a fresh
// transaction code; returns the code, so that a till line can carry it. A debit's value is
// passed negative, as the accounts keep it. A value past the largest amount is refused (Maximum)
// and nothing is written.
Result<QString> addDeskAccountRow(const Desk &desk, const QString &transaction, TransType type,
                                  Money value);

} // namespace tolvane::cashbox
