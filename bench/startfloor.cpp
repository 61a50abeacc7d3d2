// startfloor: the least a program's start must do, as the floor of the start benchmarks:
// open the database of the installation folder read-only (the cheapest way to read it), check
// the file once with PRAGMA quick_check and show a bare main window.

#include <QApplication>
#include <QMainWindow>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        db.setDatabaseName(QStringLiteral("data/tolvane.db"));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QSqlQuery check(db);
        if (!db.open() || !check.exec(QStringLiteral("PRAGMA quick_check")) || !check.next() ||
            check.value(0).toString() != QLatin1StringView("ok")) {
            std::fputs("startfloor: the database did not pass its check\n", stderr);
            return 1;
        }
    }
    QMainWindow window;
    window.resize(1024, 768);
    window.show();
    return app.exec();
}
