#pragma once

class QComboBox;

namespace tolvane::utilities {

// Fills a group picker: "SELECT GROUP" then the groups by name, or "GROUPS N/A"; a centre
// with one group has it chosen and the picker disabled. Returns the number of groups.
int fillGroupPicker(QComboBox &picker);

} // namespace tolvane::utilities
