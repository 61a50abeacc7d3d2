// seedcentre: prepares an installation's database once, as setting up a centre does.
//
//   seedcentre FOLDER CENTRE-NAME
//
// Creates the database under FOLDER/data through the table check when there is none yet, and,
// when clubnames holds no row, adds the centre's details row with the given name: no program
// adds that row, the member office only edits it. An existing database is left to the
// programs' own table check, which asks the user before it repairs anything.

#include "office/core/CentreDetails.h"
#include "storage/core/Database.h"
#include "storage/core/SqliteTableEngine.h"
#include "frame/core/TableCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

using namespace tolvane;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fputs("usage: seedcentre FOLDER CENTRE-NAME\n", stderr);
        return 2;
    }
    const QString dataFolder =
        QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("data"));
    const TableCheckResult check =
        CheckTables([] { return std::make_unique<SqliteTableEngine>(); }, {false, dataFolder, {}});
    if (!check.ok()) {
        std::fprintf(stderr, "seedcentre: the table check failed: %s\n",
                     qPrintable(check.failure().text()));
        return 1;
    }
    if (const Result<QSqlDatabase> opened = openDatabase(dataFolder); !opened) {
        std::fprintf(stderr, "seedcentre: %s\n", qPrintable(opened.failure().text()));
        return 1;
    }
    const Result<bool> seeded = office::seedCentreDetails(QString::fromLocal8Bit(argv[2]));
    closeDatabase();
    if (!seeded) {
        std::fprintf(stderr, "seedcentre: %s\n", qPrintable(seeded.failure().text()));
        return 1;
    }
    if (*seeded)
        std::printf("The centre's details row was added; edit it on the Utilities page.\n");
    return 0;
}
