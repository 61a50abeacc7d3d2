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

DbExpected<bool> inUse(const QString &code)
{
    // Looked up by key in the code's index: a scan of the accounts of ten years would hold the
    // write lock of a close for seconds.
    for (const auto &[table, index] :
         {std::pair{u"accounts", u"idxRandomCode"}, std::pair{u"till", u"idxTillRandomCode"}}) {
        const DbExpected<int> found = Table(table).count(Select(index).key({code}));
        if (!found)
            return found.error();
        if (*found > 0)
            return true;
    }
    return false;
}

} // namespace

DbExpected<QString> NewRandomCode()
{
    return NewRandomCode(drawCode);
}

DbExpected<QString> NewRandomCode(const std::function<QString()> &draw)
{
    for (;;) {
        const QString code = draw();
        const DbExpected<bool> used = inUse(code);
        if (!used)
            return used.error();
        if (!*used)
            return code;
    }
}

} // namespace tolvane::cashbox
