/*
 * Lets report tests fill a database in a line or two and read back what a form prints. Each
 * builder writes one row with a single INSERT and derives the columns a test does not name from
 * those it does, so expected texts can be worked out from the call. No builder adds related rows:
 * an item that names supplier 2 does not create that supplier. allTexts works at the other end, on
 * the pages of a laid-out form.
 */
#pragma once

#include "platform/core/ReportDefinition.h"
#include "platform/core/ReportLayout.h"
#include "support/TestDatabase.h"

#include <QDate>
#include <QStringList>

namespace tolvane::test {

// A fresh database with small builders for the rows the reports read.
struct ReportsFixture
{
    TestDatabase db;

    void group(int key, const QString &name) const
    {
        db.exec("INSERT INTO groupnames (ClubUnique, Clubname) VALUES (?, ?)", {key, name});
    }
    // Address, phone and reference follow from key and name: key 2 and "Acme" give "Acme Works",
    // "0100 2" and "REFAcme".
    void supplier(int key, const QString &name) const
    {
        db.exec("INSERT INTO suppliers (SupplierUnique, SupplierName, SupplierAddress1, "
                "SupplierPhone, SupplierCustomerRef) VALUES (?, ?, ?, ?, ?)",
                {key, name, name + " Works", "0100 " + QString::number(key), "REF" + name});
    }
    // The group is stored by name, not by key. An invalid date becomes a null expiry and an empty
    // age status a null one, which is how tests make a member without either.
    void member(const QString &firstname, const QString &surname, const QString &group,
                const QDate &expiry, bool training = true, const QString &ageStatus = "S") const
    {
        db.exec("INSERT INTO personaldetails (Firstname, Surname, Clubname, Licenceexpiry, "
                "Trainingstatus, AgeStatus, Licencenumber) VALUES (?, ?, ?, ?, ?, ?, ?)",
                {firstname, surname, group, expiry.isValid() ? QVariant(expiry) : QVariant(),
                 training ? 1 : 0, ageStatus.isEmpty() ? QVariant() : QVariant(ageStatus),
                 "L-" + surname});
    }
    // The date is stored both whole and in parts, so 2 March 2009 also gives the texts "2009",
    // "03" and "02". The value is stored with the sign given: the tests pass debits as negative
    // numbers.
    void account(const QDate &day, const QString &text, const QString &type, double value,
                 bool stock = false, int count = 0, int invoice = 0) const
    {
        // Transaction is an SQL keyword, hence the quotes around that column name.
        db.exec("INSERT INTO accounts (AccountYear, AccountMonth, AccountDay, AccountDate, "
                "\"Transaction\", TransType, MoneyValue, Stock, NumofStock, InvoiceNumber) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                {day.toString("yyyy"), day.toString("MM"), day.toString("dd"), day, text, type,
                 value, stock ? 1 : 0, count, invoice});
    }
    // A month of the register: the day cells given from day 1 on.
    void registerMonth(int member, const QString &firstname, const QString &surname, int group,
                       const QDate &month, int total, const QStringList &days = {}) const
    {
        // Columns, marks and values have to stay equal in number and order. Each starts with eight
        // entries, and the loop adds one to all three for each day.
        QString columns = "RegPersonUnique, RegFirstname, RegSurname, RegClubnumber, RegYear, "
                          "RegMonth, RegDate, RegGradeTot";
        QString marks = "?, ?, ?, ?, ?, ?, ?, ?";
        QVariantList values = {
            member, firstname, surname, group, month.toString("yyyy"), month.toString("MM"),
            month,  total};
        for (int day = 0; day < days.size(); ++day) {
            // The list counts from 0 and the columns from 1, so {"C1"} fills RegDetails_1 and the
            // other day columns are not mentioned in the statement.
            columns += QStringLiteral(", RegDetails_%1").arg(day + 1);
            marks += ", ?";
            values << days[day];
        }
        db.exec("INSERT INTO register (" + columns + ") VALUES (" + marks + ")", values);
    }
    // The defaults leave an item without a supplier and with a stock and a reorder level of 0,
    // which is enough for tests that only list stock.
    void stock(int key, int position, const QString &description, double price, int supplier = 0,
               int total = 0, int minOrder = 0, int orderTotal = 0) const
    {
        // Unique is quoted because it is an SQL keyword.
        db.exec("INSERT INTO stock (\"Unique\", Stocknumb, StockDescription, Netcost, "
                "SupplierNumber, Total, MinOrder, OrderTotal, SupplierProductCode) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                {key, position, description, price, supplier, total, minOrder, orderTotal,
                 "P" + QString::number(key)});
    }
    // The delivery name and address are written in either case, so the flag alone makes the
    // difference between the two kinds of centre.
    void centre(int key, bool deliveryDifferent) const
    {
        db.exec("INSERT INTO clubnames (ClubUnique, Clubname, Address1, Telephone, "
                "DeliveryDifferent, DeName, DelAddress1) VALUES (?, ?, ?, ?, ?, ?, ?)",
                {key, "Tolvane Centre", "1 High Street", "0100 999", deliveryDifferent ? 1 : 0,
                 "Tolvane Stores", "Unit 4 Dock Road"});
    }
};

// Every text of every page of a laid-out form.
inline QStringList allTexts(const report::ReportPages &pages)
{
    // Pages are added in order, so the first text of the list is the first one on page 0.
    QStringList texts;
    for (int page = 0; page < pages.pages.size(); ++page)
        texts += pages.texts(page);
    return texts;
}

} // namespace tolvane::test
