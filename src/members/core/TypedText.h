#pragma once

#include <QString>

namespace tolvane::members {

// How names, addresses, post codes and e-mail addresses typed into a member record are
// written once the field is left.

// Every letter A to Z in lower case, then the first character and each one after a blank in
// upper case: "mary ann" gives "Mary Ann", "MARY-ANN" gives "Mary-ann".
QString normaliseName(const QString &text);
// As a name, with a capital after a hyphen too: "smith-JONES" gives "Smith-Jones".
QString normaliseSurname(const QString &text);
// Letters a to z in upper case.
QString normalisePostcode(const QString &text);
// Lower case.
QString normaliseEmail(const QString &text);

// The text without blanks and control characters at either end, as the forms compare it.
QString trimmed(const QString &text);

} // namespace tolvane::members
