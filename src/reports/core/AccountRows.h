#pragma once

#include "reports/core/AccountReports.h"
#include "storage/core/ReadSnapshot.h"
#include "storage/core/Select.h"

#include <QList>
#include <memory>

namespace tolvane::reports {

// The rows of an account report's groups, read a group at a time through the snapshot the
// groups were counted in, and kept for the few groups a page can show.
class AccountRows
{
public:
    // select holds the report's conditions and order; a group is chosen by the leading
    // keyFields of that order (the kind, or the kind, year and month).
    AccountRows(std::unique_ptr<ReadSnapshot> snapshot, Select select, int keyFields);

    // The group's rows, exactly lineCount of them: should the database not give as many, the
    // missing ones are empty, so that no page asks for a row that is not there.
    const QList<AccountLine> &lines(const AccountGroup &group, int index);
    Money balance(const AccountGroup &group, int index);

private:
    struct Read
    {
        int group;
        QList<AccountLine> lines;
        Money balance;
    };
    const Read &read(const AccountGroup &group, int index);

    std::unique_ptr<ReadSnapshot> m_snapshot;
    Select m_select;
    int m_keyFields;
    QList<std::shared_ptr<Read>> m_kept; // the groups read last, the latest last
};

} // namespace tolvane::reports
