/*
 * Sets up a complete desk window over a test database, with a fixed clock, recorded messages and
 * reports sent to a folder, and gives tests short ways to work it. SetUp writes the common rows; a
 * test adds its own and then calls open(), which the helpers need because they look widgets up in
 * the window.
 */
#pragma once

#include "DeskFixtures.h"
#include "cashbox/ui/HomePage.h"
#include "cashbox/ui/TfrmControlPanel.h"
#include "cashbox/ui/TfrmFinishCB.h"
#include "platform/core/Clock.h"
#include "platform/core/Messages.h"
#include "support/ScopedEnvironment.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <memory>

namespace tolvane::test {

// The desk on Tuesday 5 March 2024 while the computer's clock says Thursday 7 March. Every
// report goes to the sink folder "reports" of the installation, never to a preview that waits
// for a click.
class DeskWindow : public ::testing::Test
{
protected:
    // Members are destroyed in reverse order: the window goes first, then the dialog it was given
    // as a bare pointer, and the database last.
    TestDatabase db;
    ScopedEnvironment reportSink{"TOLVANE_REPORT_DIR", reportFolder().toUtf8()};
    tolvane::clock::ScopedFixed now{QDateTime(QDate(2024, 3, 7), QTime(9, 30))};
    ScopedRecordingMessages messages;
    std::unique_ptr<cashbox::TfrmFinishCB> finishDialog;
    std::unique_ptr<cashbox::TfrmControlPanel> window;

    void SetUp() override
    {
        addMember(db, 42, QStringLiteral("Tom"), QStringLiteral("Brown"));
        const qint32 adult = addFee(db, 1, QStringLiteral("Adult"), QStringLiteral("AD"), 5.0);
        addExtras(db, 42, adult, QStringLiteral("Adult"), QStringLiteral("AD"), 5.0);
    }

    // Kept apart from SetUp so that a test can write rows before the window reads them.
    void open()
    {
        window = std::make_unique<cashbox::TfrmControlPanel>(
            QDir::currentPath(), QStringList{QStringLiteral("PDF")}, QString());
        finishDialog = std::make_unique<cashbox::TfrmFinishCB>();
        window->setFinishDialog(finishDialog.get());
        ASSERT_TRUE(window->FormShow());
        window->homePage()->showDay(QDate(2024, 3, 5));
    }

    static QString reportFolder() { return QDir::current().filePath(QStringLiteral("reports")); }

    // A missing or renamed widget is reported by its object name.
    template <typename T> T *find(const char *name) const
    {
        T *found = window->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void click(const char *name) const { find<QPushButton>(name)->click(); }
    QString text(const char *name) const { return find<QLabel>(name)->text(); }
    QString page() const { return window->pages()->currentWidget()->objectName(); }
    QString step() const { return find<QTabWidget>("PageControl2")->currentWidget()->objectName(); }
    // Sets the whole number at once and presses btnFIND, without going through single key presses.
    void typeNumber(const QString &typed) const
    {
        find<QLineEdit>("cseEdit")->setText(typed);
        click("btnFIND");
    }
};

} // namespace tolvane::test
