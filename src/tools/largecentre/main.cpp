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
#include "storage/core/Fields.h"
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
using namespace tolvane::fields;

namespace {

// addMembers multiplies this by 10 years and by the scale, so scale 1 gives 500 * 10 = 5,000
// members.
constexpr int MembersPerYear = 500;
// The rows of one calendar day. The 3,653 days from 2016 to 2025 give 129 * 3,653 = 471,237 rows
// at scale 1.
constexpr int AccountRowsPerDay = 129;
// An upper limit: addRegister writes fewer rows in the early months, while fewer members than this
// have joined.
constexpr int RegisterRowsPerMonth = 1465;
// At scale 1 addSessions steps through 524 weeks, two weeks past the last day included, which
// gives 524 * 38 = 19,912 sessions.
constexpr int SessionsPerWeek = 38;

// The 45 first names and 56 surnames make 2,520 pairs, so 5,000 members must share names and only
// the key tells them apart. Changing the length of a list that is drawn from changes what a seed
// produces.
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
// Lowest grade first: grade g is found at index g - 1. addGroupsAndGrades counts to 10 by a fixed
// number, while addMembers takes the size of this list, so the two must stay in step.
const char *const Belts[] = {"White belt",  "Red tag",    "Yellow belt", "Orange belt",
                             "Green belt",  "Blue belt",  "Purple belt", "Brown belt",
                             "Black tag",   "Black belt"};
// One group is made from each entry, by a loop fixed at 10.
const char *const Disciplines[] = {"Karate",    "Judo",         "Kickboxing", "Taekwondo",
                                   "Jiu-jitsu", "Aikido",       "Kung fu",    "Boxing fitness",
                                   "Wrestling", "Capoeira"};
// The texts share the 11-character start "Till sale: ", which addStock cuts off with mid(11) to
// get the name of an item.
const char *const Sales[] = {"Till sale: belt", "Till sale: gloves", "Till sale: badge",
                             "Till sale: gi",   "Till sale: drinks", "Till sale: pads"};
const char *const Places[] = {"First", "Second", "Third"};
const char *const Expenses[] = {"Hall hire", "Electricity", "Insurance", "Cleaning",
                                "Stationery", "Repairs"};

// What was written to a fees row, kept with its key so that later rows can repeat the fee without
// reading the table back.
struct Fee
{
    qint32 key;
    qint32 order;
    QString name;
    QString code;
    Money value;
};

// The part of a member that other tables copy beside the key, and the joining day, which bounds
// the dates drawn for that member.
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

    // Gives 0 to bound - 1, so the bound must be at least 1.
    int below(int bound) { return int(m_generator.bounded(bound)); }
    // 0 to 99 is compared with the percentage: chance(20) is true for the 20 values 0 to 19. One
    // number is drawn whatever the outcome.
    bool chance(int percent) { return below(100) < percent; }
    template <typename T, size_t N> QString pick(T (&list)[N])
    {
        return QString::fromLatin1(list[below(int(N))]);
    }
    // The list must not be empty. The result refers into the list, so it holds only while the list
    // is not changed.
    template <typename T> const T &pick(const QList<T> &list) { return list.at(below(int(list.size()))); }
    // Both ends can be drawn: money(150, 6000) adds 0 to 5,850 to 150. Money counts in hundredths
    // of a penny here, hence the factor of 100.
    Money money(int fromPence, int toPence)
    {
        return Money::fromUnits(qint64(fromPence + below(toPence - fromPence + 1)) * 100);
    }
    // Both ends can be drawn, and equal days give that day. `from` must not be later than `to`, or
    // the bound passed to below() is no longer positive.
    QDate dayBetween(QDate from, QDate to)
    {
        return from.addDays(below(int(from.daysTo(to)) + 1));
    }
    // A twelve-digit transaction code not handed out before.
    QString newCode()
    {
        // A code already given out costs twelve more draws, which the seed repeats just the same.
        // The set grows with each account row, 471,237 codes at scale 1 out of a million million.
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

// Pads with a zero, 7 to "07"; a value over 99 keeps its digits, since 2 is only the least width.
QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// Writes the centre table by table and keeps in its lists the keys and names that later tables
// refer to. The steps share one generator, so an extra draw, or a step moved, changes the data
// that follows it for the same seed.
class CentreBuilder
{
public:
    // The period ends on a fixed day, not today, so a seed does not depend on when it is run.
    // Scale 1 goes back from 2025-12-31 to 2015-12-31 and one day on, to 2016-01-01; scale 2
    // starts on 2006-01-01.
    CentreBuilder(quint32 seed, int scale)
        : m_draw(seed), m_scale(scale), m_last(2025, 12, 31),
          m_first(m_last.addYears(-10 * scale).addDays(1))
    {
    }

    // The order matters: groups need the instructors, members need the groups, member types and
    // fees, and sessions, accounts and the register need the members. Drawing from a list that is
    // still empty has no valid result.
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
        RowWriter centres(tables::clubnames);
        Row row = centres.newRow();
        row.set(clubnames::Clubname, QStringLiteral("Riverside Martial Arts Centre"));
        row.set(clubnames::Address1, QStringLiteral("Unit 4, Mill Road"));
        row.set(clubnames::Address2, QStringLiteral("Ashford"));
        row.set(clubnames::County, QStringLiteral("Kent"));
        row.set(clubnames::Postcode, QStringLiteral("TN24 8AB"));
        row.set(clubnames::Telephone, QStringLiteral("01233 555 010"));
        row.set(clubnames::Minimumpayment, QStringLiteral("25.00"));
        row.set(clubnames::Percentpayment, 50);
        centres.add(row);
    }

    void addReferenceTables()
    {
        RowWriter counties(tables::countynames);
        for (const char *county : {"Kent", "Surrey", "Sussex", "Essex", "London"}) {
            Row row = counties.newRow();
            row.set(countynames::County, QString::fromLatin1(county));
            counties.add(row);
        }
        RowWriter types(tables::Membership);
        const char *const typeNames[] = {"Adult", "Junior", "Family", "Student"};
        for (int i = 0; i < 4; ++i) {
            Row row = types.newRow();
            // Numbers start at 1 and the list at 0, so addMembers finds the description of a type
            // at type - 1.
            row.set(Membership::MemberTypeNo, i + 1);
            row.set(Membership::MemberTypeDesc, QString::fromLatin1(typeNames[i]));
            types.add(row);
            m_memberTypes << QString::fromLatin1(typeNames[i]);
        }
        RowWriter instructors(tables::instructor);
        for (int i = 0; i < 8; ++i) {
            Row row = instructors.newRow();
            row.set(instructor::Clubinstructor, m_draw.pick(FirstNames) + u' ' + m_draw.pick(Surnames));
            row.set(instructor::Address1, QStringLiteral("%1 %2").arg(1 + i).arg(m_draw.pick(Streets)));
            row.set(instructor::Postcode, QStringLiteral("TN%1 %2AB").arg(20 + i).arg(i));
            row.set(instructor::Telephone, QStringLiteral("07700 900 %1").arg(100 + i));
            row.set(instructor::InsuranceExpiry, m_last.addMonths(6));
            // The key the table gave is kept, since groups and sessions name their instructor by
            // it.
            m_instructors << instructors.add(row);
        }
        RowWriter resources(tables::Resources);
        const char *const rooms[] = {"Main hall", "Dojo", "Studio"};
        for (int i = 0; i < 3; ++i) {
            Row row = resources.newRow();
            // Numbered 1 to 3 here because addSessions works out its room as 1 + s % 3.
            row.set(Resources::ResourceID, i + 1);
            row.set(Resources::Caption, QString::fromLatin1(rooms[i]));
            row.set(Resources::Colour, QStringLiteral("clSkyBlue"));
            resources.add(row);
        }
        RowWriter payments(tables::payments);
        for (const char *payment : {"Hall rent", "Insurance", "Music licence"}) {
            Row row = payments.newRow();
            row.set(payments::PMonth, true);
            row.set(payments::Description, QString::fromLatin1(payment));
            row.set(payments::DayofMonth, QStringLiteral("01"));
            row.set(payments::Value, m_draw.money(5000, 90000));
            payments.add(row);
        }
    }

    void addGroupsAndGrades()
    {
        RowWriter groups(tables::groupnames);
        RowWriter grades(tables::gradenames);
        for (int i = 0; i < 10; ++i) {
            // Odd positions are junior groups. addMembers applies the same test to the group's
            // index to choose a member's age, type and grade status, so the two must agree.
            const bool junior = i % 2 == 1;
            Row group = groups.newRow();
            const QString name = QString::fromLatin1(Disciplines[i]) +
                                 (junior ? QStringLiteral(" juniors") : QStringLiteral(" seniors"));
            group.set(groupnames::ClubType, junior ? 2 : 1);
            group.set(groupnames::Clubname, name);
            // Ten groups share eight instructors: groups 8 and 9 wrap round to instructors 0 and
            // 1. addSessions repeats this formula, so that a session gets its group's own
            // instructor.
            group.set(groupnames::Clubinstructor, m_instructors.at(i % m_instructors.size()));
            group.set(groupnames::Maxnumber, 30);
            for (const Field day : {groupnames::Monday, groupnames::Wednesday, groupnames::Friday})
                group.set(day, true);
            const qint32 key = groups.add(group);
            // The key and the name go in together, which keeps the two lists parallel.
            m_groups << key;
            m_groupNames << name;
            for (int grade = 1; grade <= 10; ++grade) {
                Row row = grades.newRow();
                row.set(gradenames::Gradenumber, grade);
                // Rises by 4 a grade: 24 for grade 1, 60 for grade 10.
                row.set(gradenames::GradeTot, 20 + 4 * grade);
                row.set(gradenames::Gradecode, junior ? QStringLiteral("J") : QStringLiteral("S"));
                row.set(gradenames::GroupRefno, key);
                row.set(gradenames::GradeStockCode, 0);
                row.set(gradenames::Gradedescription, QString::fromLatin1(Belts[grade - 1]));
                grades.add(row);
            }
        }
    }

    void addFees()
    {
        RowWriter fees(tables::fees);
        // The later steps pick fees by position: 0 adult, 1 junior, 2 to 4 the other session fees,
        // 5 pay later, 6 the ticket. A new category belongs at the end, or those positions must
        // change with it.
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
            // Counted up before use, so the order is 1 for the first fee and one more than its
            // position in m_fees.
            row.set(fees::FeesOrder, ++order);
            row.set(fees::TypeofFee, QString::fromLatin1(category.name));
            row.set(fees::FeeCode, QString::fromLatin1(category.code));
            row.set(fees::FeeValue, Money::fromUnits(qint64(category.pence) * 100));
            // add() runs inside the list so that the key lands in the Fee beside the values just
            // written.
            m_fees.append({fees.add(row), order, QString::fromLatin1(category.name),
                           QString::fromLatin1(category.code),
                           Money::fromUnits(qint64(category.pence) * 100)});
        }
    }

    // Writes each member and then the rows that hang on it, because they need the key that add()
    // returns. The member is also appended to m_members, from which sessions, accounts and the
    // register draw.
    void addMembers()
    {
        RowWriter members(tables::personaldetails);
        RowWriter extras(tables::cbextras);
        RowWriter gradings(tables::oldgrades);
        RowWriter licences(tables::oldlicences);
        RowWriter awards(tables::awards);
        RowWriter owing(tables::cbowing);
        const int count = MembersPerYear * 10 * m_scale;
        for (int i = 0; i < count; ++i) {
            const int groupIndex = m_draw.below(int(m_groups.size()));
            const bool junior = groupIndex % 2 == 1;
            // Nobody joins in the last month, so the later draws from the joining day to the last
            // day have a range in the right order.
            const QDate joined = m_draw.dayBetween(m_first, m_last.addMonths(-1));
            // Counted back from the joining day, with up to 364 days more: juniors join aged 6 to
            // 15 and seniors aged 17 to 56.
            const QDate born = joined.addYears(junior ? -(6 + m_draw.below(10))
                                                      : -(17 + m_draw.below(40)))
                                   .addDays(-m_draw.below(365));
            const int grade = 1 + m_draw.below(int(std::size(Belts)));
            Row row = members.newRow();
            row.set(personaldetails::Firstname, m_draw.pick(FirstNames));
            row.set(personaldetails::Surname, m_draw.pick(Surnames));
            row.set(personaldetails::Address1, QStringLiteral("%1 %2").arg(1 + m_draw.below(200))
                                     .arg(m_draw.pick(Streets)));
            row.set(personaldetails::Address2, m_draw.pick(Towns));
            row.set(personaldetails::County, QStringLiteral("Kent"));
            row.set(personaldetails::Postcode, QStringLiteral("TN%1 %2%3%4")
                                     .arg(1 + m_draw.below(40))
                                     .arg(m_draw.below(10))
                                     .arg(QChar(u'A' + m_draw.below(26)))
                                     .arg(QChar(u'A' + m_draw.below(26))));
            row.set(personaldetails::DOB, born);
            row.set(personaldetails::AgeStatus, junior ? QStringLiteral("J") : QStringLiteral("S"));
            row.set(personaldetails::Trainingstatus, m_draw.chance(85));
            row.set(personaldetails::Telephone, QStringLiteral("01233 %1").arg(100000 + m_draw.below(899999)));
            row.set(personaldetails::Mobile, QStringLiteral("07700 %1").arg(100000 + m_draw.below(899999)));
            row.set(personaldetails::Nextofkin, m_draw.pick(FirstNames) + u' ' + m_draw.pick(Surnames));
            if (m_draw.chance(20))
                row.set(personaldetails::Health, QStringLiteral("Asthma: inhaler in bag."));
            row.set(personaldetails::Joindate, joined);
            row.set(personaldetails::Licencenumber, QStringLiteral("L%1").arg(700000 + i));
            // From 60 days before the last day to 339 after it. 60 of the 400 possible draws, or
            // 15%, give a licence that has already run out.
            row.set(personaldetails::Licenceexpiry, m_last.addDays(m_draw.below(400) - 60));
            row.set(personaldetails::ClubType, junior ? 2 : 1);
            row.set(personaldetails::Clubnumber, m_groups.at(groupIndex));
            row.set(personaldetails::Clubname, m_groupNames.at(groupIndex));
            row.set(personaldetails::Gradenumber, grade);
            row.set(personaldetails::Gradedescription, QString::fromLatin1(Belts[grade - 1]));
            row.set(personaldetails::GradePassdate, m_draw.dayBetween(joined, m_last));
            row.set(personaldetails::GradeTot, m_draw.below(30));
            // Type 2 is Junior. Of the seniors 80% are type 1, Adult, and the rest are 3 or 4,
            // Family or Student, with equal chance.
            const int type = junior ? 2 : (m_draw.chance(80) ? 1 : 3 + m_draw.below(2));
            row.set(personaldetails::MemberTypeNo, type);
            row.set(personaldetails::MemberTypeDesc, m_memberTypes.at(type - 1));
            const qint32 key = members.add(row);
            // The names are read back from the row, because they were drawn straight into it;
            // drawing again would give another person.
            const Member member{key, row.text(personaldetails::Firstname),
                                row.text(personaldetails::Surname),
                                m_groups.at(groupIndex), joined};
            m_members.append(member);

            addExtras(extras, member, junior);
            // One row for each grade up to the present one, 120 days apart: a member at grade 3
            // gets rows at 120, 240 and 360 days after joining.
            for (int g = 1; g <= grade; ++g) {
                Row history = gradings.newRow();
                history.set(oldgrades::Gradepersonunique, key);
                history.set(oldgrades::Gradenumber, g);
                history.set(oldgrades::Gradedescription, QString::fromLatin1(Belts[g - 1]));
                history.set(oldgrades::Gradepassdate, joined.addDays(120 * g));
                gradings.add(history);
            }
            // One past licence for each full year since joining, under the member's present
            // number. Someone who joined on 2023-05-10 gets expiries on 2024-05-10 and 2025-05-10;
            // someone who joined within the last year gets none.
            for (QDate expiry = joined.addYears(1); expiry <= m_last; expiry = expiry.addYears(1)) {
                Row licence = licences.newRow();
                licence.set(oldlicences::LicenceReference, key);
                licence.set(oldlicences::LicenceexpiryOld, expiry);
                licence.set(oldlicences::LicencenumberOld, QStringLiteral("L%1").arg(700000 + i));
                licences.add(licence);
            }
            if (m_draw.chance(30)) {
                Row award = awards.newRow();
                award.set(awards::AwardUnique, key);
                award.set(awards::AwardDate, m_draw.dayBetween(joined, m_last));
                award.set(awards::Description, QStringLiteral("Regional championship"));
                award.set(awards::Place, m_draw.pick(Places));
                awards.add(award);
            }
            if (m_draw.chance(20))
                addOwedFee(owing, member);
        }
    }

    // About 8% of members get no row here. The others carry a copy of their fee's key, name,
    // order, code and value, not the key alone.
    void addExtras(RowWriter &extras, const Member &member, bool junior)
    {
        if (!m_draw.chance(92))
            return;
        // Most members pay their session; some pay later or hold a ticket.
        const int roll = m_draw.below(100);
        // Of 100 rolls, 0 to 69 take the usual fee for the age, 70 to 79 pay later, 80 to 89 hold
        // a ticket, and 90 to 99 take position 2, 3 or 4. Only the last case draws again.
        const Fee &fee = roll < 70 ? m_fees.at(junior ? 1 : 0)
                         : roll < 80 ? m_fees.at(5)
                         : roll < 90 ? m_fees.at(6)
                                     : m_fees.at(2 + m_draw.below(3));
        Row row = extras.newRow();
        row.set(cbextras::PersonalUnique, member.key);
        row.set(cbextras::Firstname, member.firstname);
        row.set(cbextras::Surname, member.surname);
        row.set(cbextras::Clubnumber, member.group);
        row.set(cbextras::Uniq, fee.key);
        row.set(cbextras::FeeDesc, fee.name);
        row.set(cbextras::FeesOrder, fee.order);
        row.set(cbextras::FeeCode, fee.code);
        row.set(cbextras::FeeValue, fee.value);
        // Only a ticket has sessions left, 0 to 9, and a prepaid value: a tenth of its 70.00, so
        // 7.00 for each of its ten sessions.
        row.set(cbextras::NumLessons, fee.code == u"PX" ? m_draw.below(10) : 0);
        row.set(cbextras::PrePaidValue, fee.code == u"PX" ? fee.value.percent(10) : Money());
        row.set(cbextras::LastTrainDate, m_draw.dayBetween(member.joined, m_last));
        extras.add(row);
    }

    // The day is split into three texts, so 7 March 2024 becomes "2024", "03" and "07". Code "00"
    // and the value both belong to the pay-later fee at position 5.
    void addOwedFee(RowWriter &owing, const Member &member)
    {
        const QDate day = m_draw.dayBetween(member.joined, m_last);
        Row row = owing.newRow();
        row.set(cbowing::CbYear, day.toString(QStringLiteral("yyyy")));
        row.set(cbowing::CbMonth, twoDigits(day.month()));
        row.set(cbowing::CbDay, twoDigits(day.day()));
        row.set(cbowing::CbPerson, member.key);
        row.set(cbowing::CbCode, QStringLiteral("00"));
        row.set(cbowing::CbClubnumber, member.group);
        row.set(cbowing::CbFirstname, member.firstname);
        row.set(cbowing::CbSurname, member.surname);
        row.set(cbowing::CbMoneyValue, m_fees.at(5).value);
        owing.add(row);
    }

    // Each session is a sched row with its events row; the last two years' sessions carry
    // the class bookings made for them.
    void addSessions()
    {
        RowWriter sessions(tables::sched);
        RowWriter events(tables::events);
        RowWriter bookings(tables::classbooking);
        // 2023-12-31, as the last day is 2025-12-31.
        const QDate bookedFrom = m_last.addYears(-2);
        // Weeks are counted from the first day, whatever weekday that is. They run on for two
        // weeks past the last day, so the centre also has sessions still to come; at scale 1 the
        // last one is on 2026-01-15.
        for (QDate week = m_first; week <= m_last.addDays(14); week = week.addDays(7)) {
            for (int s = 0; s < SessionsPerWeek; ++s) {
                // The 38 sessions are dealt over seven days in turn: the first three days get 6
                // and the other four get 5.
                const QDate day = week.addDays(s % 7);
                const int groupIndex = s % int(m_groups.size());
                // As 5 and 12 share no factor, twelve sessions in a row get twelve different hours
                // from 9 to 20, and odd ones start at half past. Session 7 has 35 % 12 = 11, so it
                // starts at 20:30, the latest start, and its 90 minutes end at 22:00 the same day.
                const QDateTime start(day, QTime(9 + (s * 5) % 12, (s % 2) * 30));
                Row row = sessions.newRow();
                row.set(sched::Start, start);
                row.set(sched::Finish, start.addSecs(90 * 60));
                row.set(sched::Caption, m_groupNames.at(groupIndex));
                row.set(sched::Kind, 0);
                row.set(sched::AlarmPlaySound, false);
                row.set(sched::AlarmEnabled, false);
                row.set(sched::ImageIndex, 0);
                row.set(sched::RecurInfo, 0);
                row.set(sched::RecurId, 0);
                const qint32 id = sessions.add(row);
                Row event = events.newRow();
                // The key of the sched row ties the session together: the event holds it as
                // ScheduleID and the bookings as ClassBookingID.
                event.set(events::ScheduleID, id);
                event.set(events::ScheduleDT, start);
                event.set(events::ResourceID, 1 + s % 3);
                event.set(events::InstructorID, m_instructors.at(groupIndex % m_instructors.size()));
                events.add(event);
                // Older sessions stop here with their two rows and draw nothing, so the start of
                // the booked period also decides what a seed gives afterwards.
                if (day < bookedFrom)
                    continue;
                for (int b = 0; b < 5; ++b) {
                    const Member &member = m_draw.pick(m_members);
                    Row booking = bookings.newRow();
                    booking.set(classbooking::ClassBookingID, id);
                    booking.set(classbooking::Surname, member.surname);
                    booking.set(classbooking::Firstname, member.firstname);
                    booking.set(classbooking::PersonID, member.key);
                    // Bookings up to the last day count as attended; those for the two weeks after
                    // it are still open.
                    booking.set(classbooking::AttendedYN, day <= m_last);
                    booking.set(classbooking::MoneyValue, m_fees.at(0).value);
                    bookings.add(booking);
                }
            }
        }
    }

    void addAccounts()
    {
        RowWriter accounts(tables::accounts);
        // Each day gets the same number of rows, with no closed days.
        for (QDate day = m_first; day <= m_last; day = day.addDays(1)) {
            for (int i = 0; i < AccountRowsPerDay; ++i) {
                // Decides the kind of row: 55% class fees, 25% till sales, 12% ticket sessions and
                // 8% expenses. Only the last two are debits.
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
                    // The minus applies to the tenth, giving -7.00. Expenses are debits too but
                    // carry positive values, so the sign alone does not tell a debit; TransType
                    // does.
                    value = -m_fees.at(6).value.percent(10);
                } else {
                    transaction = m_draw.pick(Expenses);
                    debit = true;
                    value = m_draw.money(1000, 40000);
                }
                Row row = accounts.newRow();
                // The day is stored twice, as three texts and as a real date, and both come from
                // the same variable so that they agree.
                row.set(accounts::AccountYear, day.toString(QStringLiteral("yyyy")));
                row.set(accounts::AccountMonth, twoDigits(day.month()));
                row.set(accounts::AccountDay, twoDigits(day.day()));
                row.set(accounts::AccountDate, day);
                row.set(accounts::Transaction, transaction);
                row.set(accounts::TransType, debit ? QStringLiteral("D") : QStringLiteral("C"));
                row.set(accounts::MoneyValue, value);
                row.set(accounts::RandomCode, m_draw.newCode());
                accounts.add(row);
            }
        }
    }

    // Each month, the members who trained: their day cells carry the group's code.
    void addRegister()
    {
        RowWriter registers(tables::register_);
        for (QDate month(m_first.year(), m_first.month(), 1); month <= m_last;
             month = month.addMonths(1)) {
            // Pointers into m_members, which nothing adds to while they are in use; growing that
            // list could leave them dangling.
            QList<const Member *> joined;
            for (const Member &member : m_members) {
                if (member.joined <= month.addMonths(1))
                    joined << &member;
            }
            // Never more rows than members who have joined, so nobody appears twice in a month.
            const int rows = qMin<int>(RegisterRowsPerMonth, int(joined.size()));
            // The rows are a run of members from a random start that wraps round. With 2,000
            // joined and a start of 1,800, the 1,465 rows take 1,800 to 1,999 and then 0 to 1,264.
            // With nobody joined nothing is drawn and the loop below does not run, so its
            // remainder never divides by zero.
            const int first = joined.isEmpty() ? 0 : m_draw.below(int(joined.size()));
            for (int i = 0; i < rows; ++i) {
                const Member &member = *joined.at((first + i) % joined.size());
                Row row = registers.newRow();
                row.set(register_::RegPersonUnique, member.key);
                row.set(register_::RegSurname, member.surname);
                row.set(register_::RegFirstname, member.firstname);
                row.set(register_::RegYear, month.toString(QStringLiteral("yyyy")));
                row.set(register_::RegMonth, twoDigits(month.month()));
                row.set(register_::RegDate, month);
                row.set(register_::RegClubnumber, member.group);
                int attended = 0;
                // Stops at the month's own length, so in a 30-day month the cell for day 31 keeps
                // the table's default.
                for (int day = 1; day <= month.daysInMonth(); ++day) {
                    if (m_draw.chance(25)) {
                        // The field's name is built from the day, RegDetails_1 for the first. The
                        // cell holds the key of the member's group, padded to two digits.
                        row.set(QStringLiteral("RegDetails_%1").arg(day), twoDigits(member.group));
                        ++attended;
                    }
                }
                // Equals the number of day cells filled above, so the total and the cells agree.
                row.set(register_::RegGradeTot, attended);
                registers.add(row);
            }
        }
    }

    void addStock()
    {
        RowWriter categories(tables::stockcategories);
        for (const char *category : {"Belts", "Suits", "Protection", "Drinks", "Badges", "Books"}) {
            Row row = categories.newRow();
            row.set(stockcategories::StockCategories, QString::fromLatin1(category));
            categories.add(row);
        }
        RowWriter suppliers(tables::suppliers);
        // Key and name together, because a stock row stores both.
        QList<std::pair<qint32, QString>> supplierKeys;
        for (int i = 0; i < 12; ++i) {
            Row row = suppliers.newRow();
            const QString name = m_draw.pick(Surnames) + QStringLiteral(" Sports Supplies");
            row.set(suppliers::SupplierName, name);
            row.set(suppliers::SupplierAddress1, QStringLiteral("%1 %2").arg(10 + i).arg(m_draw.pick(Streets)));
            row.set(suppliers::SupplierAddressPC, QStringLiteral("ME%1 4QT").arg(i + 1));
            row.set(suppliers::SupplierPhone, QStringLiteral("01622 %1").arg(300000 + i));
            supplierKeys.append({suppliers.add(row), name});
        }
        RowWriter stock(tables::stock);
        RowWriter headers(tables::purchaseheader);
        RowWriter lines(tables::purchasemain);
        for (int i = 0; i < 180; ++i) {
            // The 180 items go round the 12 suppliers in turn, 15 to each.
            const auto &supplier = supplierKeys.at(i % supplierKeys.size());
            const Money cost = m_draw.money(100, 9000);
            Row row = stock.newRow();
            row.set(stock::Stocknumb, 1000 + i);
            row.set(stock::StockCodeType, QStringLiteral("9"));
            row.set(stock::StockDescription, QStringLiteral("%1 item %2").arg(m_draw.pick(Sales).mid(11)).arg(i + 1));
            row.set(stock::Total, m_draw.below(40));
            row.set(stock::Grosscost, cost);
            row.set(stock::Netcost, cost);
            row.set(stock::SupplierName, supplier.second);
            row.set(stock::SupplierNumber, supplier.first);
            row.set(stock::SupplierProductCode, QStringLiteral("P%1").arg(5000 + i));
            row.set(stock::MinOrder, 5);
            row.set(stock::OrderTotal, 0);
            row.set(stock::VATrate, 20.0);
            // The cost with the 20% of VATrate added: 50.00 becomes 60.00. The two figures must be
            // changed together.
            row.set(stock::IncVAT, cost.percent(120));
            const qint32 key = stock.add(row);
            // Items 0, 3, 6 and so on to 177 get a purchase order, 60 in all, with one line each.
            // Item 6 gives "Order 3", from 6 / 3 + 1.
            if (i % 3 != 0)
                continue;
            Row header = headers.newRow();
            header.set(purchaseheader::PurchaseDescription, QStringLiteral("Order %1").arg(i / 3 + 1));
            header.set(purchaseheader::SupplierNumber, supplier.first);
            const qint32 number = headers.add(header);
            Row line = lines.newRow();
            line.set(purchasemain::PurchaseNumber, number);
            // The key of the stock row, not the number from 1000 up that its Stocknumb field
            // holds.
            line.set(purchasemain::StockNumb, key);
            // Taken from the stock row, since its wording was drawn at random and the order line
            // has to match it.
            line.set(purchasemain::StockDescription, row.text(stock::StockDescription));
            line.set(purchasemain::OrderTotal, 10);
            line.set(purchasemain::ItemCost, cost);
            lines.add(line);
        }
    }

    Draw m_draw;
    int m_scale;
    // Must stay declared before m_first: members are initialised in the order of declaration, and
    // m_first is worked out from this one.
    QDate m_last;
    QDate m_first;
    QStringList m_memberTypes;
    QList<qint32> m_instructors;
    QList<qint32> m_groups;
    QStringList m_groupNames;
    QList<Fee> m_fees;
    QList<Member> m_members;
};

// Returns the exit status 1, so that main can report a failure and leave in one statement.
int fail(const QString &text)
{
    std::fprintf(stderr, "largecentre: %s\n", qPrintable(text));
    return 1;
}

} // namespace

// Exits 0 when the centre was made or was there already, 1 when a step failed and 2 when the
// arguments cannot be used.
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
    // Cleaning drops a trailing slash, so that ".part" extends the folder's name: "out/" leads to
    // "out.part" beside it and not to "out/.part" inside it.
    const QString folder = QDir::cleanPath(QDir::current().absoluteFilePath(arguments.first()));
    if (QFileInfo::exists(folder)) {
        std::printf("largecentre: %s is kept from an earlier run\n", qPrintable(folder));
        return 0;
    }
    const QString partial = folder + QStringLiteral(".part");
    // Clears what an interrupted run left, so that the table check starts with no old rows.
    QDir(partial).removeRecursively();
    const QString dataFolder = QDir(partial).filePath(QStringLiteral("data"));

    QElapsedTimer timer;
    timer.start();
    const TableCheckResult check =
        CheckTables([] { return std::make_unique<SqliteTableEngine>(); }, {false, dataFolder, {}});
    if (!check.ok())
        return fail(QStringLiteral("the table check failed: ") + check.failure().text());
    if (const Result<QSqlDatabase> opened = openDatabase(dataFolder); !opened)
        return fail(opened.failure().text());
    {
        // The block ends the transaction's scope before the database is closed. A refused row ends
        // the program inside it, before the commit and the move, and leaves only the ".part"
        // folder for the next run to clear.
        TransactionScope transaction;
        if (!transaction)
            return fail(transaction.failure().text());
        CentreBuilder(seed, scale).build();
        if (const Result<> committed = transaction.commit(); !committed)
            return fail(committed.failure().text());
    }
    // Has to come before the move: Windows refuses to rename a folder while a file in it is open.
    closeDatabase();
    // Only this step makes FOLDER appear, after the commit, which is why a folder found at the
    // start can be taken as complete.
    if (!QDir().rename(partial, folder))
        return fail(QStringLiteral("cannot move %1 to %2").arg(partial, folder));
    std::printf("largecentre: %s made in %.1f s\n", qPrintable(folder), timer.elapsed() / 1000.0);
    return 0;
}
