#pragma once

#include "reports/core/AccountReports.h"
#include "storage/core/ReadSnapshot.h"
#include "storage/core/Select.h"

#include <QList>
#include <memory>

namespace tolvane::reports {

// The rows of an account report's groups, read a group at a time through the snapshot the
// groups were counted in, and kept for the few groups a page can show: a group shows exactly
// the rows that were counted, or it is not shown.
class AccountRows
{
public:
    // select holds the report's conditions and order; a group is chosen by the leading
    // keyFields of that order (the kind, or the kind, year and month).
    AccountRows(std::unique_ptr<ReadSnapshot> snapshot, Select select, int keyFields);

    // The group's rows, exactly lineCount of them; or why they cannot be had: the read failed,
    // or the accounts have changed since they were counted (the message says so).
    Result<QList<AccountLine>> lines(const AccountGroup &group, int index);
    Result<Money> balance(const AccountGroup &group, int index);

private:
    struct Read
    {
        int group;
        QList<AccountLine> lines;
        Money balance;
    };
    Result<std::shared_ptr<const Read>> read(const AccountGroup &group, int index);

    std::unique_ptr<ReadSnapshot> m_snapshot;
    Select m_select;
    int m_keyFields;
    QList<std::shared_ptr<const Read>> m_kept; // the groups read last, the latest last
};

} // namespace tolvane::reports
