#include "desktop/core/GridPages.h"

namespace tolvane::desktop {

namespace {

// " 1st" to " 9th" (one leading blank, so that the day columns line up) and "10th" to "31st".
QString dayTitle(int day)
{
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
    return QStringLiteral("%1%2").arg(day, 2).arg(suffix);
}

QList<GridColumn> registerColumns()
{
    QList<GridColumn> columns = {
        {QStringLiteral("RegPersonUnique"), QStringLiteral("Member #")},
        {QStringLiteral("RegFirstname"), QStringLiteral("Firstname")},
        {QStringLiteral("RegSurname"), QStringLiteral("Surname")},
        {QStringLiteral("RegClubnumber"), QStringLiteral("Club #")},
        {QStringLiteral("RegMonth"), QStringLiteral("Month")},
        {QStringLiteral("RegYear"), QStringLiteral("Year")},
        {QStringLiteral("RegGradeTot"), QStringLiteral("# Sessions")},
    };
    for (int day = 1; day <= 31; ++day)
        columns.append({QStringLiteral("RegDetails_%1").arg(day), dayTitle(day)});
    return columns;
}

GridPageSpec make(const QString &caption, const QString &name, const QString &heading,
                  const QString &tableName, const QString &table, const QString &index,
                  QList<GridColumn> columns)
{
    GridPageSpec page;
    page.caption = caption;
    page.name = name;
    page.heading = heading;
    page.tableName = tableName;
    page.table = table;
    page.index = index;
    page.columns = std::move(columns);
    return page;
}

QList<GridPageSpec> makePages()
{
    const auto c = [](const char *field, const char *title = "") {
        return GridColumn{QString::fromLatin1(field), QString::fromLatin1(title)};
    };
    QList<GridPageSpec> pages;
    GridPageSpec personal = make(QStringLiteral("Personal"), QStringLiteral("Personal"),
                  QStringLiteral("PERSONAL DETAILS"), QStringLiteral("TablePersonal"),
                  QStringLiteral("personaldetails"), QStringLiteral("surnamefirstname"),
                  {c("PersonalUnique", "Unique"), c("Firstname"), c("Surname"), c("Address1"),
                   c("Address2"), c("Address3"), c("County"), c("Postcode", "Post Code"), c("DOB"),
                   c("AgeStatus", "J / S"), c("Trainingstatus", "Training"), c("Telephone"),
                   c("Mobile"), c("Email"), c("Nextofkin", "Next of Kin"),
                   c("Joindate", "Join Date"), c("Licencenumber", "Licence Number"),
                   c("Licenceexpiry", "Licence Expiry"), c("Clubnumber", "Club #"),
                   c("Clubname", "Club Name"), c("Gradedescription", "Grade Description"),
                   c("GradePassdate", "Grade Pass"), c("Gradenumber", "Grade #"),
                   c("GradeTot", "Grade Tot"), c("MemberTypeDesc", "Member Type"),
                   c("MissedSession", "Missed Session")});
    personal.resetTagButton = true;
    pages.append(personal);
    pages.append(make(QStringLiteral("Accounts"), QStringLiteral("Accounts"),
                  QStringLiteral("ACCOUNTS DETAILS"), QStringLiteral("TableAccounts"),
                  QStringLiteral("accounts"), QStringLiteral("idxYMD"),
                  {c("AccountDay", "Day"), c("AccountMonth", "Month"), c("AccountYear", "Year"),
                   c("Transaction"), c("TransType", "C or D"), c("TransType2", "Trans Code"),
                   c("Stock"), c("Stocknumb", "Stock #"), c("NumofStock", "# Items"),
                   c("Invoice", "Invoice?"), c("InvoiceNumber", "Invoice #"),
                   c("MoneyValue", "Money Value")}));
    pages.append(make(QStringLiteral("Register"), QStringLiteral("Register"),
                  QStringLiteral("REGISTER DETAILS"), QStringLiteral("TableRegister"),
                  QStringLiteral("register"), QStringLiteral("idxRegPersonYrMon"),
                  registerColumns()));
    pages.append(make(QStringLiteral("Stock"), QStringLiteral("Stock"),
                  QStringLiteral("STOCK DETAILS"), QStringLiteral("TableStock"),
                  QStringLiteral("stock"), QStringLiteral("stocknumindex"),
                  {c("Stocknumb", "Stock #"), c("StockDescription", "Stock Description"),
                   c("SupplierProductCode", "Supplier Code"), c("SupplierNumber", "Supplier #"),
                   c("SupplierName", "Supplier"), c("OrderTotal", "Ord Quantity"),
                   c("MinOrder", "Min Ord #"), c("Total", "Items #"),
                   c("Grosscost", "Gross Cost"), c("VATrate", "% VAT"), c("IncVAT", "Inc VAT"),
                   c("Netcost", "Retail")}));
    GridPageSpec diary = make(QStringLiteral("Diary"), QStringLiteral("Diary"),
                       QStringLiteral("CALENDAR DETAILS"), QStringLiteral("TableCalendar"),
                       QStringLiteral("calender"), QStringLiteral("idxYMD"),
                       {c("DiaryDay", "Day"), c("DiaryMonth", "Month"), c("DiaryYear", "Year")});
    diary.gridEdits = false;
    diary.entryField = QStringLiteral("Info");
    pages.append(diary);
    pages.append(make(QStringLiteral("Grades"), QStringLiteral("Grades"),
                  QStringLiteral("GRADE DETAILS"), QStringLiteral("TableGrade"),
                  QStringLiteral("gradenames"), QStringLiteral("gradenumberindex"),
                  {c("Gradenumber", "Order #"), c("Gradecode", "J/S"), c("Gradedescription"),
                   c("GradeTot", "Sessions")}));
    pages.append(make(QStringLiteral("Clubs"), QStringLiteral("Clubs"),
                  QStringLiteral("CLUB DETAILS"), QStringLiteral("TableClubs"),
                  QStringLiteral("clubnames"), QStringLiteral("idxClubUnique"),
                  {c("ClubUnique", "Club #"), c("Clubname", "Club Name"), c("Address1"),
                   c("Address2"), c("Address3"), c("County"), c("Postcode", "Post Code"),
                   c("Telephone"), c("Fax"), c("Mobile"), c("Email"), c("DeliveryDifferent"),
                   c("DeName"), c("DelAddress1"), c("DelAddress2"), c("DelAddress3"),
                   c("DelCounty"), c("DelPostCode")}));
    GridPageSpec oldGrades = make(QStringLiteral("Old Grades"), QStringLiteral("OldGrades"),
                           QStringLiteral("GRADE HISTORY DETAILS"), QStringLiteral("TableOldGrades"),
                           QStringLiteral("oldgrades"), QStringLiteral("idxgradeperson"),
                           {c("Gradepersonunique", "Member #"), c("Gradenumber", "Grade #"),
                            c("Gradedescription"), c("Gradepassdate", "Pass  Date")});
    oldGrades.memberField = QStringLiteral("Gradepersonunique");
    oldGrades.memberBar = true;
    pages.append(oldGrades);
    GridPageSpec oldLicences = make(QStringLiteral("Old Licences"), QStringLiteral("OldLicences"),
                             QStringLiteral("LICENCE HISTORY DETAILS"),
                             QStringLiteral("TableOldLicence"), QStringLiteral("oldlicences"),
                             QStringLiteral("idxreference_date"),
                             {c("LicenceReference", "Member #"), c("LicenceexpiryOld", "Expiry"),
                              c("LicencenumberOld", "Number")});
    oldLicences.memberField = QStringLiteral("LicenceReference");
    oldLicences.memberBar = true;
    pages.append(oldLicences);
    pages.append(make(QStringLiteral("Cashbox"), QStringLiteral("Cashbox"),
                  QStringLiteral("CASHBOX DETAILS"), QStringLiteral("TableCashbox"),
                  QStringLiteral("cashbook"), QStringLiteral("idxCashBookPYMD"),
                  {c("CbDay", "Day"), c("CbMonth", "Month"), c("CbYear", "Year"),
                   c("CbPerson", "Member #"), c("CbCode", "Code"), c("CbClubnumber", "Club #"),
                   c("CbFirstname", "Firstname"), c("CbSurname", "Surname"),
                   c("CbMoneyValue", "Value"), c("CbOwesMoney", "Owes?")}));
    GridPageSpec fees = make(QStringLiteral("Fees"), QStringLiteral("Fees"), QStringLiteral("FEE DETAILS"),
                      QStringLiteral("TableFees"), QStringLiteral("fees"),
                      QStringLiteral("feesnumbindex"),
                      {c("FeesOrder", "Order #"), c("TypeofFee", "Fee Description"),
                       c("FeeCode", "Code"), c("FeeValue", "Value")});
    fees.note = QStringLiteral(
        "CODES (00),   (G) ,  (UN)  and (PX) ARE RESERVED CODES - DO NOT USE THEM");
    pages.append(fees);
    GridPageSpec awards = make(QStringLiteral("Awards"), QStringLiteral("Awards"),
                        QStringLiteral("AWARD DETAILS"), QStringLiteral("TableAwards"),
                        QStringLiteral("awards"), QStringLiteral("idx_awardUnique_date"),
                        {c("AwardUnique", "Member #"), c("AwardDate", "Date"), c("Description"),
                         c("Score"), c("Place")});
    awards.memberField = QStringLiteral("AwardUnique");
    pages.append(awards);
    pages.append(make(QStringLiteral("Counties"), QStringLiteral("Counties"),
                  QStringLiteral("COUNTY DETAILS"), QStringLiteral("TableCounty"),
                  QStringLiteral("countynames"), QStringLiteral("countyindex"), {c("County")}));
    pages.append(make(QStringLiteral("Invoices"), QStringLiteral("Invoices"),
                  QStringLiteral("INVOICE DETAILS"), QStringLiteral("TableInvoices"),
                  QStringLiteral("invoices"), QStringLiteral("idxInvNumDescend"),
                  {c("InvoiceNumber", "Invoice #"), c("Day"), c("Month"), c("Year"),
                   c("Clubnumber", "Club #"), c("ItemDescription", "Description"),
                   c("NumberSold", "Sold #"), c("Costperitem", "Cost Ea."),
                   c("InvoiceTotal", "Inv Tot"), c("Printed", "Printed?")}));
    pages.append(make(QStringLiteral("CB Extras"), QStringLiteral("CBExtras"),
                  QStringLiteral("CASHBOX EXTRA DETAILS"), QStringLiteral("TableCBExtras"),
                  QStringLiteral("cbextras"), QStringLiteral("idxPersonalUnique"),
                  {c("PersonalUnique", "Member #"), c("Firstname"), c("Surname"),
                   c("Clubnumber", "Club #"), c("NumLessons", "# Lessons"), c("Uniq", "Fee #"),
                   c("FeeDesc", "Description"), c("FeesOrder", "Fees Order"), c("FeeCode", "Code"),
                   c("FeeValue", "Value")}));
    pages.append(make(QStringLiteral("AutoComplete"), QStringLiteral("AutoComplete"),
                  QStringLiteral("AUTOCOMPLETE DETAILS"), QStringLiteral("TableAutocomplete"),
                  QStringLiteral("autocomplete"), QStringLiteral("idxAutoFieldNumber"),
                  {c("AutoFieldNumber", "Field #"), c("AutoText", "Autocomplete text entry")}));
    pages.append(make(QStringLiteral("Suppliers"), QStringLiteral("Suppliers"),
                  QStringLiteral("SUPPLIERS DETAILS"), QStringLiteral("TableSuppliers"),
                  QStringLiteral("suppliers"), QStringLiteral("idxSupplierName"),
                  {c("SupplierName", "Supplier Name"), c("SupplierAddress1", "Address 1"),
                   c("SupplierAddress2", "Address 2"), c("SupplierAddress3", "Address 3"),
                   c("SupplierAddress4", "Address 4"), c("SupplierAddressPC", "Post Code"),
                   c("SupplierPhone", "Supplier Phone"), c("SupplierFax", "Supplier Fax"),
                   c("SupplierCustomerRef", "Customer Ref")}));
    pages.append(make(QStringLiteral("Payments"), QStringLiteral("Payments"),
                  QStringLiteral("PAYMENT DETAILS"), QStringLiteral("TablePayments"),
                  QStringLiteral("payments"), QStringLiteral("idxPayDay"),
                  {c("PWeek", "Week"), c("PMonth", "Month"), c("Description"), c("DayofWeek"),
                   c("PaymentDay", "Day #"), c("PaymentType", "C or D"), c("DayofMonth"),
                   c("PayTypeMonth", "Pay Code"), c("Value")}));
    return pages;
}

} // namespace

const QList<GridPageSpec> &gridPages()
{
    static const QList<GridPageSpec> pages = makePages();
    return pages;
}

} // namespace tolvane::desktop
