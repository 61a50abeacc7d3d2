// largecentre: fills a data folder with a centre that has run for years, for measuring the
// programs on the amounts of data a real centre holds.
//
//   largecentre FOLDER [SEED [SCALE]]
//
// Makes FOLDER/data/tolvane.db through the table check and fills it in one transaction: the
// same seed always gives the same centre. SCALE 1 (the default) is a ten-year centre of about
// 5,000 members, 470,000 account rows, 150,000 register rows and 20,000 sessions; SCALE 2 runs
// twice as long with twice the members. The centre is built in a folder beside FOLDER and
// moved into place when complete, so an interrupted run leaves nothing that looks finished;
// a FOLDER that exists already is kept as it is.

#include "tools/largecentre/RowWriter.h"
#include "frame/core/TableCheck.h"
#include "storage/core/Database.h"
#include "storage/core/SqliteTableEngine.h"
#include "storage/core/TransactionScope.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>
#include <cstdio>
#include <iterator>

using namespace tolvane;
using tools::RowWriter;

namespace {

constexpr int MembersPerYear = 500;
constexpr int AccountRowsPerDay = 129;
constexpr int RegisterRowsPerMonth = 1465;
constexpr int SessionsPerWeek = 38;

const char *const FirstNames[] = {
    "Aaron", "Abigail", "Adam",  "Aisha",  "Alex",   "Amber",  "Ben",    "Bethany", "Callum",
    "Chloe", "Connor",  "Daisy", "Daniel", "Ella",   "Ethan",  "Freya",  "George",  "Grace",
    "Harry", "Holly",   "Isaac", "Isla",   "Jack",   "Jade",   "James",  "Katie",   "Leo",
    "Lily",  "Liam",    "Megan", "Noah",   "Olivia", "Oscar",  "Poppy",  "Ryan",    "Sophie",
    "Tom",   "Zara",    "Yusuf", "Mia",    "Owen",   "Ruby",   "Samuel", "Evie",    "Kai"};
const char *const Surnames[] = {
    "Adams",  "Bailey",  "Baker",    "Bell",     "Brown",  "Campbell", "Carter", "Clarke",
    "Cooper", "Davies",  "Edwards",  "Evans",    "Fisher", "Graham",   "Green",  "Hall",
    "Harris", "Hughes",  "Jackson",  "James",    "Jones",  "Kelly",    "King",   "Lewis",
    "Macdonald", "Martin", "Mitchell", "Morgan", "Murphy", "Owen",     "Parker", "Patel",
    "Phillips", "Price", "Roberts",  "Robinson", "Scott",  "Shaw",     "Smith",  "Stewart",
    "Taylor", "Thomas",  "Thompson", "Turner",   "Walker", "Ward",     "Watson", "White",
    "Williams", "Wilson", "Wood",    "Wright",   "Young",  "Ahmed",    "Okafor", "Novak"};
const char *const Streets[] = {"High Street", "Station Road", "Church Lane", "Mill Road",
                               "Park Avenue", "Victoria Road", "Green Lane",  "Queen Street"};
const char *const Towns[] = {"Ashford", "Bexley", "Croydon", "Dartford", "Epsom", "Farnham"};
const char *const Belts[] = {"White belt",  "Red tag",    "Yellow belt", "Orange belt",
                             "Green belt",  "Blue belt",  "Purple belt", "Brown belt",
                             "Black tag",   "Black belt"};
const char *const Disciplines[] = {"Karate",    "Judo",         "Kickboxing", "Taekwondo",
                                   "Jiu-jitsu", "Aikido",       "Kung fu",    "Boxing fitness",
                                   "Wrestling", "Capoeira"};
const char *const Sales[] = {"Till sale: belt", "Till sale: gloves", "Till sale: badge",
                             "Till sale: gi",   "Till sale: drinks", "Till sale: pads"};
const char *const Places[] = {"First", "Second", "Third"};
const char *const Expenses[] = {"Hall hire", "Electricity", "Insurance", "Cleaning",
                                "Stationery", "Repairs"};

struct Fee
{
    qint32 key;
    qint32 order;
    QString name;
    QString code;
    Money value;
};

struct Member
{
    qint32 key;
    QString firstname;
    QString surname;
    qint32 group;
    QDate joined;
};

// Draws from one generator seeded once, so a seed gives one centre.
class Draw
{
public:
    explicit Draw(quint32 seed) : m_generator(seed) {}

    int below(int bound) { return int(m_generator.bounded(bound)); }
    bool chance(int percent) { return below(100) < percent; }
    template <typename T, size_t N> QString pick(T (&list)[N])
    {
        return QString::fromLatin1(list[below(int(N))]);
    }
    template <typename T> const T &pick(const QList<T> &list) { return list.at(below(int(list.size()))); }
    Money money(int fromPence, int toPence)
    {
        return Money::fromUnits(qint64(fromPence + below(toPence - fromPence + 1)) * 100);
    }
    QDate dayBetween(QDate from, QDate to)
    {
        return from.addDays(below(int(from.daysTo(to)) + 1));
    }
    // A twelve-digit transaction code not handed out before.
    QString newCode()
    {
        for (;;) {
            QString code;
            for (int i = 0; i < 12; ++i)
                code += QChar(u'0' + below(10));
            if (!m_codes.contains(code)) {
                m_codes.insert(code);
                return code;
            }
        }
    }

private:
    QRandomGenerator m_generator;
    QSet<QString> m_codes;
};

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

class CentreBuilder
{
public:
    CentreBuilder(quint32 seed, int scale)
        : m_draw(seed), m_scale(scale), m_last(2025, 12, 31),
          m_first(m_last.addYears(-10 * scale).addDays(1))
    {
    }

    void build()
    {
        addCentre();
        addReferenceTables();
        addGroupsAndGrades();
        addFees();
        addMembers();
        addSessions();
        addAccounts();
        addRegister();
        addStock();
    }

private:
    void addCentre()
    {
        RowWriter centres(u"clubnames");
        Row row = centres.newRow();
        row.set(u"Clubname", QStringLiteral("Riverside Martial Arts Centre"));
        row.set(u"Address1", QStringLiteral("Unit 4, Mill Road"));
        row.set(u"Address2", QStringLiteral("Ashford"));
        row.set(u"County", QStringLiteral("Kent"));
        row.set(u"Postcode", QStringLiteral("TN24 8AB"));
        row.set(u"Telephone", QStringLiteral("01233 555 010"));
        row.set(u"Minimumpayment", QStringLiteral("25.00"));
        row.set(u"Percentpayment", 50);
        centres.add(row);
    }

    void addReferenceTables()
    {
        RowWriter counties(u"countynames");
        for (const char *county : {"Kent", "Surrey", "Sussex", "Essex", "London"}) {
            Row row = counties.newRow();
            row.set(u"County", QString::fromLatin1(county));
            counties.add(row);
        }
        RowWriter types(u"Membership");
        const char *const typeNames[] = {"Adult", "Junior", "Family", "Student"};
        for (int i = 0; i < 4; ++i) {
            Row row = types.newRow();
            row.set(u"MemberTypeNo", i + 1);
            row.set(u"MemberTypeDesc", QString::fromLatin1(typeNames[i]));
            types.add(row);
            m_memberTypes << QString::fromLatin1(typeNames[i]);
        }
        RowWriter instructors(u"instructor");
        for (int i = 0; i < 8; ++i) {
            Row row = instructors.newRow();
            row.set(u"Clubinstructor", m_draw.pick(FirstNames) + u' ' + m_draw.pick(Surnames));
            row.set(u"Address1", QStringLiteral("%1 %2").arg(1 + i).arg(m_draw.pick(Streets)));
            row.set(u"Postcode", QStringLiteral("TN%1 %2AB").arg(20 + i).arg(i));
            row.set(u"Telephone", QStringLiteral("07700 900 %1").arg(100 + i));
            row.set(u"InsuranceExpiry", m_last.addMonths(6));
            m_instructors << instructors.add(row);
        }
        RowWriter resources(u"Resources");
        const char *const rooms[] = {"Main hall", "Dojo", "Studio"};
        for (int i = 0; i < 3; ++i) {
            Row row = resources.newRow();
            row.set(u"ResourceID", i + 1);
            row.set(u"Caption", QString::fromLatin1(rooms[i]));
            row.set(u"Colour", QStringLiteral("clSkyBlue"));
            resources.add(row);
        }
        RowWriter payments(u"payments");
        for (const char *payment : {"Hall rent", "Insurance", "Music licence"}) {
            Row row = payments.newRow();
            row.set(u"PMonth", true);
            row.set(u"Description", QString::fromLatin1(payment));
            row.set(u"DayofMonth", QStringLiteral("01"));
            row.set(u"Value", m_draw.money(5000, 90000));
            payments.add(row);
        }
    }

    void addGroupsAndGrades()
    {
        RowWriter groups(u"groupnames");
        RowWriter grades(u"gradenames");
        for (int i = 0; i < 10; ++i) {
            const bool junior = i % 2 == 1;
            Row group = groups.newRow();
            const QString name = QString::fromLatin1(Disciplines[i]) +
                                 (junior ? QStringLiteral(" juniors") : QStringLiteral(" seniors"));
            group.set(u"ClubType", junior ? 2 : 1);
            group.set(u"Clubname", name);
            group.set(u"Clubinstructor", m_instructors.at(i % m_instructors.size()));
            group.set(u"Maxnumber", 30);
            for (const char *day : {"Monday", "Wednesday", "Friday"})
                group.set(QString::fromLatin1(day), true);
            const qint32 key = groups.add(group);
            m_groups << key;
            m_groupNames << name;
            for (int grade = 1; grade <= 10; ++grade) {
                Row row = grades.newRow();
                row.set(u"Gradenumber", grade);
                row.set(u"GradeTot", 20 + 4 * grade);
                row.set(u"Gradecode", junior ? QStringLiteral("J") : QStringLiteral("S"));
                row.set(u"GroupRefno", key);
                row.set(u"GradeStockCode", 0);
                row.set(u"Gradedescription", QString::fromLatin1(Belts[grade - 1]));
                grades.add(row);
            }
        }
    }

    void addFees()
    {
        RowWriter fees(u"fees");
        const struct
        {
            const char *name;
            const char *code;
            int pence;
        } categories[] = {{"Adult session", "01", 800},  {"Junior session", "02", 600},
                          {"Family session", "03", 1400}, {"Student session", "04", 500},
                          {"Concession", "05", 400},      {"Pay later", "00", 800},
                          {"Ten-session ticket", "PX", 7000}};
        int order = 0;
        for (const auto &category : categories) {
            Row row = fees.newRow();
            row.set(u"FeesOrder", ++order);
            row.set(u"TypeofFee", QString::fromLatin1(category.name));
            row.set(u"FeeCode", QString::fromLatin1(category.code));
            row.set(u"FeeValue", Money::fromUnits(qint64(category.pence) * 100));
            m_fees.append({fees.add(row), order, QString::fromLatin1(category.name),
                           QString::fromLatin1(category.code),
                           Money::fromUnits(qint64(category.pence) * 100)});
        }
    }

    void addMembers()
    {
        RowWriter members(u"personaldetails");
        RowWriter extras(u"cbextras");
        RowWriter gradings(u"oldgrades");
        RowWriter licences(u"oldlicences");
        RowWriter awards(u"awards");
        RowWriter owing(u"cbowing");
        const int count = MembersPerYear * 10 * m_scale;
        for (int i = 0; i < count; ++i) {
            const int groupIndex = m_draw.below(int(m_groups.size()));
            const bool junior = groupIndex % 2 == 1;
            const QDate joined = m_draw.dayBetween(m_first, m_last.addMonths(-1));
            const QDate born = joined.addYears(junior ? -(6 + m_draw.below(10))
                                                      : -(17 + m_draw.below(40)))
                                   .addDays(-m_draw.below(365));
            const int grade = 1 + m_draw.below(int(std::size(Belts)));
            Row row = members.newRow();
            row.set(u"Firstname", m_draw.pick(FirstNames));
            row.set(u"Surname", m_draw.pick(Surnames));
            row.set(u"Address1", QStringLiteral("%1 %2").arg(1 + m_draw.below(200))
                                     .arg(m_draw.pick(Streets)));
            row.set(u"Address2", m_draw.pick(Towns));
            row.set(u"County", QStringLiteral("Kent"));
            row.set(u"Postcode", QStringLiteral("TN%1 %2%3%4")
                                     .arg(1 + m_draw.below(40))
                                     .arg(m_draw.below(10))
                                     .arg(QChar(u'A' + m_draw.below(26)))
                                     .arg(QChar(u'A' + m_draw.below(26))));
            row.set(u"DOB", born);
            row.set(u"AgeStatus", junior ? QStringLiteral("J") : QStringLiteral("S"));
            row.set(u"Trainingstatus", m_draw.chance(85));
            row.set(u"Telephone", QStringLiteral("01233 %1").arg(100000 + m_draw.below(899999)));
            row.set(u"Mobile", QStringLiteral("07700 %1").arg(100000 + m_draw.below(899999)));
            row.set(u"Nextofkin", m_draw.pick(FirstNames) + u' ' + m_draw.pick(Surnames));
            if (m_draw.chance(20))
                row.set(u"Health", QStringLiteral("Asthma: inhaler in bag."));
            row.set(u"Joindate", joined);
            row.set(u"Licencenumber", QStringLiteral("L%1").arg(700000 + i));
            row.set(u"Licenceexpiry", m_last.addDays(m_draw.below(400) - 60));
            row.set(u"ClubType", junior ? 2 : 1);
            row.set(u"Clubnumber", m_groups.at(groupIndex));
            row.set(u"Clubname", m_groupNames.at(groupIndex));
            row.set(u"Gradenumber", grade);
            row.set(u"Gradedescription", QString::fromLatin1(Belts[grade - 1]));
            row.set(u"GradePassdate", m_draw.dayBetween(joined, m_last));
            row.set(u"GradeTot", m_draw.below(30));
            const int type = junior ? 2 : (m_draw.chance(80) ? 1 : 3 + m_draw.below(2));
            row.set(u"MemberTypeNo", type);
            row.set(u"MemberTypeDesc", m_memberTypes.at(type - 1));
            const qint32 key = members.add(row);
            const Member member{key, row.text(u"Firstname"), row.text(u"Surname"),
                                m_groups.at(groupIndex), joined};
            m_members.append(member);

            addExtras(extras, member, junior);
            for (int g = 1; g <= grade; ++g) {
                Row history = gradings.newRow();
                history.set(u"Gradepersonunique", key);
                history.set(u"Gradenumber", g);
                history.set(u"Gradedescription", QString::fromLatin1(Belts[g - 1]));
                history.set(u"Gradepassdate", joined.addDays(120 * g));
                gradings.add(history);
            }
            for (QDate expiry = joined.addYears(1); expiry <= m_last; expiry = expiry.addYears(1)) {
                Row licence = licences.newRow();
                licence.set(u"LicenceReference", key);
                licence.set(u"LicenceexpiryOld", expiry);
                licence.set(u"LicencenumberOld", QStringLiteral("L%1").arg(700000 + i));
                licences.add(licence);
            }
            if (m_draw.chance(30)) {
                Row award = awards.newRow();
                award.set(u"AwardUnique", key);
                award.set(u"AwardDate", m_draw.dayBetween(joined, m_last));
                award.set(u"Description", QStringLiteral("Regional championship"));
                award.set(u"Place", m_draw.pick(Places));
                awards.add(award);
            }
            if (m_draw.chance(20))
                addOwedFee(owing, member);
        }
    }

    void addExtras(RowWriter &extras, const Member &member, bool junior)
    {
        if (!m_draw.chance(92))
            return;
        // Most members pay their session; some pay later or hold a ticket.
        const int roll = m_draw.below(100);
        const Fee &fee = roll < 70 ? m_fees.at(junior ? 1 : 0)
                         : roll < 80 ? m_fees.at(5)
                         : roll < 90 ? m_fees.at(6)
                                     : m_fees.at(2 + m_draw.below(3));
        Row row = extras.newRow();
        row.set(u"PersonalUnique", member.key);
        row.set(u"Firstname", member.firstname);
        row.set(u"Surname", member.surname);
        row.set(u"Clubnumber", member.group);
        row.set(u"Uniq", fee.key);
        row.set(u"FeeDesc", fee.name);
        row.set(u"FeesOrder", fee.order);
        row.set(u"FeeCode", fee.code);
        row.set(u"FeeValue", fee.value);
        row.set(u"NumLessons", fee.code == u"PX" ? m_draw.below(10) : 0);
        row.set(u"PrePaidValue", fee.code == u"PX" ? fee.value.percent(10) : Money());
        row.set(u"LastTrainDate", m_draw.dayBetween(member.joined, m_last));
        extras.add(row);
    }

    void addOwedFee(RowWriter &owing, const Member &member)
    {
        const QDate day = m_draw.dayBetween(member.joined, m_last);
        Row row = owing.newRow();
        row.set(u"CbYear", day.toString(QStringLiteral("yyyy")));
        row.set(u"CbMonth", twoDigits(day.month()));
        row.set(u"CbDay", twoDigits(day.day()));
        row.set(u"CbPerson", member.key);
        row.set(u"CbCode", QStringLiteral("00"));
        row.set(u"CbClubnumber", member.group);
        row.set(u"CbFirstname", member.firstname);
        row.set(u"CbSurname", member.surname);
        row.set(u"CbMoneyValue", m_fees.at(5).value);
        owing.add(row);
    }

    // Each session is a sched row with its events row; the last two years' sessions carry
    // the class bookings made for them.
    void addSessions()
    {
        RowWriter sessions(u"sched");
        RowWriter events(u"events");
        RowWriter bookings(u"classbooking");
        const QDate bookedFrom = m_last.addYears(-2);
        for (QDate week = m_first; week <= m_last.addDays(14); week = week.addDays(7)) {
            for (int s = 0; s < SessionsPerWeek; ++s) {
                const QDate day = week.addDays(s % 7);
                const int groupIndex = s % int(m_groups.size());
                const QDateTime start(day, QTime(9 + (s * 5) % 12, (s % 2) * 30));
                Row row = sessions.newRow();
                row.set(u"Start", start);
                row.set(u"Finish", start.addSecs(90 * 60));
                row.set(u"Caption", m_groupNames.at(groupIndex));
                row.set(u"Kind", 0);
                row.set(u"AlarmPlaySound", false);
                row.set(u"AlarmEnabled", false);
                row.set(u"ImageIndex", 0);
                row.set(u"RecurInfo", 0);
                row.set(u"RecurId", 0);
                const qint32 id = sessions.add(row);
                Row event = events.newRow();
                event.set(u"ScheduleID", id);
                event.set(u"ScheduleDT", start);
                event.set(u"ResourceID", 1 + s % 3);
                event.set(u"InstructorID", m_instructors.at(groupIndex % m_instructors.size()));
                events.add(event);
                if (day < bookedFrom)
                    continue;
                for (int b = 0; b < 5; ++b) {
                    const Member &member = m_draw.pick(m_members);
                    Row booking = bookings.newRow();
                    booking.set(u"ClassBookingID", id);
                    booking.set(u"Surname", member.surname);
                    booking.set(u"Firstname", member.firstname);
                    booking.set(u"PersonID", member.key);
                    booking.set(u"AttendedYN", day <= m_last);
                    booking.set(u"MoneyValue", m_fees.at(0).value);
                    bookings.add(booking);
                }
            }
        }
    }

    void addAccounts()
    {
        RowWriter accounts(u"accounts");
        for (QDate day = m_first; day <= m_last; day = day.addDays(1)) {
            for (int i = 0; i < AccountRowsPerDay; ++i) {
                const int roll = m_draw.below(100);
                QString transaction;
                bool debit = false;
                Money value;
                if (roll < 55) {
                    transaction = QStringLiteral("Fees for: ") + m_draw.pick(m_groupNames);
                    value = m_draw.money(2000, 30000);
                } else if (roll < 80) {
                    transaction = m_draw.pick(Sales);
                    value = m_draw.money(150, 6000);
                } else if (roll < 92) {
                    transaction = QStringLiteral("Prepaid ticket (debit record) for member # %1")
                                      .arg(m_draw.pick(m_members).key);
                    debit = true;
                    value = -m_fees.at(6).value.percent(10);
                } else {
                    transaction = m_draw.pick(Expenses);
                    debit = true;
                    value = m_draw.money(1000, 40000);
                }
                Row row = accounts.newRow();
                row.set(u"AccountYear", day.toString(QStringLiteral("yyyy")));
                row.set(u"AccountMonth", twoDigits(day.month()));
                row.set(u"AccountDay", twoDigits(day.day()));
                row.set(u"AccountDate", day);
                row.set(u"Transaction", transaction);
                row.set(u"TransType", debit ? QStringLiteral("D") : QStringLiteral("C"));
                row.set(u"MoneyValue", value);
                row.set(u"RandomCode", m_draw.newCode());
                accounts.add(row);
            }
        }
    }

    // Each month, the members who trained: their day cells carry the group's code.
    void addRegister()
    {
        RowWriter registers(u"register");
        for (QDate month(m_first.year(), m_first.month(), 1); month <= m_last;
             month = month.addMonths(1)) {
            QList<const Member *> joined;
            for (const Member &member : m_members) {
                if (member.joined <= month.addMonths(1))
                    joined << &member;
            }
            const int rows = qMin<int>(RegisterRowsPerMonth, int(joined.size()));
            const int first = joined.isEmpty() ? 0 : m_draw.below(int(joined.size()));
            for (int i = 0; i < rows; ++i) {
                const Member &member = *joined.at((first + i) % joined.size());
                Row row = registers.newRow();
                row.set(u"RegPersonUnique", member.key);
                row.set(u"RegSurname", member.surname);
                row.set(u"RegFirstname", member.firstname);
                row.set(u"RegYear", month.toString(QStringLiteral("yyyy")));
                row.set(u"RegMonth", twoDigits(month.month()));
                row.set(u"RegDate", month);
                row.set(u"RegClubnumber", member.group);
                int attended = 0;
                for (int day = 1; day <= month.daysInMonth(); ++day) {
                    if (m_draw.chance(25)) {
                        row.set(QStringLiteral("RegDetails_%1").arg(day), twoDigits(member.group));
                        ++attended;
                    }
                }
                row.set(u"RegGradeTot", attended);
                registers.add(row);
            }
        }
    }

    void addStock()
    {
        RowWriter categories(u"stockcategories");
        for (const char *category : {"Belts", "Suits", "Protection", "Drinks", "Badges", "Books"}) {
            Row row = categories.newRow();
            row.set(u"StockCategories", QString::fromLatin1(category));
            categories.add(row);
        }
        RowWriter suppliers(u"suppliers");
        QList<std::pair<qint32, QString>> supplierKeys;
        for (int i = 0; i < 12; ++i) {
            Row row = suppliers.newRow();
            const QString name = m_draw.pick(Surnames) + QStringLiteral(" Sports Supplies");
            row.set(u"SupplierName", name);
            row.set(u"SupplierAddress1", QStringLiteral("%1 %2").arg(10 + i).arg(m_draw.pick(Streets)));
            row.set(u"SupplierAddressPC", QStringLiteral("ME%1 4QT").arg(i + 1));
            row.set(u"SupplierPhone", QStringLiteral("01622 %1").arg(300000 + i));
            supplierKeys.append({suppliers.add(row), name});
        }
        RowWriter stock(u"stock");
        RowWriter headers(u"purchaseheader");
        RowWriter lines(u"purchasemain");
        for (int i = 0; i < 180; ++i) {
            const auto &supplier = supplierKeys.at(i % supplierKeys.size());
            const Money cost = m_draw.money(100, 9000);
            Row row = stock.newRow();
            row.set(u"Stocknumb", 1000 + i);
            row.set(u"StockCodeType", QStringLiteral("9"));
            row.set(u"StockDescription", QStringLiteral("%1 item %2").arg(m_draw.pick(Sales).mid(11)).arg(i + 1));
            row.set(u"Total", m_draw.below(40));
            row.set(u"Grosscost", cost);
            row.set(u"Netcost", cost);
            row.set(u"SupplierName", supplier.second);
            row.set(u"SupplierNumber", supplier.first);
            row.set(u"SupplierProductCode", QStringLiteral("P%1").arg(5000 + i));
            row.set(u"MinOrder", 5);
            row.set(u"OrderTotal", 0);
            row.set(u"VATrate", 20.0);
            row.set(u"IncVAT", cost.percent(120));
            const qint32 key = stock.add(row);
            if (i % 3 != 0)
                continue;
            Row header = headers.newRow();
            header.set(u"PurchaseDescription", QStringLiteral("Order %1").arg(i / 3 + 1));
            header.set(u"SupplierNumber", supplier.first);
            const qint32 number = headers.add(header);
            Row line = lines.newRow();
            line.set(u"PurchaseNumber", number);
            line.set(u"StockNumb", key);
            line.set(u"StockDescription", row.text(u"StockDescription"));
            line.set(u"OrderTotal", 10);
            line.set(u"ItemCost", cost);
            lines.add(line);
        }
    }

    Draw m_draw;
    int m_scale;
    QDate m_last;
    QDate m_first;
    QStringList m_memberTypes;
    QList<qint32> m_instructors;
    QList<qint32> m_groups;
    QStringList m_groupNames;
    QList<Fee> m_fees;
    QList<Member> m_members;
};

int fail(const QString &text)
{
    std::fprintf(stderr, "largecentre: %s\n", qPrintable(text));
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    bool seedRead = true;
    bool scaleRead = true;
    const quint32 seed = arguments.size() > 1 ? arguments.at(1).toUInt(&seedRead) : 13;
    const int scale = arguments.size() > 2 ? arguments.at(2).toInt(&scaleRead) : 1;
    if (arguments.isEmpty() || arguments.size() > 3 || !seedRead || !scaleRead || scale < 1) {
        std::fputs("usage: largecentre FOLDER [SEED [SCALE]]\n", stderr);
        return 2;
    }
    const QString folder = QDir::cleanPath(QDir::current().absoluteFilePath(arguments.first()));
    if (QFileInfo::exists(folder)) {
        std::printf("largecentre: %s is kept from an earlier run\n", qPrintable(folder));
        return 0;
    }
    const QString partial = folder + QStringLiteral(".part");
    QDir(partial).removeRecursively();
    const QString dataFolder = QDir(partial).filePath(QStringLiteral("data"));

    QElapsedTimer timer;
    timer.start();
    const TableCheckResult check =
        CheckTables([] { return std::make_unique<SqliteTableEngine>(); }, {false, dataFolder, {}});
    if (!check.ok())
        return fail(QStringLiteral("the table check failed: ") + check.message());
    QString error;
    if (!openDatabase(dataFolder, &error).isValid())
        return fail(error);
    {
        TransactionScope transaction;
        if (!transaction)
            return fail(transaction.error().text);
        CentreBuilder(seed, scale).build();
        if (const DbResult committed = transaction.commit(); !committed)
            return fail(committed.error().text);
    }
    closeDatabase();
    if (!QDir().rename(partial, folder))
        return fail(QStringLiteral("cannot move %1 to %2").arg(partial, folder));
    std::printf("largecentre: %s made in %.1f s\n", qPrintable(folder), timer.elapsed() / 1000.0);
    return 0;
}
