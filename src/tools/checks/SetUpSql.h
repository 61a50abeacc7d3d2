#pragma once

#include <QString>
#include <QVariantList>

namespace tolvane::checks {

// Runs one statement of a check's set-up on the open connection with its values bound; a
// refusal is written to standard error, after `tool`'s name, and returns false.
bool execSetUp(const char *tool, const QString &sql, const QVariantList &values = {});

} // namespace tolvane::checks
