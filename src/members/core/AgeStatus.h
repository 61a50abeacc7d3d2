#pragma once

#include <QDate>
#include <QString>

namespace tolvane::members {

// A member is a junior ("J") until the day before the 16th birthday and a senior ("S") from
// the birthday on; one born on 29 February becomes a senior on 1 March in a year without it.
QString ageStatus(QDate dateOfBirth, QDate today);

// The mark of the default grade a new member starts at: "S" for a senior, "J" otherwise.
QString defaultGradeMark(const QString &ageStatus);

} // namespace tolvane::members
