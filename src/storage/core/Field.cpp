/*
 * Finds a table's definition by the position its constant carries.
 */
#include "storage/core/Field.h"

#include "storage/core/TableDefinition.h"

namespace tolvane {

const TableDefinition &TableId::definition() const
{
    return tableDefinitions().at(m_position);
}

} // namespace tolvane
