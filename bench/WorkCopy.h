#pragma once

#include <QSqlQuery>
#include <QString>
#include <QVariantList>

namespace tolvane::bench {

// A fresh copy of a generated centre in its own installation folder, so that what the
// benchmarks write never reaches the centre kept between runs. Returns the installation
// folder (its data folder holds the copy).
QString copyCentre(const QString &centre, const QString &installation);

// Opens the centre as a program does: the table check brings the copy to the present table
// definitions (a centre generated before an index was added gets it), then the connection
// "Tolvane" is opened on the data folder.
void openCentre(const QString &installation);

// A raw SQL statement, prepared once and run many times with new values: the floor's way of
// doing the work. A refused statement ends the run with the driver's text.
class Prepared
{
public:
    explicit Prepared(const QString &sql);
    QSqlQuery &run(const QVariantList &values = {});
    // The first column of the first row of a run.
    QVariant value(const QVariantList &values = {});

private:
    QSqlQuery m_query;
    QString m_sql;
};

// Runs one statement once (set-up, not timed).
void execute(const QString &sql);

} // namespace tolvane::bench
