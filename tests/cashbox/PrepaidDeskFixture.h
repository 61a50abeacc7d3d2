/*
 * Drives the real control panel window through its named widgets, while messages are recorded, the
 * clock is fixed and the label printer is a recorder. A test calls openPurchase(), then
 * acceptMember(), then purchase(), and afterwards reads the tables, reports and recorded calls.
 * The window exists only after start(), so the helpers that look up widgets need that call first.
 */
#pragma once

#include "DeskFixtures.h"
#include "cashbox/ui/HomePage.h"
#include "cashbox/ui/TfrmControlPanel.h"
#include "platform/core/Clock.h"
#include "platform/core/LabelPrinter.h"
#include "platform/core/Messages.h"
#include "support/ScopedEnvironment.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace tolvane::test {

// The desk of Tuesday 5 March 2024 at a centre with a DYMO printer whose label printer is a
// recording fake. Tom Brown (42) buys at his own category "Prepay" (6.00); "Adult" (5.00) heads
// the price list. Reports go to the installation's "reports" folder.
class PrepaidDesk : public ::testing::Test
{
protected:
    // Members are destroyed in reverse order, so the window goes before the messages, the clock,
    // the environment and the database declared above it.
    TestDatabase db;
    ScopedEnvironment reportSink{"TOLVANE_REPORT_DIR", reportFolder().toUtf8()};
    tolvane::clock::ScopedFixed now{QDateTime(QDate(2024, 3, 5), QTime(9, 30))};
    ScopedRecordingMessages messages;
    std::unique_ptr<cashbox::TfrmControlPanel> window;
    // Not owned: the recorder belongs to the unique_ptr handed to the window. It is set when the
    // window asks for a printer, and each start() that makes one points it at the new recorder.
    RecordingLabelPrinter *labels = nullptr;
    qint32 prepay = 0;

    void SetUp() override
    {
        // The blanks around the name are deliberate: tickets are expected to show "Velmar Centre"
        // without them.
        db.exec("INSERT INTO clubnames (Clubname) VALUES ('  Velmar Centre  ')");
        addMember(db, 42, QStringLiteral("Tom"), QStringLiteral("Brown"));
        addFee(db, 1, QStringLiteral("Adult"), QStringLiteral("AD"), 5.0);
        prepay = addFee(db, 2, QStringLiteral("Prepay"), QStringLiteral("PX"), 6.0);
        // The last value is the number of sessions already held, so buying 5 leads to 2 + 5 = 7.
        addExtras(db, 42, prepay, QStringLiteral("Prepay"), QStringLiteral("PX"), 6.0, 2);
        // QFile::copy does not overwrite, so a file already there stays as it is, and one that a
        // test removed is put back for the next test.
        for (const char *name : {"prepaid.lwl", "stockid.lwl"})
            QFile::copy(QCoreApplication::applicationDirPath() + u'/' + QLatin1String(name),
                        QDir::current().filePath(QLatin1String(name)));
    }

    // The window started with these printers; a null maker stands for a label printer that
    // cannot be made.
    void start(const QStringList &printers = {QStringLiteral("DYMO LabelWriter 450")},
               bool printerMade = true)
    {
        // The new window is built before the assignment destroys an old one, so both exist for a
        // moment when a test starts twice.
        window = std::make_unique<cashbox::TfrmControlPanel>(
            QDir::currentPath(), printers, QString(),
            [this, printerMade](const QString &) -> std::unique_ptr<LabelPrinter> {
                if (!printerMade)
                    return nullptr;
                auto made = std::make_unique<RecordingLabelPrinter>();
                labels = made.get();
                return made;
            });
    }

    // The desk entered and PURCHASE SESSIONS opened.
    void openPurchase()
    {
        start();
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(window->FormShow());
        window->homePage()->showDay(QDate(2024, 3, 5));
        window->btnCashBookClick();
        click("btnPrePurchase");
        ASSERT_EQ(step(), QStringLiteral("tsCB09"));
        // Drops what was shown on the way here, so a test compares only the messages of its own
        // purchase.
        messages.clear();
    }

    // Static, because it already runs in the initialiser of reportSink, while the fixture is still
    // being built.
    static QString reportFolder() { return QDir::current().filePath(QStringLiteral("reports")); }
    QStringList reports() const
    {
        // Only PDFs are listed, since a text page model of the same name lies beside each of them.
        return QDir(reportFolder()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
    }

    template <typename T> T *find(const char *name) const
    {
        // Matches type and object name at any depth; a missing widget is reported by name before a
        // caller uses the pointer.
        T *found = window->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void click(const char *name) const { find<QPushButton>(name)->click(); }
    QString step() const { return find<QTabWidget>("PageControl2")->currentWidget()->objectName(); }

    // "OK" for the member typed.
    void acceptMember(const QString &typed) const
    {
        find<QLineEdit>("edtPurchaseMember")->setText(typed);
        click("btnDoPurchase");
    }
    // "Purchase" of this many sessions, printed on the output chosen in "Select Output".
    void purchase(int sessions, const char *output) const
    {
        find<QSpinBox>("sePurchase")->setValue(sessions);
        // Queued before the click, because the click opens a modal dialog and returns only once it
        // is closed. The timer fires inside the dialog's own event loop, chooses the output and
        // confirms it.
        QTimer::singleShot(0, qApp, [output] {
            QWidget *dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            dialog->findChild<QRadioButton *>(QLatin1String(output))->setChecked(true);
            dialog->findChild<QPushButton *>(QStringLiteral("btnSelectOutput"))->click();
        });
        click("btnPurchaseNow");
    }

    QVariant extras(qint32 member, const char *field) const
    {
        // A column name cannot be bound as a parameter, so it is set into the text, while the
        // member's key is bound.
        return db.scalar(QStringLiteral("SELECT %1 FROM cbextras WHERE PersonalUnique = ?")
                             .arg(QLatin1String(field)),
                         {member});
    }
    // The accounts rows and till lines, one text each.
    QStringList payments() const
    {
        QStringList rows;
        // Transaction is an SQL keyword and needs its quotes. Amounts are printed with two
        // decimals, so 30 reads "30.00".
        QSqlQuery accounts = db.exec(
            "SELECT \"Transaction\" || '|' || TransType || '|' || printf('%.2f', MoneyValue) || "
            "'|' "
            "|| AccountDay || AccountMonth || AccountYear || '|' || Stock || NumofStock FROM "
            "accounts");
        while (accounts.next())
            rows << accounts.value(0).toString();
        // The join keeps only till lines that share their random code with an accounts row, so a
        // complete payment gives two texts and an unlinked till line gives none.
        QSqlQuery till = db.exec("SELECT TillItemDesc || '|' || TillItemNumber || '|' || "
                                 "printf('%.2f', TillItemCost) FROM till JOIN accounts ON "
                                 "TillRandomCode = RandomCode");
        while (till.next())
            rows << till.value(0).toString();
        return rows;
    }
};

} // namespace tolvane::test
