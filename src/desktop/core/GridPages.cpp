/*
 * Describes the eighteen pages of the table desktop as data: each entry ties a table and an index
 * to its captions and to the columns shown. makePages() builds the list from make() and the small
 * column helper, sets the options of special pages on a local before appending it, and gridPages()
 * keeps the result for the life of the program. GridModel takes the table, index, columns,
 * gridEdits and member field from an entry, so the settings here decide which rows it selects, in
 * what order, and whether cells can be typed into.
 */
#include "desktop/core/GridPages.h"

namespace tolvane::desktop {

namespace {

// " 1st" to " 9th" (one leading blank, so that the day columns line up) and "10th" to "31st".
QString dayTitle(int day)
{
    // 11, 12 and 13 keep "th" although they end in 1, 2 and 3. Day 21 passes the test and 21 % 10
    // is 1, which gives "21st"; day 11 does not reach the switch and gives "11th".
    const int lastTwo = day % 100;
    QString suffix = QStringLiteral("th");
    if (lastTwo < 11 || lastTwo > 13) {
        switch (day % 10) {
        case 1:
            suffix = QStringLiteral("st");
            break;
        case 2:
            suffix = QStringLiteral("nd");
            break;
        case 3:
            suffix = QStringLiteral("rd");
            break;
        default:
            break;
        }
    }
    // The width of 2 pads on the left, so 3 becomes " 3rd" and 23 becomes "23rd".
    return QStringLiteral("%1%2").arg(day, 2).arg(suffix);
}

QList<GridColumn> registerColumns()
{
    namespace r = fields::register_;
    // Seven leading columns and the 31 days added below make 38 columns for a register row.
    QList<GridColumn> columns = {
        {r::RegPersonUnique, QStringLiteral("Member #")},
        {r::RegFirstname, QStringLiteral("Firstname")},
        {r::RegSurname, QStringLiteral("Surname")},
        {r::RegClubnumber, QStringLiteral("Club #")},
        {r::RegMonth, QStringLiteral("Month")},
        {r::RegYear, QStringLiteral("Year")},
        {r::RegGradeTot, QStringLiteral("# Sessions")},
    };
    // The order carries the meaning: entry 0 is shown as the 1st and entry 30 as the 31st. A field
    // out of place would still compile and show its value under the wrong day.
    const Field days[] = {
        fields::register_::RegDetails_1,  fields::register_::RegDetails_2,
        fields::register_::RegDetails_3,  fields::register_::RegDetails_4,
        fields::register_::RegDetails_5,  fields::register_::RegDetails_6,
        fields::register_::RegDetails_7,  fields::register_::RegDetails_8,
        fields::register_::RegDetails_9,  fields::register_::RegDetails_10,
        fields::register_::RegDetails_11, fields::register_::RegDetails_12,
        fields::register_::RegDetails_13, fields::register_::RegDetails_14,
        fields::register_::RegDetails_15, fields::register_::RegDetails_16,
        fields::register_::RegDetails_17, fields::register_::RegDetails_18,
        fields::register_::RegDetails_19, fields::register_::RegDetails_20,
        fields::register_::RegDetails_21, fields::register_::RegDetails_22,
        fields::register_::RegDetails_23, fields::register_::RegDetails_24,
        fields::register_::RegDetails_25, fields::register_::RegDetails_26,
        fields::register_::RegDetails_27, fields::register_::RegDetails_28,
        fields::register_::RegDetails_29, fields::register_::RegDetails_30,
        fields::register_::RegDetails_31,
    };
    // The columns do not depend on the row's month, so a row for a month of 30 days has a 31st
    // column too.
    for (int day = 1; day <= 31; ++day)
        columns.append({days[day - 1], dayTitle(day)});
    return columns;
}

// Fills what each page must have; gridEdits, memberField, entryField, memberBar, note and
// resetTagButton keep the defaults of GridPageSetup until makePages() sets them. The first four
// parameters are all strings, so two of them swapped would go unnoticed by the compiler.
GridPageSetup make(const QString &caption, const QString &name, const QString &heading,
                   const QString &tableName, TableId table, IndexId index,
                   QList<GridColumn> columns)
{
    return GridPageSetup{caption, name, heading, tableName, table, index, std::move(columns)};
}

QList<GridPageSetup> makePages()
{
    // Shortens the column lists. A column given without a title holds an empty string, and
    // GridModel takes its heading from shownTitle(), not from the stored title.
    const auto c = [](Field field, const char *title = "") {
        return GridColumn{field, QString::fromLatin1(title)};
    };
    // The pages stand in the list in the order they are appended below.
    QList<GridPageSetup> pages;
    // No column is marked read-only here: GridModel::flags() looks at the field's type and keeps
    // an autoincrement number from being typed. The index is the one resetCardTags() also walks,
    // so both go through the members in the same order.
    GridPageSetup personal =
        make(QStringLiteral("Personal"), QStringLiteral("Personal"),
             QStringLiteral("PERSONAL DETAILS"), QStringLiteral("TablePersonal"),
             tables::personaldetails, indexes::personaldetails::surnamefirstname,
             {c(fields::personaldetails::PersonalUnique, "Unique"),
              c(fields::personaldetails::Firstname),
              c(fields::personaldetails::Surname),
              c(fields::personaldetails::Address1),
              c(fields::personaldetails::Address2),
              c(fields::personaldetails::Address3),
              c(fields::personaldetails::County),
              c(fields::personaldetails::Postcode, "Post Code"),
              c(fields::personaldetails::DOB),
              c(fields::personaldetails::AgeStatus, "J / S"),
              c(fields::personaldetails::Trainingstatus, "Training"),
              c(fields::personaldetails::Telephone),
              c(fields::personaldetails::Mobile),
              c(fields::personaldetails::Email),
              c(fields::personaldetails::Nextofkin, "Next of Kin"),
              c(fields::personaldetails::Joindate, "Join Date"),
              c(fields::personaldetails::Licencenumber, "Licence Number"),
              c(fields::personaldetails::Licenceexpiry, "Licence Expiry"),
              c(fields::personaldetails::Clubnumber, "Club #"),
              c(fields::personaldetails::Clubname, "Club Name"),
              c(fields::personaldetails::Gradedescription, "Grade Description"),
              c(fields::personaldetails::GradePassdate, "Grade Pass"),
              c(fields::personaldetails::Gradenumber, "Grade #"),
              c(fields::personaldetails::GradeTot, "Grade Tot"),
              c(fields::personaldetails::MemberTypeDesc, "Member Type"),
              c(fields::personaldetails::MissedSession, "Missed Session")});
    // Options have to be set before append(), which copies the page; a later change to the local
    // would not reach the list.
    personal.resetTagButton = true;
    pages.append(personal);
    // The order of the rows comes from the index alone. Moving the day, month and year columns
    // changes how a row reads, not where it stands.
    pages.append(make(
        QStringLiteral("Accounts"), QStringLiteral("Accounts"), QStringLiteral("ACCOUNTS DETAILS"),
        QStringLiteral("TableAccounts"), tables::accounts, indexes::accounts::idxYMD,
        {c(fields::accounts::AccountDay, "Day"), c(fields::accounts::AccountMonth, "Month"),
         c(fields::accounts::AccountYear, "Year"), c(fields::accounts::Transaction),
         c(fields::accounts::TransType, "C or D"), c(fields::accounts::TransType2, "Trans Code"),
         c(fields::accounts::Stock), c(fields::accounts::Stocknumb, "Stock #"),
         c(fields::accounts::NumofStock, "# Items"), c(fields::accounts::Invoice, "Invoice?"),
         c(fields::accounts::InvoiceNumber, "Invoice #"),
         c(fields::accounts::MoneyValue, "Money Value")}));
    // The columns come from registerColumns() because the 31 day columns are generated, not
    // written out.
    pages.append(make(QStringLiteral("Register"), QStringLiteral("Register"),
                      QStringLiteral("REGISTER DETAILS"), QStringLiteral("TableRegister"),
                      tables::register_, indexes::register_::idxRegPersonYrMon, registerColumns()));
    // Titles and field names can differ: "Items #" shows Total and "Ord Quantity" shows
    // OrderTotal, so look a column up by its field.
    pages.append(make(
        QStringLiteral("Stock"), QStringLiteral("Stock"), QStringLiteral("STOCK DETAILS"),
        QStringLiteral("TableStock"), tables::stock, indexes::stock::stocknumindex,
        {c(fields::stock::Stocknumb, "Stock #"),
         c(fields::stock::StockDescription, "Stock Description"),
         c(fields::stock::SupplierProductCode, "Supplier Code"),
         c(fields::stock::SupplierNumber, "Supplier #"), c(fields::stock::SupplierName, "Supplier"),
         c(fields::stock::OrderTotal, "Ord Quantity"), c(fields::stock::MinOrder, "Min Ord #"),
         c(fields::stock::Total, "Items #"), c(fields::stock::Grosscost, "Gross Cost"),
         c(fields::stock::VATrate, "% VAT"), c(fields::stock::IncVAT, "Inc VAT"),
         c(fields::stock::Netcost, "Retail")}));
    // The table is spelled calender, while the page's own name for it is TableCalendar; GridModel
    // uses the latter as its object name.
    GridPageSetup diary =
        make(QStringLiteral("Diary"), QStringLiteral("Diary"), QStringLiteral("CALENDAR DETAILS"),
             QStringLiteral("TableCalendar"), tables::calender, indexes::calender::idxYMD,
             {c(fields::calender::DiaryDay, "Day"), c(fields::calender::DiaryMonth, "Month"),
              c(fields::calender::DiaryYear, "Year")});
    // Without gridEdits, flags() leaves out ItemIsEditable and setData() returns false, so the
    // date columns can only be read in the grid.
    diary.gridEdits = false;
    // Info has no column of its own. GridModel::setValue() still takes a value for it into the
    // buffer, but with no cell to repaint it emits only stateChanged().
    diary.entryField = fields::calender::Info;
    pages.append(diary);
    // The rows follow gradenumberindex, so changing an "Order #" can move the row when it is
    // posted; post() returns the position where it then stands.
    pages.append(make(
        QStringLiteral("Grades"), QStringLiteral("Grades"), QStringLiteral("GRADE DETAILS"),
        QStringLiteral("TableGrade"), tables::gradenames, indexes::gradenames::gradenumberindex,
        {c(fields::gradenames::Gradenumber, "Order #"), c(fields::gradenames::Gradecode, "J/S"),
         c(fields::gradenames::Gradedescription), c(fields::gradenames::GradeTot, "Sessions")}));
    pages.append(make(
        QStringLiteral("Clubs"), QStringLiteral("Clubs"), QStringLiteral("CLUB DETAILS"),
        QStringLiteral("TableClubs"), tables::clubnames, indexes::clubnames::idxClubUnique,
        {c(fields::clubnames::ClubUnique, "Club #"), c(fields::clubnames::Clubname, "Club Name"),
         c(fields::clubnames::Address1), c(fields::clubnames::Address2),
         c(fields::clubnames::Address3), c(fields::clubnames::County),
         c(fields::clubnames::Postcode, "Post Code"), c(fields::clubnames::Telephone),
         c(fields::clubnames::Fax), c(fields::clubnames::Mobile), c(fields::clubnames::Email),
         c(fields::clubnames::DeliveryDifferent), c(fields::clubnames::DeName),
         c(fields::clubnames::DelAddress1), c(fields::clubnames::DelAddress2),
         c(fields::clubnames::DelAddress3), c(fields::clubnames::DelCounty),
         c(fields::clubnames::DelPostCode)}));
    GridPageSetup oldGrades =
        make(QStringLiteral("Old Grades"), QStringLiteral("OldGrades"),
             QStringLiteral("GRADE HISTORY DETAILS"), QStringLiteral("TableOldGrades"),
             tables::oldgrades, indexes::oldgrades::idxgradeperson,
             {c(fields::oldgrades::Gradepersonunique, "Member #"),
              c(fields::oldgrades::Gradenumber, "Grade #"), c(fields::oldgrades::Gradedescription),
              c(fields::oldgrades::Gradepassdate, "Pass  Date")});
    // With a member field the page shows one member at a time. For member 57, select() keeps the
    // rows whose Gradepersonunique is 57, and insertNew() puts 57 into a new row; without a member
    // the page is empty and insertNew() refuses.
    oldGrades.memberField = fields::oldgrades::Gradepersonunique;
    oldGrades.memberBar = true;
    pages.append(oldGrades);
    // The filter and the index work together here as well: the member field picks the rows, and
    // the index only orders those that are left.
    GridPageSetup oldLicences =
        make(QStringLiteral("Old Licences"), QStringLiteral("OldLicences"),
             QStringLiteral("LICENCE HISTORY DETAILS"), QStringLiteral("TableOldLicence"),
             tables::oldlicences, indexes::oldlicences::idxreference_date,
             {c(fields::oldlicences::LicenceReference, "Member #"),
              c(fields::oldlicences::LicenceexpiryOld, "Expiry"),
              c(fields::oldlicences::LicencenumberOld, "Number")});
    oldLicences.memberField = fields::oldlicences::LicenceReference;
    // memberBar is a setting of its own and does not follow from memberField; the Awards page
    // filters by member without it.
    oldLicences.memberBar = true;
    pages.append(oldLicences);
    // The page is called Cashbox, but its table is cashbook. It has a "Member #" column and no
    // member field, so it lists the entries of all members together.
    pages.append(make(
        QStringLiteral("Cashbox"), QStringLiteral("Cashbox"), QStringLiteral("CASHBOX DETAILS"),
        QStringLiteral("TableCashbox"), tables::cashbook, indexes::cashbook::idxCashBookPYMD,
        {c(fields::cashbook::CbDay, "Day"), c(fields::cashbook::CbMonth, "Month"),
         c(fields::cashbook::CbYear, "Year"), c(fields::cashbook::CbPerson, "Member #"),
         c(fields::cashbook::CbCode, "Code"), c(fields::cashbook::CbClubnumber, "Club #"),
         c(fields::cashbook::CbFirstname, "Firstname"), c(fields::cashbook::CbSurname, "Surname"),
         c(fields::cashbook::CbMoneyValue, "Value"), c(fields::cashbook::CbOwesMoney, "Owes?")}));
    GridPageSetup fees =
        make(QStringLiteral("Fees"), QStringLiteral("Fees"), QStringLiteral("FEE DETAILS"),
             QStringLiteral("TableFees"), tables::fees, indexes::fees::feesnumbindex,
             {c(fields::fees::FeesOrder, "Order #"), c(fields::fees::TypeofFee, "Fee Description"),
              c(fields::fees::FeeCode, "Code"), c(fields::fees::FeeValue, "Value")});
    // The note is plain text carried with the page; GridModel takes no account of it when a code
    // is typed.
    fees.note =
        QStringLiteral("CODES (00),   (G) ,  (UN)  and (PX) ARE RESERVED CODES - DO NOT USE THEM");
    pages.append(fees);
    GridPageSetup awards =
        make(QStringLiteral("Awards"), QStringLiteral("Awards"), QStringLiteral("AWARD DETAILS"),
             QStringLiteral("TableAwards"), tables::awards, indexes::awards::idx_awardUnique_date,
             {c(fields::awards::AwardUnique, "Member #"), c(fields::awards::AwardDate, "Date"),
              c(fields::awards::Description), c(fields::awards::Score), c(fields::awards::Place)});
    // Awards are filtered by member like the two history pages, so this page is also empty until
    // showMember() is given a member.
    awards.memberField = fields::awards::AwardUnique;
    pages.append(awards);
    pages.append(make(QStringLiteral("Counties"), QStringLiteral("Counties"),
                      QStringLiteral("COUNTY DETAILS"), QStringLiteral("TableCounty"),
                      tables::countynames, indexes::countynames::countyindex,
                      {c(fields::countynames::County)}));
    // insertNew() puts a new row at the bottom whatever the index says. Once posted, the row
    // stands where the index places it, and positionOf() finds it there.
    pages.append(make(
        QStringLiteral("Invoices"), QStringLiteral("Invoices"), QStringLiteral("INVOICE DETAILS"),
        QStringLiteral("TableInvoices"), tables::invoices, indexes::invoices::idxInvNumDescend,
        {c(fields::invoices::InvoiceNumber, "Invoice #"), c(fields::invoices::Day),
         c(fields::invoices::Month), c(fields::invoices::Year),
         c(fields::invoices::Clubnumber, "Club #"),
         c(fields::invoices::ItemDescription, "Description"),
         c(fields::invoices::NumberSold, "Sold #"), c(fields::invoices::Costperitem, "Cost Ea."),
         c(fields::invoices::InvoiceTotal, "Inv Tot"), c(fields::invoices::Printed, "Printed?")}));
    // Like Cashbox, this page has a member column but no member field, so it is not narrowed to
    // the current member. The page's name, CBExtras, has no blank, unlike its caption.
    pages.append(make(
        QStringLiteral("CB Extras"), QStringLiteral("CBExtras"),
        QStringLiteral("CASHBOX EXTRA DETAILS"), QStringLiteral("TableCBExtras"), tables::cbextras,
        indexes::cbextras::idxPersonalUnique,
        {c(fields::cbextras::PersonalUnique, "Member #"), c(fields::cbextras::Firstname),
         c(fields::cbextras::Surname), c(fields::cbextras::Clubnumber, "Club #"),
         c(fields::cbextras::NumLessons, "# Lessons"), c(fields::cbextras::Uniq, "Fee #"),
         c(fields::cbextras::FeeDesc, "Description"), c(fields::cbextras::FeesOrder, "Fees Order"),
         c(fields::cbextras::FeeCode, "Code"), c(fields::cbextras::FeeValue, "Value")}));
    // Ordering by the field number keeps the texts that share a number next to each other.
    pages.append(make(QStringLiteral("AutoComplete"), QStringLiteral("AutoComplete"),
                      QStringLiteral("AUTOCOMPLETE DETAILS"), QStringLiteral("TableAutocomplete"),
                      tables::autocomplete, indexes::autocomplete::idxAutoFieldNumber,
                      {c(fields::autocomplete::AutoFieldNumber, "Field #"),
                       c(fields::autocomplete::AutoText, "Autocomplete text entry")}));
    // The suppliers are ordered by name, so correcting a name can move the row; the grid has to
    // follow the position that post() returns.
    pages.append(make(QStringLiteral("Suppliers"), QStringLiteral("Suppliers"),
                      QStringLiteral("SUPPLIERS DETAILS"), QStringLiteral("TableSuppliers"),
                      tables::suppliers, indexes::suppliers::idxSupplierName,
                      {c(fields::suppliers::SupplierName, "Supplier Name"),
                       c(fields::suppliers::SupplierAddress1, "Address 1"),
                       c(fields::suppliers::SupplierAddress2, "Address 2"),
                       c(fields::suppliers::SupplierAddress3, "Address 3"),
                       c(fields::suppliers::SupplierAddress4, "Address 4"),
                       c(fields::suppliers::SupplierAddressPC, "Post Code"),
                       c(fields::suppliers::SupplierPhone, "Supplier Phone"),
                       c(fields::suppliers::SupplierFax, "Supplier Fax"),
                       c(fields::suppliers::SupplierCustomerRef, "Customer Ref")}));
    // Several fields hold a day: "Day #" is PaymentDay, while DayofWeek and DayofMonth are
    // separate fields given without a title.
    pages.append(make(QStringLiteral("Payments"), QStringLiteral("Payments"),
                      QStringLiteral("PAYMENT DETAILS"), QStringLiteral("TablePayments"),
                      tables::payments, indexes::payments::idxPayDay,
                      {c(fields::payments::PWeek, "Week"), c(fields::payments::PMonth, "Month"),
                       c(fields::payments::Description), c(fields::payments::DayofWeek),
                       c(fields::payments::PaymentDay, "Day #"),
                       c(fields::payments::PaymentType, "C or D"), c(fields::payments::DayofMonth),
                       c(fields::payments::PayTypeMonth, "Pay Code"), c(fields::payments::Value)}));
    return pages;
}

} // namespace

const QList<GridPageSetup> &gridPages()
{
    // Built on the first call and then shared, so the reference returned stays valid until the
    // program ends. Building it inside the function also avoids relying on the order in which
    // constants of different source files are initialised.
    static const QList<GridPageSetup> pages = makePages();
    return pages;
}

} // namespace tolvane::desktop
