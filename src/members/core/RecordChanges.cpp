/*
 * Copies by field name only what the row marks as changed, so the record's other values stay; a
 * row without a table changes nothing.
 */
#include "members/core/RecordChanges.h"

#include "platform/core/CurrentRow.h"

namespace tolvane::members {

void applyChanges(CurrentRow &record, const Row &changed)
{
    const TableDefinition *table = changed.table();
    for (int i = 0; table && i < table->fields.size(); ++i) {
        if (changed.isChangedAt(i))
            record.setValue(table->fields.at(i).name, changed.at(i));
    }
}

} // namespace tolvane::members
