/*
 * Paints the custom report page, a condition dialog and an export dialog one after another and
 * checks that no text in them is left undrawn. The page first gets two conditions and a saved
 * filter, because the export dialog is built from the page's report. Messages go to a recorder
 * that has to be empty at the end.
 */
#include "CustomReportFixture.h"
#include "platform/core/Messages.h"
#include "reports/ui/ConditionDialog.h"
#include "reports/ui/CustomReportsPage.h"
#include "reports/ui/ExportDialog.h"
#include "reports/ui/TfrmReports.h"
#include "support/Pictures.h"

#include <QDir>
#include <QStackedWidget>
#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::reports;
using enum FilterOperator;

namespace {

void keep(QWidget &window, const QString &name)
{
    window.show();
    EXPECT_EQ(tolvane::test::undrawnTexts(window), QStringList()) << name.toStdString();
    // qgetenv gives an empty array for an unset variable, so without the folder only the drawing
    // check above is made.
    const QString folder = QString::fromLocal8Bit(qgetenv("TOLVANE_SCREENSHOT_DIR"));
    if (!folder.isEmpty())
        window.grab().save(folder + u'/' + name + QStringLiteral(".png"));
}

} // namespace

// Paints the custom report page and its dialogs with every text drawn; with
// TOLVANE_SCREENSHOT_DIR set the pictures are kept there for a person to look at.
TEST(CustomReportScreens, ThePageAndItsDialogsPaint)
{
    test::CustomReportFixture fixture;
    ScopedRecordingMessages messages;
    // mkdir returns false for a folder that already exists, so the current directory must not have
    // a Reports folder yet when this runs.
    ASSERT_TRUE(QDir::current().mkdir("Reports"));
    TfrmReports window({});
    window.resize(1024, 700);
    ASSERT_TRUE(window.FormShow());
    window.showCustomReports();
    auto *page = qobject_cast<CustomReportsPage *>(window.pages()->currentWidget());
    ASSERT_NE(page, nullptr);
    page->addCondition({"AgeStatus", Equal, "J"});
    page->addCondition({"DOB", Less, "01/01/2010"});
    page->saveFilterAs("Reports/juniors");
    keep(window, QStringLiteral("reports-custom"));

    ConditionDialog condition({"DOB", Less, "01/01/2010"});
    keep(condition, QStringLiteral("reports-custom-condition"));
    condition.reject();
    ExportDialog exporter(page->report());
    keep(exporter, QStringLiteral("reports-custom-export"));
    exporter.reject();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
}
