#pragma once

namespace tolvane {
class CurrentRow;
class Row;
} // namespace tolvane

namespace tolvane::members {

// Puts the changed fields of a row worked on by a domain operation into the open record.
void applyChanges(CurrentRow &record, const Row &changed);

} // namespace tolvane::members
