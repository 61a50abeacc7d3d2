#pragma once

#include "storage/core/Row.h"

#include <QDate>

namespace tolvane::members {

// The parts of a member that a copy takes, one tick each on the copy panel.
struct CopyParts
{
    bool surname = true;
    bool address = true; // Address1 to 3, County, Postcode
    bool nextOfKin = true;
    bool telephone = true;
    bool mobile = true;
    bool email = true;
    bool group = true; // Clubname, Clubnumber, ClubType
    bool membershipType = true;

    static CopyParts none();
};

// A new member row with the ticked parts of the source, joined today and born on the default
// date of birth; everything else (first name, picture, comments, licence, grade) starts with
// the table's defaults.
Row copiedMemberRow(const Row &source, const CopyParts &parts, QDate today);

} // namespace tolvane::members
