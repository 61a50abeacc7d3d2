/*
 * Checks the register viewer first through its core functions against a bare test database, then
 * through the pages a user steps through. A register row stands for one member and one month and
 * is dated the first of that month, which decides whether a period includes it. In the window, the
 * period comes first, then the member, then the list of months, then the days of one month. The
 * window tests add members and register rows before the window is opened.
 */
#include "OfficeFixture.h"
#include "office/core/RegisterViewer.h"
#include "office/ui/RegistrationsPage.h"
#include "storage/core/Table.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTableView>

using namespace tolvane;
using namespace tolvane::test;
using office::RegistrationPeriod;

namespace {

// A member's register row for the month of `first`, with day cells as "day=code" pairs.
void addRegisterRow(const TestDatabase &db, qint32 member, QDate first,
                    const QList<std::pair<int, QString>> &cells = {})
{
    // Year and month are stored as text beside the date, so March 2009 reads "2009" and "03". The
    // name is Bob Lee for every member; rows are told apart by the member number.
    db.exec("INSERT INTO register (RegPersonUnique, RegYear, RegMonth, RegDate, RegSurname, "
            "RegFirstname, RegGradeTot) VALUES (?, ?, ?, ?, 'Lee', 'Bob', 3)",
            {member, first.toString("yyyy"), first.toString("MM"), first});
    // An UPDATE does not change last_insert_rowid(), so each pass still reaches the row inserted
    // above. The column name cannot be a bound value and is put together from the day, while the
    // code is bound.
    for (const auto &[day, code] : cells)
        db.exec(QStringLiteral("UPDATE register SET RegDetails_%1 = ? "
                               "WHERE Registerunique = last_insert_rowid()")
                    .arg(day),
                {code});
}

// Gives the months as "MM/yyyy" in the order the query returns them, so comparing the lists checks
// the order as well.
QStringList listedMonths(const RegistrationPeriod &period, qint32 member = 7)
{
    const Result<QList<Row>> rows =
        Table(tables::register_).rows(office::registerRows(member, period));
    EXPECT_TRUE(rows);
    QStringList months;
    for (const Row &row : *rows)
        months << row.text(fields::register_::RegMonth) + u'/' +
                      row.text(fields::register_::RegYear);
    return months;
}

} // namespace

TEST(RegisterViewer, PeriodHoldsTheMonthsWhoseFirstDayLiesWithinIt)
{
    TestDatabase db;
    addRegisterRow(db, 7, QDate(2009, 3, 1));
    addRegisterRow(db, 7, QDate(2009, 4, 1));
    // Belongs to another member and must never be listed for member 7; it would show up as a
    // second "04/2009".
    addRegisterRow(db, 8, QDate(2009, 4, 1));
    addRegisterRow(db, 7, QDate(2024, 4, 1));
    // Both ends of the period count. From 15 March to 20 April only April is listed, as 1 March
    // lies before the start, while 1 March to 1 April gives both. The starting period reaches back
    // to the 2009 rows and ends too early for April 2024 when today is 31 March 2024. A period
    // that runs backwards lists nothing.
    const struct
    {
        RegistrationPeriod period;
        QStringList months;
    } cases[] = {
        {{QDate(2009, 3, 15), QDate(2009, 4, 20)}, {"04/2009"}},
        {{QDate(2009, 3, 1), QDate(2009, 4, 1)}, {"03/2009", "04/2009"}},
        {office::startingRegistrationPeriod(QDate(2024, 4, 10)), {"03/2009", "04/2009", "04/2024"}},
        {office::startingRegistrationPeriod(QDate(2024, 3, 31)), {"03/2009", "04/2009"}},
        {{QDate(2009, 4, 20), QDate(2009, 3, 15)}, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(listedMonths(c.period), c.months)
            << c.period.first.toString(Qt::ISODate).toStdString();

    const Result<> backwards = office::checkDisplayPeriod({QDate(2009, 4, 20), QDate(2009, 3, 15)});
    ASSERT_FALSE(backwards);
    EXPECT_EQ(backwards.failure().text(),
              QStringLiteral("End date is before start date [TL:L11778]"));
    // A period of a single day is accepted; only an end before the start is refused.
    EXPECT_TRUE(office::checkDisplayPeriod({QDate(2009, 4, 20), QDate(2009, 4, 20)}));
}

TEST(RegisterViewer, MonthHasItsOwnNumberOfDayCellsShownAsStored)
{
    TestDatabase db;
    const struct
    {
        QDate first;
        int days;
    } months[] = {{QDate(2024, 2, 1), 29},
                  {QDate(2023, 2, 1), 28},
                  {QDate(2024, 4, 1), 30},
                  {QDate(2024, 5, 1), 31},
                  {QDate(2024, 12, 1), 31}};
    for (const auto &month : months) {
        // The rows of earlier passes stay in the table, so the row is looked up by its own date
        // below.
        addRegisterRow(db, 7, month.first, {{1, "04"}, {2, "XX"}, {28, "CD"}});
        const Result<std::optional<Row>> row =
            Table(tables::register_).first(Select().where(fields::register_::RegDate, month.first));
        ASSERT_TRUE(row && *row);
        EXPECT_EQ(office::registerMonthDays(**row), month.days);
        const QStringList cells = office::registerDayCells(**row);
        // There are 31 cells whatever the month, so their number does not give its length;
        // registerMonthDays does. Cell 27 is day 28, and a day without a code is empty.
        ASSERT_EQ(cells.size(), 31);
        EXPECT_EQ(QStringList({cells[0], cells[1], cells[2], cells[27]}),
                  QStringList({"04", "XX", "", "CD"}));
    }
}

namespace {

class RegistrationsWindow : public OfficeFixture
{
protected:
    // Returns the new row's number, which addRegisterRow takes as the member. It must be read
    // before any other insert.
    qint32 addMember(const char *surname, const char *firstname, bool training = true) const
    {
        db.exec("INSERT INTO personaldetails (Surname, Firstname, Trainingstatus) VALUES (?, ?, ?)",
                {surname, firstname, training});
        return db.scalar("SELECT last_insert_rowid()").toInt();
    }
    static QString page(const QObject &window)
    {
        return child<QStackedWidget>(window, "PageControl5")->currentWidget()->objectName();
    }
};

} // namespace

TEST_F(RegistrationsWindow, NamedMemberHisMonthsAndTheDaysOfOne)
{
    // The names are listed by surname and then first name, not in the order added, which puts Bob
    // at index 2.
    addMember("Lee", "Anna");
    const qint32 bob = addMember("Lee", "Bob");
    addMember("Adams", "Cy");
    addRegisterRow(db, bob, QDate(2024, 3, 1));
    addRegisterRow(db, bob, QDate(2024, 2, 1), {{1, "04"}, {29, "XX"}});
    auto window = showWindow();
    click(*window, "btnRegisterEnable");
    EXPECT_EQ(page(*window), QStringLiteral("tsdisplayreg1"));
    auto *datePanel = child<QWidget>(*window, "panelregisterdates");
    EXPECT_TRUE(datePanel->isVisible());
    // Of Bob's two months only February starts between 15 January and 20 February; 1 March is too
    // late.
    child<QDateEdit>(*window, "dt3")->setDate(QDate(2024, 1, 15));
    child<QDateEdit>(*window, "dt4")->setDate(QDate(2024, 2, 20));
    click(*window, "btnRegInitialDatesOK");
    EXPECT_FALSE(datePanel->isVisible());

    click(*window, "btnRegSearch");
    auto *names = child<QComboBox>(*window, "regcombo");
    EXPECT_EQ(items(*names), QStringList({"Adams Cy", "Lee Anna", "Lee Bob"}));
    // Qt emits activated only for a user's choice, not for an index set in code, so the signal is
    // sent by hand.
    Q_EMIT names->activated(2);
    EXPECT_FALSE(child<QWidget>(*window, "panelRegSearch")->isVisible());
    click(*window, "btnRegDetails");
    ASSERT_EQ(page(*window), QStringLiteral("tsdisplayreg2")) << "Bob was chosen, not Anna";
    auto *list = child<QTableView>(*window, "dbgRegister");
    EXPECT_EQ(list->model()->rowCount(), 1) << "only February starts within the period";

    child<QDateEdit>(*window, "dt1")->setDate(QDate(2024, 4, 1));
    child<QDateEdit>(*window, "dt2")->setDate(QDate(2024, 3, 1));
    click(*window, "btnUpdateReg");
    EXPECT_EQ(messages.texts(), QStringList{"End date is before start date [TL:L11778]"});
    // The refused period leaves the list as it was.
    EXPECT_EQ(list->model()->rowCount(), 1);

    click(*window, "btnZoomIn");
    EXPECT_EQ(page(*window), QStringLiteral("tsdisplayreg4"));
    QStringList shown;
    // February 2024 has 29 days, so the boxes for days 30 and 31 must be hidden. The last one
    // shown is then day 29 with its "XX".
    for (int day = 1; day <= 31; ++day) {
        auto *cell = child<QLineEdit>(*window, QStringLiteral("RegDetails_%1").arg(day).toLatin1());
        if (cell->isVisible())
            shown << cell->text();
    }
    EXPECT_EQ(shown.size(), 29);
    EXPECT_EQ(shown.first(), QStringLiteral("04"));
    EXPECT_EQ(shown.last(), QStringLiteral("XX"));
}

// The first date panel accepts a period that runs backwards, unlike the update on the list page,
// which reports it. The result is simply that no month is found.
TEST_F(RegistrationsWindow, DatePanelTakesAnEndBeforeTheStartAndDetailsThenFindsNothing)
{
    const qint32 anna = addMember("Lee", "Anna");
    addRegisterRow(db, anna, QDate(2024, 3, 1));
    auto window = showWindow();
    click(*window, "btnRegisterEnable");
    child<QDateEdit>(*window, "dt3")->setDate(QDate(2024, 4, 1));
    child<QDateEdit>(*window, "dt4")->setDate(QDate(2024, 1, 1));
    click(*window, "btnRegInitialDatesOK");
    EXPECT_EQ(child<QLabel>(*window, "lblRegEnd")->text(), QStringLiteral("01/01/2024"));
    click(*window, "btnRegDetails");
    EXPECT_EQ(page(*window), QStringLiteral("tsdisplayreg1"));
    EXPECT_TRUE(child<QWidget>(*window, "panelNoRecords")->isVisible());
    EXPECT_TRUE(messages.texts().isEmpty());
    click(*window, "btnOk");
    EXPECT_FALSE(child<QWidget>(*window, "panelNoRecords")->isVisible());
}

TEST_F(RegistrationsWindow, SearchWithNobodyInTrainingIsRefused)
{
    addMember("Lee", "Anna", false);
    // The page is used on its own here, without the main window. Having nobody to show is not a
    // failure: open() succeeds and returns false.
    office::RegistrationsPage page(office::startingRegistrationPeriod(QDate(2024, 4, 10)));
    const Result<bool> opened = page.open();
    ASSERT_TRUE(opened);
    EXPECT_FALSE(*opened);
    page.btnRegSearchClick();
    EXPECT_EQ(messages.texts(),
              QStringList{"Unable to search = no records in database. [TL:L7359]"});
    EXPECT_FALSE(child<QWidget>(page, "panelRegSearch")->isVisible());
}

TEST_F(RegistrationsWindow, NoRecordsAndTheListedPeriodBelongToWhatIsShown)
{
    addMember("Lee", "Anna");
    const qint32 bob = addMember("Lee", "Bob");
    addRegisterRow(db, bob, QDate(2024, 3, 1));
    auto window = showWindow();
    click(*window, "btnRegisterEnable");
    child<QDateEdit>(*window, "dt3")->setDate(QDate(2024, 1, 1));
    child<QDateEdit>(*window, "dt4")->setDate(QDate(2024, 6, 1));
    click(*window, "btnRegInitialDatesOK");
    // Anna comes first by name and is the current member, although only Bob has a register row.
    click(*window, "btnRegDetails");
    auto *noRecords = child<QWidget>(*window, "panelNoRecords");
    EXPECT_TRUE(noRecords->isVisible()) << "Anna has no rows";
    click(*window, "navRegNext");
    EXPECT_FALSE(noRecords->isVisible()) << "it was not said of Bob";

    click(*window, "btnRegDetails");
    ASSERT_EQ(page(*window), QStringLiteral("tsdisplayreg2"));
    auto *from = child<QDateEdit>(*window, "dt1");
    // The new date is not applied with btnUpdateReg, so it must be gone when the list is opened
    // again. Had it been kept, Bob's March 2024 row would fall outside the period.
    from->setDate(QDate(2025, 1, 1));
    click(*window, "btnGoBack");
    click(*window, "btnRegDetails");
    EXPECT_EQ(from->date(), QDate(2024, 1, 1)) << "the period listed, not the one left unapplied";
    EXPECT_EQ(child<QTableView>(*window, "dbgRegister")->model()->rowCount(), 1);
    EXPECT_TRUE(messages.texts().isEmpty());
}
