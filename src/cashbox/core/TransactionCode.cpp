#include "cashbox/core/TransactionCode.h"

#include "storage/core/Table.h"

#include <QRandomGenerator>

namespace tolvane::cashbox {

namespace {

QString drawCode()
{
    // One generator for the program's life, seeded once: reseeding from the clock on every
    // call would hand out the same code twice within one clock tick.
    static QRandomGenerator generator(QRandomGenerator::system()->generate());
    QString code;
    for (int i = 0; i < 12; ++i)
        code += QChar(u'0' + generator.bounded(9));
    return code;
}

Result<bool> inUse(const QString &code)
{
    // Looked up through the code indexes: a scan of ten years of accounts would hold the write
    // lock of a close with many prepaid bookings for seconds.
    for (const auto &[table, index] :
         {std::pair{tables::accounts, indexes::accounts::idxRandomCode},
          std::pair{tables::till, indexes::till::idxTillRandomCode}}) {
        const Result<int> found = Table(table).count(Select(index).key({code}));
        if (!found)
            return found.failure();
        if (*found > 0)
            return true;
    }
    return false;
}

} // namespace

Result<QString> NewRandomCode()
{
    return NewRandomCode(drawCode);
}

Result<QString> NewRandomCode(const std::function<QString()> &draw)
{
    for (;;) {
        const QString code = draw();
        const Result<bool> used = inUse(code);
        if (!used)
            return used.failure();
        if (!*used)
            return code;
    }
}

} // namespace tolvane::cashbox
