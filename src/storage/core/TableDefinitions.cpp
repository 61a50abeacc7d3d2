/*
 * Holds the fixed catalogue of database tables and the lookups that read it. tableDefinitions()
 * builds the list on its first call, and findTable() walks it to turn a table name into a pointer
 * to one entry; the TableDefinition methods then resolve fields, checks and indexes within that
 * entry. Fields are tied to indexes and checks by number alone, counted from 1 in the order the
 * fields are listed, so the order of a field list is part of the data. Name lookups ignore case,
 * and a failed search gives nullptr or 0 instead of raising an error.
 */
#include "storage/core/TableDefinition.h"

namespace tolvane {

// Packs the rules present in this check into one integer by OR-ing a constant for each. Only the
// presence of a limit or default is recorded, so a caller still has to read the values from the
// members. A check with no rule set gives 0. As an example, the clubnames check on field 15 is not
// required but has minimum 0, maximum 100 and default 50, so its result is CheckMinimum |
// CheckMaximum | CheckDefault.
int CheckDefinition::flags() const
{
    // The minimum, maximum and default are optionals, so each test asks whether a value was given
    // and not whether that value is non-zero. A minimum of 0 therefore still sets CheckMinimum,
    // and a default of logical false still sets CheckDefault. Unwrapping the value inside the test
    // would lose the bit for the many checks whose limit or default is zero. The groupnames check
    // on field 5 has just a minimum of 0 and yields CheckMinimum alone.
    return (required ? CheckRequired : 0) | (minimum ? CheckMinimum : 0) |
           (maximum ? CheckMaximum : 0) | (defaultValue ? CheckDefault : 0);
}

// Derives the table name from fileName on each call, so the two cannot drift apart and there is no
// second name to maintain. Letter case is kept as written: "Membership.DB" gives "Membership" and
// "accounts.DB" gives "accounts". Code that compares the result must choose its own case rule, as
// findTable() does by ignoring case. The string is returned by value, so a view taken of it must
// not outlive the returned object.
QString TableDefinition::sqlName() const
{
    // Searching from the end means that only the last extension is cut; a name such as "a.b.DB"
    // would become "a.b". The index type is signed because lastIndexOf() reports a missing dot as
    // -1, which an unsigned type would turn into a huge length.
    const qsizetype dot = fileName.lastIndexOf(u'.');
    // A name without a dot comes back whole. Otherwise the dot's index equals the number of
    // characters in front of it, so left(dot) drops the dot as well: in "fees.DB" the dot is at
    // index 4 and the result is "fees".
    return dot < 0 ? fileName : fileName.left(dot);
}

// Converts a field name to the numbering used by the index and check lists, where the first field
// is 1. The result can be compared directly with CheckDefinition::field or with the numbers in an
// index, but needs 1 subtracted before it is used as a position in fields. In personaldetails,
// "surname" gives 3, which is the leading number of the index surnamefirstname, {3, 2}. An unknown
// name gives 0.
int TableDefinition::fieldNumber(QStringView name) const
{
    // A linear scan is enough for lists of this size; the longest, register, has 40 fields. The
    // scan stops at the first match, so if two fields in one table differed only in case, the
    // later one could never be reached by name. Field names must therefore stay distinct within a
    // table even when case is ignored.
    for (qsizetype i = 0; i < fields.size(); ++i) {
        // The whole name has to match, with case ignored, because spelling varies between tables:
        // the first field is "UniQ" in fees and "Unique" in stock. The comparison folds case
        // without regard to the user's locale, so a lookup gives the same answer on every machine.
        // The loop position starts at 0, hence the added 1: position 0 is returned as field 1,
        // which keeps 0 free to mean that nothing was found.
        if (name.compare(fields[i].name, Qt::CaseInsensitive) == 0)
            return int(i + 1);
    }
    // Zero cannot collide with a real field because numbering starts at 1. Callers must test for
    // it before subtracting 1, as field() does; otherwise the position would be -1.
    return 0;
}

// Finds a field through fieldNumber(), so both methods share one matching rule and cannot disagree
// about a name. The pointer refers to an element inside this table's own list: the caller does not
// own it, and it stays valid only while the table exists and its field list is unchanged. For
// entries reached through findTable() that is the life of the static catalogue. The result is
// nullptr for an unknown name and has to be tested before use.
const FieldDefinition *TableDefinition::field(QStringView name) const
{
    // Kept in a variable because the number is needed twice, once to detect a failed search and
    // once to locate the element. Calling fieldNumber() in both places would scan the list twice.
    const int number = fieldNumber(name);
    // The zero test has to come before the subtraction, since 0 would otherwise index position -1.
    // A found number n maps back to position n - 1: in stock, "Total" is number 5 and its
    // definition is at position 4. Taking the address of the element, and not of a local copy, is
    // what lets the pointer outlive this call.
    return number == 0 ? nullptr : &fields[number - 1];
}

// Finds the check attached to a field, given its number counted from 1 and not its position in the
// list. A field name can be looked up by passing the result of the fieldNumber() method; an
// unknown name then arrives here as 0, which no check in the catalogue uses, so the answer is
// nullptr. Inside this body the parameter hides the method of the same name, so a bare fieldNumber
// means the integer. The returned pointer belongs to the table.
const CheckDefinition *TableDefinition::checkOn(int fieldNumber) const
{
    // Binding by reference matters because the address of the element is returned; a loop variable
    // held by value would leave the caller with a dangling pointer. Several tables, autocomplete
    // among them, have an empty check list, in which case the body never runs and the search falls
    // through to nullptr.
    for (const CheckDefinition &check : checks) {
        // The first match ends the search, so one entry has to carry all the rules for its field.
        // The catalogue follows this by giving each field at most one check, with required,
        // minimum, maximum and default combined in it. In clubnames, 15 finds the single entry
        // holding the limits 0 and 100 and the default 50. A second entry for the same field would
        // be ignored here.
        if (check.field == fieldNumber)
            return &check;
    }
    // A null result is an ordinary answer and means that the field has no rules, as with most name
    // and address fields. Callers should treat it as nothing to enforce, though a wrong field
    // number produces the same result and cannot be told apart.
    return nullptr;
}

// Finds a secondary index of this table by name, ignoring case. Names are unique only within a
// table: idxYMD exists in accounts, calender, cashbook and cbowing, with its own definition in
// each, so the right table must be chosen first. The primary index cannot be obtained here; code
// that needs it has to go through indexes and test isPrimary(). The result points into the table's
// list, is not owned by the caller, and is nullptr when no secondary index has that name.
const IndexDefinition *TableDefinition::index(QStringView name) const
{
    // The loop variable is a reference so that the address handed back is that of the stored
    // definition. The order of the list affects the result only if two secondary indexes share a
    // name, in which case the earlier one wins.
    for (const IndexDefinition &definition : indexes) {
        // The primary entry is ruled out before its name is looked at, so no argument can select
        // it, whatever name it carries. Names are compared in full: in accounts, "IDXYMD" finds
        // the index on fields 2, 3 and 4, and does not stop at or confuse it with idxYMD_crdr,
        // which adds field 7. In clubnames, idxClubUnique is still found although it covers field
        // 1 just as the primary index does, because the test concerns the kind of index and not
        // its fields.
        if (!definition.isPrimary() && name.compare(definition.name, Qt::CaseInsensitive) == 0)
            return &definition;
    }
    // Reached for an unknown name and also for a table that has only a primary index, such as
    // description or purchaseheader, where each lookup by name ends here.
    return nullptr;
}

// Accepts a table name with or without its file extension and ignores case, so "stock", "Stock.db"
// and "STOCK.DB" all find the entry for "stock.DB". Only the extension is removed: a name that
// includes a directory matches nothing. The first call may also build the catalogue, through
// tableDefinitions(). The pointer refers to an entry of that static list, so callers may keep it
// without copying or deleting it, and must check it for nullptr when the name comes from outside.
const TableDefinition *findTable(QStringView name)
{
    // The view is copied so that it can be shortened. Chopping it moves only the end of this local
    // view; the characters belong to the caller and are left alone, and no string is allocated.
    QStringView bare = name;
    // The suffix test ignores case because the catalogue spells the extension ".DB" while callers
    // may write ".db". It also guarantees at least three characters, which chop(3) requires. One
    // suffix at most is removed, so "stock.db.db" becomes "stock.db" and finds nothing, and
    // "stock.dbf" is not shortened at all. Without this step a full file name would never match,
    // since sqlName() has already lost its extension.
    if (bare.endsWith(u".db", Qt::CaseInsensitive))
        bare.chop(3);
    // Iterating by reference over the static list is what makes the returned address lasting; a
    // copied entry would be destroyed at the end of its turn. The scan takes the first match, and
    // the position of a table in the list has no other effect on the lookup, because the table
    // names differ even when case is ignored.
    for (const TableDefinition &table : tableDefinitions()) {
        // Both sides are without an extension at this point, so the comparison covers the whole
        // table name: "till" does not match tillarchive, nor "stock" stockorders. sqlName()
        // creates a temporary string for each entry tried, which lives until the comparison has
        // finished; a view of it must not be stored for later use. Code that looks up the same
        // table repeatedly can avoid this work by keeping the returned pointer.
        if (bare.compare(table.sqlName(), Qt::CaseInsensitive) == 0)
            return &table;
    }
    // No table is created or assumed for an unknown name. An argument that consists of the
    // extension alone also ends here, because it is chopped to nothing and each table in the
    // catalogue has a name in front of its extension.
    return nullptr;
}

// Gives access to the one shared catalogue. The list is constructed when this function is first
// called, so other static objects can use it during their own initialisation without depending on
// the order in which source files are initialised. Each later call returns the same object, which
// is why pointers from findTable(), field(), checkOn() and index() remain valid between calls.
// They must not be used once static objects are being destroyed at program exit.
const QList<TableDefinition> &tableDefinitions()
{
    // Field numbers in indexes and checks are plain integers that nothing here validates.
    // Inserting a field before Clubnumber in personaldetails would move it from 23 to 24, so
    // idxClubNumber, its check and each higher number in that table would need raising too;
    // appending at the end shifts nothing. Index numbers need not ascend: {9, 8} in cashbook puts
    // surname before first name, so do not sort them. A check row reads field, required, minimum,
    // maximum, default. The initialiser must not call findTable() or this function, since
    // re-entering it is undefined behaviour.
    static const QList<TableDefinition> tables = {
        {"accounts.DB",
         "DefineAccountsTable",
         "DBWINUS0",
         {
             {"Unique", FieldType::Autoincrement, 1},
             {"AccountYear", FieldType::Alpha, 4},
             {"AccountMonth", FieldType::Alpha, 2},
             {"AccountDay", FieldType::Alpha, 2},
             {"AccountDate", FieldType::Date, 1},
             {"Transaction", FieldType::Alpha, 50},
             {"TransType", FieldType::Alpha, 1},
             {"TransType2", FieldType::Alpha, 2},
             {"Stock", FieldType::Logical, 1},
             {"Stocknumb", FieldType::LongInteger, 1},
             {"NumofStock", FieldType::LongInteger, 1},
             {"Invoice", FieldType::Logical, 1},
             {"InvoiceNumber", FieldType::LongInteger, 1},
             {"MoneyValue", FieldType::Money, 1},
             {"DiscountValue", FieldType::Money, 1},
             {"RandomCode", FieldType::Alpha, 12},
         },
         {
             {"", {1}, IndexPrimary},
             {"idxDate", {6}, IndexSecondary},
             {"idxYMD", {2, 3, 4}, IndexSecondary},
             {"idxYMD_crdr", {2, 3, 4, 7}, IndexSecondary},
             // Every new transaction code is looked up before it is used.
             {"idxRandomCode", {16}, IndexSecondary},
         },
         {
             {2, true, std::nullopt, std::nullopt, std::nullopt},
             {7, false, std::nullopt, std::nullopt, CheckValue::text("C")},
             {9, false, std::nullopt, std::nullopt, CheckValue::logical(false)},
             {10, false, std::nullopt, std::nullopt, CheckValue::number(0)},
             {11, false, std::nullopt, std::nullopt, CheckValue::number(0)},
             {12, false, std::nullopt, std::nullopt, CheckValue::logical(false)},
             {13, false, std::nullopt, std::nullopt, CheckValue::number(0)},
             {14, false, std::nullopt, std::nullopt, CheckValue::number(0)},
             {15, false, std::nullopt, std::nullopt, CheckValue::number(0)},
         }},
        {"autocomplete.DB",
         "DefineAutocompleteTable",
         "DBWINUS0",
         {
             {"AutoUnique", FieldType::Autoincrement, 1},
             {"AutoFieldNumber", FieldType::LongInteger, 1},
             {"AutoText", FieldType::Alpha, 50},
         },
         {
             {"", {1}, IndexPrimary},
             {"idxAutoFieldNumber", {2}, IndexSecondary},
         },
         {

         }},
        {"awards.DB",
         "DefineAwardsTable",
         "DBWINUS0",
         {
             {"Unique", FieldType::Autoincrement, 1},
             {"AwardUnique", FieldType::LongInteger, 1},
             {"AwardDate", FieldType::Date, 1},
             {"Description", FieldType::Alpha, 50},
             {"Score", FieldType::Alpha, 10},
             {"Place", FieldType::Alpha, 20},
         },
         {
             {"", {1}, IndexPrimary},
             {"idxAwardUnique", {2}, IndexSecondary},
             {"idx_awardUnique_date", {2, 3}, IndexSecondary},
         },
         {
             {3, true, std::nullopt, std::nullopt, std::nullopt},
         }},
        {"calender.DB",
         "DefineCalenderTable",
         "DBWINUS0",
         {
             {"Unique", FieldType::Autoincrement, 1},
             {"DiaryYear", FieldType::Alpha, 4},
             {"DiaryMonth", FieldType::Alpha, 2},
             {"DiaryDay", FieldType::Alpha, 2},
             {"DiaryDate", FieldType::Date, 1},
             {"DiaryTitle", FieldType::Alpha, 30},
             {"Info", FieldType::Memo, 50},
         },
         {
             {"", {1}, IndexPrimary},
             {"idxYMD", {2, 3, 4}, IndexSecondary},
             {"idxDate", {6}, IndexSecondary},
         },
         {
             {2, true, std::nullopt, std::nullopt, std::nullopt},
         }},
        {"cashbook.DB",
         "DefineCashbookTable",
         "DBWINUS0",
         {
             {"CbUnique", FieldType::Autoincrement, 1},
             {"CbYear", FieldType::Alpha, 4},
             {"CbMonth", FieldType::Alpha, 2},
             {"CbDay", FieldType::Alpha, 2},
             {"CbPerson", FieldType::LongInteger, 1},
             {"CbCode", FieldType::Alpha, 2},
             {"CbClubnumber", FieldType::LongInteger, 1},
             {"CbFirstname", FieldType::Alpha, 25},
             {"CbSurname", FieldType::Alpha, 25},
             {"CbMoneyValue", FieldType::Money, 1},
             {"CbOwesMoney", FieldType::Logical, 1},
         },
         {
             {"", {1}, IndexPrimary},
             {"idxCashBookPYMD", {5, 2, 3, 4}, IndexSecondary},
             {"idxCBSF", {9, 8}, IndexSecondary},
             {"idxYMD", {2, 3, 4}, IndexSecondary},
         },
         {
             {7, false, std::nullopt, std::nullopt, CheckValue::number(0)},
             {11, false, std::nullopt, std::nullopt, CheckValue::logical(false)},
         }},
        {"cbextras.DB",
         "DefineCbextrasTable",
         "DBWINUS0",
         {
             {"Counter", FieldType::Autoincrement, 1},
             {"PersonalUnique", FieldType::LongInteger, 1},
             {"Firstname", FieldType::Alpha, 25},
             {"Surname", FieldType::Alpha, 25},
             {"Clubnumber", FieldType::LongInteger, 1},
             {"Uniq", FieldType::LongInteger, 1},
             {"FeeDesc", FieldType::Alpha, 25},
             {"FeesOrder", FieldType::LongInteger, 1},
             {"FeeCode", FieldType::Alpha, 2},
             {"FeeValue", FieldType::Money, 1},
             {"NumLessons", FieldType::LongInteger, 1},
             {"PrePaidValue", FieldType::Money, 1},
             {"LastTrainDate", FieldType::Date, 1},
         },
         {
             {"", {1}, IndexPrimary},
             {"idxPersonalUnique", {2}, IndexSecondary},
             {"idxClubNumber", {5}, IndexSecondary},
         },
         {

         }},
        {"cbowing.DB",
         "DefineCbowingTable",
         "DBWINUS0",
         {
             {"CbUnique", FieldType::Autoincrement, 1},
             {"CbYear", FieldType::Alpha, 4},
             {"CbMonth", FieldType::Alpha, 2},
             {"CbDay", FieldType::Alpha, 2},
             {"CbPerson", FieldType::LongInteger, 1},
             {"CbCode", FieldType::Alpha, 2},
             {"CbClubnumber", FieldType::LongInteger, 1},
             {"CbFirstname", FieldType::Alpha, 25},
             {"CbSurname", FieldType::Alpha, 25},
             {"CbMoneyValue", FieldType::Money, 1},
             {"CbCheck", FieldType::Logical, 1},
         },
         {
             {"", {1}, IndexPrimary},
             {"idxYMD", {2, 3, 4}, IndexSecondary},
             {"idxCBSF", {9, 8}, IndexSecondary},
             {"idxCashBookPYMD", {5, 2, 3, 4}, IndexSecondary},
         },
         {
             {7, false, std::nullopt, std::nullopt, CheckValue::number(0)},
         }},
        {"classbooking.DB",
         "DefineClassbookingTable",
         "DBWINUS0",
         {
             {"ClassUniq", FieldType::Autoincrement, 1},
             {"ClassBookingID", FieldType::LongInteger, 1},
             {"Surname", FieldType::Alpha, 25},
             {"Firstname", FieldType::Alpha, 25},
             {"PersonID", FieldType::LongInteger, 1},
             {"AttendedYN", FieldType::Logical, 1},
             {"MoneyValue", FieldType::Money, 1},
         },
         {
             {"", {1}, IndexPrimary},
             {"idxPersonID", {5}, IndexSecondary},
             {"idxClassBookID", {2}, IndexSecondary},
         },
         {
             {6, false, std::nullopt, std::nullopt, CheckValue::logical(false)},
         }},
        {"clubnames.DB",
         "DefineClubnamesTable",
         "DBWINUS0",
         {
             {"ClubUnique", FieldType::Autoincrement, 1},
             {"Clubname", FieldType::Alpha, 30},
             {"Address1", FieldType::Alpha, 40},
             {"Address2", FieldType::Alpha, 40},
             {"Address3", FieldType::Alpha, 30},
             {"County", FieldType::Alpha, 25},
             {"Postcode", FieldType::Alpha, 8},
             {"Telephone", FieldType::Alpha, 15},
             {"Fax", FieldType::Alpha, 15},
             {"Mobile", FieldType::Alpha, 15},
             {"Email", FieldType::Alpha, 50},
             {"CompanyReg", FieldType::Alpha, 30},
             {"VATreg", FieldType::Alpha, 30},
             {"Minimumpayment", FieldType::Alpha, 5},
             {"Percentpayment", FieldType::LongInteger, 1},
             {"DeliveryDifferent", FieldType::Logical, 1},
             {"DeName", FieldType::Alpha, 30},
             {"DelAddress1", FieldType::Alpha, 40},
             {"DelAddress2", FieldType::Alpha, 40},
             {"DelAddress3", FieldType::Alpha, 30},
             {"DelCounty", FieldType::Alpha, 25},
             {"DelPostCode", FieldType::Alpha, 8},
         },
         {
             {"", {1}, IndexPrimary},
             {"idxClubUnique", {1}, IndexSecondary},
             {"idxClubName", {2}, IndexSecondary},
         },
         {
             {2, true, std::nullopt, std::nullopt, std::nullopt},
             {15, false, CheckValue::number(0), CheckValue::number(100), CheckValue::number(50)},
             {16, false, std::nullopt, std::nullopt, CheckValue::logical(false)},
         }},
        {"countynames.DB",
         "DefineCountynamesTable",
         "DBWINUS0",
         {
             {"Unique", FieldType::Autoincrement, 1},
             {"County", FieldType::Alpha, 30},
         },
         {
             {"", {1}, IndexPrimary},
             {"countyindex", {2}, IndexSecondary},
         },
         {
             {2, true, std::nullopt, std::nullopt, std::nullopt},
         }},
        {"description.DB",
         "DefineDescriptionTable",
         "DBWINUS0",
         {
             {"ClassDescriptionID", FieldType::Autoincrement, 1},
             {"ClassDescription", FieldType::Alpha, 20},
         },
         {
             {"", {1}, IndexPrimary},
         },
         {

         }},
        {"events.DB",
         "DefineEventsTable",
         "DBWINUS0",
         {
             {"BookingUniq", FieldType::Autoincrement, 1},
             {"ScheduleID", FieldType::LongInteger, 1},
             {"ScheduleDT", FieldType::Timestamp, 1},
             {"ResourceID", FieldType::LongInteger, 1},
             {"InstructorID", FieldType::LongInteger, 1},
         },
         {
             {"", {1}, IndexPrimary},
             {"idxdate", {3}, IndexSecondary},
             {"idxResourceID", {4}, IndexSecondary},
             {"idxScheduleID", {2}, IndexSecondary},
         },
         {

         }},
        {"fees.DB",
         "DefineFeesTable",
         "DBWINUS0",
         {
             {"UniQ", FieldType::Autoincrement, 1},
             {"FeesOrder", FieldType::LongInteger, 1},
             {"TypeofFee", FieldType::Alpha, 25},
             {"FeeCode", FieldType::Alpha, 2},
             {"FeeValue", FieldType::Money, 1},
         },
         {
             {"", {1}, IndexPrimary},
             {"feesnumbindex", {2}, IndexSecondary},
         },
         {
             {2, true, std::nullopt, std::nullopt, std::nullopt},
             {3, true, std::nullopt, std::nullopt, std::nullopt},
             {5, false, CheckValue::number(0), std::nullopt, CheckValue::number(0)},
         }},
        {"gradenames.DB",
         "DefineGradenamesTable",
         "DBWINUS0",
         {
             {"Unique", FieldType::Autoincrement, 1},
             {"Gradenumber", FieldType::LongInteger, 1},
             {"GradeTot", FieldType::LongInteger, 1},
             {"Gradecode", FieldType::Alpha, 1},
             {"GroupRefno", FieldType::LongInteger, 1},
             {"GradeStockCode", FieldType::LongInteger, 1},
             {"Gradedescription", FieldType::Alpha, 30},
         },
         {
             {"", {1}, IndexPrimary},
             {"idxGroupRef", {5}, IndexSecondary},
             {"gradenumberindex", {2}, IndexSecondary},
             {"gradedescriptionindex", {7}, IndexSecondary},
         },
         {
             {3, false, std::nullopt, std::nullopt, CheckValue::number(0)},
             {6, false, std::nullopt, std::nullopt, CheckValue::number(0)},
         }},
        {"gradenamesupdate.DB",
         "DefineGradenamesupdateTable",
         "DBWINUS0",
         {
             {"Unique", FieldType::Autoincrement, 1},
             {"Gradenumber", FieldType::LongInteger, 1},
             {"Gradecode", FieldType::Alpha, 1},
             {"Gradedescription", FieldType::Alpha, 30},
         },
         {
             {"", {1}, IndexPrimary},
             {"gradedescriptionindex", {4}, IndexSecondary},
             {"gradenumberindex", {2}, IndexSecondary},
         },
         {

         }},
        {"groupnames.DB",
         "DefineGroupnamesTable",
         "DBWINUS0",
         {
             {"ClubUnique", FieldType::Autoincrement, 1},
             {"ClubType", FieldType::LongInteger, 1},
             {"Clubname", FieldType::Alpha, 30},
             {"Clubinstructor", FieldType::LongInteger, 1},
             {"Maxnumber", FieldType::LongInteger, 1},
             {"Sunday", FieldType::Logical, 1},
             {"Monday", FieldType::Logical, 1},
             {"Tuesday", FieldType::Logical, 1},
             {"Wednesday", FieldType::Logical, 1},
             {"Thursday", FieldType::Logical, 1},
             {"Friday", FieldType::Logical, 1},
             {"Saturday", FieldType::Logical, 1},
         },
         {
             {"", {1}, IndexPrimary},
             {"idxClubUnique", {1}, IndexSecondary},
             {"idxClubName", {3}, IndexSecondary},
         },
         {
             {2, false, CheckValue::number(1), CheckValue::number(2), CheckValue::number(1)},
             {3, true, std::nullopt, std::nullopt, std::nullopt},
             {5, false, CheckValue::number(0), std::nullopt, std::nullopt},
             {6, false, std::nullopt, std::nullopt, CheckValue::logical(false)},
             {7, false, std::nullopt, std::nullopt, CheckValue::logical(false)},
             {8, false, std::nullopt, std::nullopt, CheckValue::logical(false)},
             {9, false, std::nullopt, std::nullopt, CheckValue::logical(false)},
             {10, false, std::nullopt, std::nullopt, CheckValue::logical(false)},
             {11, false, std::nullopt, std::nullopt, CheckValue::logical(false)},
             {12, false, std::nullopt, std::nullopt, CheckValue::logical(false)},
         }},
        {"guestregister.DB",
         "DefineGuestregisterTable",
         "DBWINUS0",
         {
             {"GuestUnique", FieldType::Autoincrement, 1},
             {"GuestYear", FieldType::Alpha, 4},
             {"GuestMonth", FieldType::Alpha, 2},
             {"GuestClubNumber", FieldType::LongInteger, 1},
             {"GuestName", FieldType::Alpha, 25},
         },
         {
             {"", {1}, IndexPrimary},
             {"idxGuestCYM", {4, 2, 3}, IndexSecondary},
             {"idxGuestCYMname", {4, 2, 3, 5}, IndexSecondary},
         },
         {
             {4, false, std::nullopt, std::nullopt, CheckValue::number(0)},
         }},
        {"instructor.DB",
         "DefineInstructorTable",
         "DBWINUS0",
         {
             {"InstructorUnique", FieldType::Autoincrement, 1},
             {"Clubinstructor", FieldType::Alpha, 30},
             {"Address1", FieldType::Alpha, 40},
             {"Address2", FieldType::Alpha, 40},
             {"Address3", FieldType::Alpha, 30},
             {"Postcode", FieldType::Alpha, 8},
             {"Telephone", FieldType::Alpha, 15},
             {"Mobile", FieldType::Alpha, 15},
             {"Email", FieldType::Alpha, 50},
             {"PPLsupplier", FieldType::Alpha, 40},
             {"PPLref", FieldType::Alpha, 40},
             {"PPLexpiry", FieldType::Date, 1},
             {"Taxrefno", FieldType::Alpha, 40},
             {"InsuranceRef", FieldType::Alpha, 40},
             {"InsuranceExpiry", FieldType::Date, 1},
         },
         {
             {"", {1}, IndexPrimary},
             {"idxClubUnique", {1}, IndexSecondary},
         },
         {

         }},
        {"invoices.DB",
         "DefineInvoicesTable",
         "DBWINUS0",
         {
             {"Invoicekey", FieldType::Autoincrement, 1},
             {"InvoiceNumber", FieldType::LongInteger, 1},
             {"Year", FieldType::Alpha, 4},
             {"Month", FieldType::Alpha, 2},
             {"Day", FieldType::Alpha, 2},
             {"ItemDescription", FieldType::Alpha, 50},
             {"VATrate", FieldType::Number, 1},
             {"NumberSold", FieldType::LongInteger, 1},
             {"Costperitem", FieldType::Money, 1},
             {"InvoiceTotal", FieldType::Money, 1},
             {"Person1", FieldType::Alpha, 30},
             {"Person2", FieldType::Alpha, 30},
             {"Person3", FieldType::Alpha, 30},
             {"Person4", FieldType::Alpha, 20},
             {"Person5", FieldType::Alpha, 20},
             {"Person6", FieldType::Alpha, 10},
             {"Clubnumber", FieldType::LongInteger, 1},
             {"Printed", FieldType::Logical, 1},
         },
         {
             {"", {1}, IndexPrimary},
             {"idxDate", {6}, IndexSecondary},
             {"idxInvNumDescend", {2}, IndexSecondaryDescending},
         },
         {
             {9, false, std::nullopt, std::nullopt, CheckValue::number(0)},
             {10, false, std::nullopt, std::nullopt, CheckValue::number(0)},
             {18, false, std::nullopt, std::nullopt, CheckValue::logical(false)},
         }},
        {"Membership.DB",
         "DefineMembershipTable",
         "DBWINUS0",
         {
             {"MembTypeUniq", FieldType::Autoincrement, 1},
             {"MemberTypeNo", FieldType::LongInteger, 1},
             {"MemberTypeDesc", FieldType::Alpha, 30},
         },
         {
             {"", {1}, IndexPrimary},
             {"idxMemberTypeNo", {2}, IndexSecondary},
         },
         {

         }},
        {"oldgrades.DB",
         "DefineOldgradesTable",
         "DBWINUS0",
         {
             {"Unique", FieldType::Autoincrement, 1},
             {"Gradepersonunique", FieldType::LongInteger, 1},
             {"Gradenumber", FieldType::LongInteger, 1},
             {"Gradedescription", FieldType::Alpha, 30},
             {"Gradepassdate", FieldType::Date, 1},
         },
         {
             {"", {1}, IndexPrimary},
             {"idxgradeperson", {2}, IndexSecondary},
             {"idxgradenumber_person", {2, 3}, IndexSecondaryDescending},
             {"idxgradenumber", {3}, IndexSecondary},
         },
         {

         }},
        {"oldlicences.DB",
         "DefineOldlicencesTable",
         "DBWINUS0",
         {
             {"LicenceUnique", FieldType::Autoincrement, 1},
             {"LicenceReference", FieldType::LongInteger, 1},
             {"LicenceexpiryOld", FieldType::Date, 1},
             {"LicencenumberOld", FieldType::Alpha, 15},
         },
         {
             {"", {1}, IndexPrimary},
             {"idxLicenceReference", {2}, IndexSecondary},
             {"idxreference_date", {2, 3}, IndexSecondaryDescending},
         },
         {

         }},
        {"payments.DB",
         "DefinePaymentsTable",
         "DBWINUS0",
         {
             {"PayUnique", FieldType::Autoincrement, 1},
             {"PWeek", FieldType::Logical, 1},
             {"PMonth", FieldType::Logical, 1},
             {"Description", FieldType::Alpha, 50},
             {"DayofWeek", FieldType::Alpha, 10},
             {"DayofMonth", FieldType::Alpha, 2},
             {"PaymentDay", FieldType::LongInteger, 1},
             {"PaymentType", FieldType::Alpha, 1},
             {"PayTypeMonth", FieldType::Alpha, 2},
             {"Value", FieldType::Money, 1},
         },
         {
             {"", {1}, IndexPrimary},
             {"idxMpayDay", {6}, IndexSecondary},
             {"idxDescription", {4}, IndexSecondary},
             {"idxPayDay", {7}, IndexSecondary},
             {"idxPayandType", {7, 8}, IndexSecondary},
         },
         {
             {2, false, std::nullopt, std::nullopt, CheckValue::logical(true)},
             {3, false, std::nullopt, std::nullopt, CheckValue::logical(false)},
         }},
        {"personaldetails.DB",
         "DefinePersonaldetailsTable",
         "DBWINUS0",
         {
             {"PersonalUnique", FieldType::Autoincrement, 1},
             {"Firstname", FieldType::Alpha, 25},
             {"Surname", FieldType::Alpha, 25},
             {"Address1", FieldType::Alpha, 40},
             {"Address2", FieldType::Alpha, 40},
             {"Address3", FieldType::Alpha, 30},
             {"County", FieldType::Alpha, 25},
             {"Postcode", FieldType::Alpha, 8},
             {"DOB", FieldType::Date, 1},
             {"AgeStatus", FieldType::Alpha, 1},
             {"Trainingstatus", FieldType::Logical, 1},
             {"Telephone", FieldType::Alpha, 25},
             {"Mobile", FieldType::Alpha, 25},
             {"Email", FieldType::Alpha, 50},
             {"Nextofkin", FieldType::Alpha, 40},
             {"Comments", FieldType::Memo, 50},
             {"Health", FieldType::Memo, 50},
             {"Joindate", FieldType::Date, 1},
             {"Image", FieldType::Graphic, 5},
             {"Licencenumber", FieldType::Alpha, 15},
             {"Licenceexpiry", FieldType::Date, 1},
             {"ClubType", FieldType::LongInteger, 1},
             {"Clubnumber", FieldType::LongInteger, 1},
             {"Clubname", FieldType::Alpha, 30},
             {"Gradedescription", FieldType::Alpha, 30},
             {"GradePassdate", FieldType::Date, 1},
             {"Gradenumber", FieldType::LongInteger, 1},
             {"GradeTot", FieldType::LongInteger, 1},
             {"PhotoTag", FieldType::Logical, 1},
             {"MemberTypeNo", FieldType::LongInteger, 1},
             {"MemberTypeDesc", FieldType::Alpha, 30},
             {"MissedSession", FieldType::LongInteger, 1},
         },
         {
             {"", {1}, IndexPrimary},
             {"surnamefirstname", {3, 2}, IndexSecondary},
             {"idxClubName", {24}, IndexSecondary},
             {"idxAgeStatus", {10}, IndexSecondary},
             {"idxClubNumber", {23}, IndexSecondary},
             {"idxGradeNumber", {27}, IndexSecondary},
             {"idxxMemberTypeNo", {30}, IndexSecondary},
         },
         {
             {10, false, std::nullopt, std::nullopt, CheckValue::text("S")},
             {11, false, std::nullopt, std::nullopt, CheckValue::logical(true)},
             {22, false, CheckValue::number(0), std::nullopt, CheckValue::number(1)},
             {23, false, CheckValue::number(0), std::nullopt, CheckValue::number(0)},
             {28, false, std::nullopt, std::nullopt, CheckValue::number(0)},
             {29, false, std::nullopt, std::nullopt, CheckValue::logical(false)},
             {32, false, std::nullopt, std::nullopt, CheckValue::number(0)},
         }},
        {"purchaseheader.DB",
         "DefinePurchaseheaderTable",
         "DBWINUS0",
         {
             {"PurchaseNumber", FieldType::Autoincrement, 1},
             {"PurchaseDescription", FieldType::Alpha, 30},
             {"SupplierNumber", FieldType::LongInteger, 1},
         },
         {
             {"", {1}, IndexPrimary},
         },
         {

         }},
        {"purchasemain.DB",
         "DefinePurchasemainTable",
         "DBWINUS0",
         {
             {"PurchaseUnique", FieldType::Autoincrement, 1},
             {"PurchaseNumber", FieldType::LongInteger, 1},
             {"StockNumb", FieldType::LongInteger, 1},
             {"StockDescription", FieldType::Alpha, 30},
             {"OrderTotal", FieldType::LongInteger, 1},
             {"ItemCost", FieldType::Money, 1},
             {"ProductCode", FieldType::Alpha, 10},
         },
         {
             {"", {1}, IndexPrimary},
             {"idxPurchaseNumber", {2}, IndexSecondary},
         },
         {

         }},
        {"register.DB",
         "DefineRegisterTable",
         "DBWINUS0",
         {
             {"Registerunique", FieldType::Autoincrement, 1},
             {"RegPersonUnique", FieldType::LongInteger, 1},
             {"RegSurname", FieldType::Alpha, 25},
             {"RegFirstname", FieldType::Alpha, 25},
             {"RegGradeTot", FieldType::LongInteger, 1},
             {"RegYear", FieldType::Alpha, 4},
             {"RegMonth", FieldType::Alpha, 2},
             {"RegDate", FieldType::Date, 1},
             {"RegClubnumber", FieldType::LongInteger, 1},
             {"RegDetails_1", FieldType::Alpha, 2},
             {"RegDetails_2", FieldType::Alpha, 2},
             {"RegDetails_3", FieldType::Alpha, 2},
             {"RegDetails_4", FieldType::Alpha, 2},
             {"RegDetails_5", FieldType::Alpha, 2},
             {"RegDetails_6", FieldType::Alpha, 2},
             {"RegDetails_7", FieldType::Alpha, 2},
             {"RegDetails_8", FieldType::Alpha, 2},
             {"RegDetails_9", FieldType::Alpha, 2},
             {"RegDetails_10", FieldType::Alpha, 2},
             {"RegDetails_11", FieldType::Alpha, 2},
             {"RegDetails_12", FieldType::Alpha, 2},
             {"RegDetails_13", FieldType::Alpha, 2},
             {"RegDetails_14", FieldType::Alpha, 2},
             {"RegDetails_15", FieldType::Alpha, 2},
             {"RegDetails_16", FieldType::Alpha, 2},
             {"RegDetails_17", FieldType::Alpha, 2},
             {"RegDetails_18", FieldType::Alpha, 2},
             {"RegDetails_19", FieldType::Alpha, 2},
             {"RegDetails_20", FieldType::Alpha, 2},
             {"RegDetails_21", FieldType::Alpha, 2},
             {"RegDetails_22", FieldType::Alpha, 2},
             {"RegDetails_23", FieldType::Alpha, 2},
             {"RegDetails_24", FieldType::Alpha, 2},
             {"RegDetails_25", FieldType::Alpha, 2},
             {"RegDetails_26", FieldType::Alpha, 2},
             {"RegDetails_27", FieldType::Alpha, 2},
             {"RegDetails_28", FieldType::Alpha, 2},
             {"RegDetails_29", FieldType::Alpha, 2},
             {"RegDetails_30", FieldType::Alpha, 2},
             {"RegDetails_31", FieldType::Alpha, 2},
         },
         {
             {"", {1}, IndexPrimary},
             {"idxRegYrMon", {6, 7}, IndexSecondary},
             {"idxRegPersonYrMon", {2, 6, 7}, IndexSecondary},
             {"idxDate", {9}, IndexSecondary},
         },
         {
             {2, false, std::nullopt, std::nullopt, CheckValue::number(0)},
             {5, false, std::nullopt, std::nullopt, CheckValue::number(0)},
             {9, false, std::nullopt, std::nullopt, CheckValue::number(0)},
         }},
        {"Resources.DB",
         "DefineResourcesTable",
         "ascii",
         {
             {"ResUniq", FieldType::Autoincrement, 1},
             {"ResourceID", FieldType::LongInteger, 1},
             {"Caption", FieldType::Alpha, 32},
             {"Colour", FieldType::Alpha, 20},
         },
         {
             {"", {1, 2}, IndexPrimary},
             {"idxCaption", {3}, IndexSecondary},
             {"idxResourceID", {2}, IndexSecondaryUnique},
         },
         {

         }},
        {"sched.DB",
         "DefineSchedTable",
         "DBWINUS0",
         {
             {"Id", FieldType::Autoincrement, 1},
             {"Start", FieldType::Timestamp, 1},
             {"Finish", FieldType::Timestamp, 1},
             {"Caption", FieldType::Alpha, 100},
             {"Kind", FieldType::LongInteger, 1},
             {"Description", FieldType::Memo, 240},
             {"AlarmPlaySound", FieldType::Logical, 1},
             {"AlarmSoundPath", FieldType::Alpha, 100},
             {"AlarmAdvance", FieldType::LongInteger, 1},
             {"AlarmEnabled", FieldType::Logical, 1},
             {"ImageIndex", FieldType::LongInteger, 1},
             {"RecurInfo", FieldType::LongInteger, 1},
             {"RecurId", FieldType::LongInteger, 1},
         },
         {
             {"", {1}, IndexPrimary},
             {"idxSchedStart", {2}, IndexSecondary},
         },
         {

         }},
        {"stock.DB",
         "DefineStockTable",
         "DBWINUS0",
         {
             {"Unique", FieldType::Autoincrement, 1},
             {"Stocknumb", FieldType::LongInteger, 1},
             {"StockCodeType", FieldType::Alpha, 13},
             {"StockDescription", FieldType::Alpha, 30},
             {"Total", FieldType::LongInteger, 1},
             {"Grosscost", FieldType::Money, 1},
             {"Netcost", FieldType::Money, 1},
             {"SupplierName", FieldType::Alpha, 30},
             {"SupplierNumber", FieldType::LongInteger, 1},
             {"SupplierProductCode", FieldType::Alpha, 10},
             {"MinOrder", FieldType::LongInteger, 1},
             {"OrderTotal", FieldType::LongInteger, 1},
             {"VATrate", FieldType::Number, 1},
             {"IncVAT", FieldType::Money, 1},
         },
         {
             {"", {1}, IndexPrimary},
             {"idxStockCodeType", {3}, IndexSecondary},
             {"stocknumindex", {2}, IndexSecondary},
             {"stockdescindex", {4}, IndexSecondary},
         },
         {
             {6, false, CheckValue::number(0), std::nullopt, CheckValue::number(0)},
             {7, false, CheckValue::number(0), std::nullopt, CheckValue::number(0)},
             {9, false, std::nullopt, std::nullopt, CheckValue::number(0)},
             {11, false, std::nullopt, std::nullopt, CheckValue::number(0)},
             {12, false, std::nullopt, std::nullopt, CheckValue::number(0)},
             {13, false, CheckValue::number(0), std::nullopt, CheckValue::number(0)},
             {14, false, CheckValue::number(0), std::nullopt, CheckValue::number(0)},
         }},
        {"stockcategories.DB",
         "DefineStockcategoriesTable",
         "DBWINUS0",
         {
             {"CatUnique", FieldType::Autoincrement, 1},
             {"StockCategories", FieldType::Alpha, 13},
         },
         {
             {"", {1}, IndexPrimary},
             {"idxStockCatDesc", {2}, IndexSecondary},
         },
         {

         }},
        {"stockorders.DB",
         "DefineStockordersTable",
         "DBWINUS0",
         {
             {"Unique", FieldType::Autoincrement, 1},
             {"CustomerID", FieldType::LongInteger, 1},
             {"CustomerName", FieldType::Alpha, 50},
             {"CustomerPhone", FieldType::Alpha, 30},
             {"StockID", FieldType::LongInteger, 1},
             {"StockTotal", FieldType::LongInteger, 1},
             {"StockCost", FieldType::Money, 1},
             {"StockDescription", FieldType::Alpha, 50},
             {"DepositTaken", FieldType::Money, 1},
             {"Resolved", FieldType::Logical, 1},
         },
         {
             {"", {1}, IndexPrimary},
             {"idxCustNum", {2}, IndexSecondary},
             {"idxStockNum", {5}, IndexSecondary},
         },
         {
             {9, false, CheckValue::number(0), std::nullopt, CheckValue::number(0)},
             {10, false, std::nullopt, std::nullopt, CheckValue::logical(false)},
         }},
        {"suppliers.DB",
         "DefineSuppliersTable",
         "DBWINUS0",
         {
             {"SupplierUnique", FieldType::Autoincrement, 1},
             {"SupplierName", FieldType::Alpha, 30},
             {"SupplierAddress1", FieldType::Alpha, 30},
             {"SupplierAddress2", FieldType::Alpha, 30},
             {"SupplierAddress3", FieldType::Alpha, 30},
             {"SupplierAddress4", FieldType::Alpha, 20},
             {"SupplierAddressPC", FieldType::Alpha, 10},
             {"SupplierPhone", FieldType::Alpha, 20},
             {"SupplierFax", FieldType::Alpha, 20},
             {"SupplierCustomerRef", FieldType::Alpha, 20},
         },
         {
             {"", {1}, IndexPrimary},
             {"idxSupplierName", {2}, IndexSecondary},
         },
         {

         }},
        {"tempgrade.DB",
         "DefineTempgradeTable",
         "DBWINUS0",
         {
             {"TuNIQ", FieldType::Autoincrement, 1},
             {"PNumber", FieldType::LongInteger, 1},
             {"Selected", FieldType::Logical, 1},
             {"GNumber", FieldType::LongInteger, 1},
             {"GTotal", FieldType::LongInteger, 1},
             {"GStockCode", FieldType::LongInteger, 1},
             {"GDesc", FieldType::Alpha, 30},
         },
         {
             {"", {1}, IndexPrimary},
             {"idxPersonNumber", {2}, IndexSecondary},
         },
         {
             {5, false, std::nullopt, std::nullopt, CheckValue::number(0)},
             {6, false, std::nullopt, std::nullopt, CheckValue::number(0)},
         }},
        {"temporary.DB",
         "DefineTemporaryTable",
         "DBWINUS0",
         {
             {"Tcount", FieldType::Autoincrement, 1},
             {"Tempcounter", FieldType::LongInteger, 1},
             {"Tempbarcode", FieldType::Alpha, 12},
             {"Tempclubname", FieldType::Alpha, 30},
             {"Tempperson", FieldType::LongInteger, 1},
             {"Tempprice", FieldType::Alpha, 10},
         },
         {
             {"", {1}, IndexPrimary},
             {"idxdefaultcounter", {2}, IndexSecondary},
         },
         {

         }},
        {"till.DB",
         "DefineTillTable",
         "DBWINUS0",
         {
             {"TillUnique", FieldType::Autoincrement, 1},
             {"TillItemDesc", FieldType::Alpha, 50},
             {"TillItemNumber", FieldType::LongInteger, 1},
             {"TillItemCost", FieldType::Money, 1},
             {"TillRandomCode", FieldType::Alpha, 12},
         },
         {
             {"", {1}, IndexPrimary},
             {"idxTillRandomCode", {5}, IndexSecondary},
         },
         {
             {3, false, CheckValue::number(0), std::nullopt, CheckValue::number(0)},
             {4, false, CheckValue::number(0), std::nullopt, CheckValue::number(0)},
         }},
        {"tillarchive.DB",
         "DefineTillarchiveTable",
         "DBWINUS0",
         {
             {"TillUnique", FieldType::Autoincrement, 1},
             {"TillPersonalUnique", FieldType::LongInteger, 1},
             {"TillDate", FieldType::Date, 1},
             {"TillTime", FieldType::Time, 1},
             {"TotalItems", FieldType::LongInteger, 1},
             {"ItemData", FieldType::Memo, 1},
         },
         {
             {"", {1}, IndexPrimary},
             {"idxTillDTPU", {3, 2}, IndexSecondary},
             {"idxDateTime", {3, 4}, IndexSecondary},
         },
         {

         }},
    };
    // Returned as a const reference so that callers share the single list and cannot alter it.
    // Returning it by value would give each caller a separate QList object, and an entry's address
    // could then depend on a temporary's lifetime. Constness also keeps a range-based for loop
    // from detaching the implicitly shared data, which would copy the entries and leave earlier
    // pointers referring to different objects.
    return tables;
}

} // namespace tolvane
