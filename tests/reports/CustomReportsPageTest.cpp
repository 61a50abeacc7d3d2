/*
 * Drives the custom reports page, the condition dialog and the export dialog as a user would, by
 * finding their widgets by object name and clicking or filling them in. The page passes each
 * change to its report, and the tests then compare the list of conditions, the grid and the files
 * or clipboard. Refusals are counted through the recorded messages, so each test sets up the
 * recorder before it opens a window or dialog.
 */
#include "reports/ui/CustomReportsPage.h"

#include "CustomReportFixture.h"
#include "platform/core/Messages.h"
#include "reports/ui/ConditionDialog.h"
#include "reports/ui/ExportDialog.h"
#include "reports/ui/TfrmReports.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableView>
#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::reports;
using enum FilterOperator;

namespace {

// Searches the whole widget tree below the parent. A child of another type or name gives null and
// a recorded failure, so the object names and widget types used here are part of what the forms
// must keep.
template <typename T> T *child(const QWidget &parent, const char *name)
{
    auto *found = parent.findChild<T *>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

QStringList listed(const QListWidget &box)
{
    QStringList texts;
    for (int i = 0; i < box.count(); ++i)
        texts << box.item(i)->text();
    return texts;
}

} // namespace

TEST(CustomReportsPage, TheGridShowsEveryColumnAndFollowsTheConditions)
{
    test::CustomReportFixture fixture;
    ScopedRecordingMessages messages;
    TfrmReports window({});
    ASSERT_TRUE(window.FormShow());
    window.showCustomReports();
    auto *page = qobject_cast<CustomReportsPage *>(window.pages()->currentWidget());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->objectName(), "tsCustomReports");
    auto *grid = child<QTableView>(*page, "gridCustomResults");
    auto *box = child<QListWidget>(*page, "filterbox");
    // Held for the whole test, so the page must refill this model and not give the grid a new one
    // when conditions change.
    const QAbstractItemModel &model = *grid->model();
    EXPECT_EQ(model.rowCount(), 4);
    // The grid shows the key and the picture column, although neither can be filtered on.
    EXPECT_EQ(model.headerData(0, Qt::Horizontal), "PersonalUnique");
    EXPECT_EQ(model.headerData(18, Qt::Horizontal), "Image");
    EXPECT_EQ(model.data(model.index(0, 8)), "31/12/1999");

    page->addCondition({"AgeStatus", Equal, "J"});
    EXPECT_EQ(listed(*box), QStringList({"Junior or Senior = J"}));
    EXPECT_EQ(model.rowCount(), 2);
    page->addCondition({"DOB", Less, "01/01/2000"});
    EXPECT_EQ(model.rowCount(), 1);
    // Replaces the date condition at index 1: of the two juniors only SMITHSON has an email
    // address.
    page->changeCondition(1, {"Email", IsNotBlank, {}});
    EXPECT_EQ(listed(*box), QStringList({"Junior or Senior = J", "Email is not blank"}));
    EXPECT_EQ(model.data(model.index(0, 2)), "SMITHSON");
    page->addCondition({"DOB", Less, "not a date"});
    // The bad date gives one message and is not added, so the box still holds two conditions.
    EXPECT_EQ(messages.texts().size(), 1);
    EXPECT_EQ(box->count(), 2);
    page->deleteCondition(0);
    // Index 0 again, because the second condition moved up when the first was deleted.
    page->deleteCondition(0);
    EXPECT_TRUE(listed(*box).isEmpty());

    // Showing the page again reads members added meanwhile.
    fixture.member(5, "Ed", "New", "S", QDate(1990, 1, 1), true, {}, {}, {});
    window.showHomePage();
    window.showCustomReports();
    // Four members from the fixture and the new one, as no condition is left.
    EXPECT_EQ(model.rowCount(), 5);
    child<QPushButton>(*page, "btnCustomClose")->click();
    EXPECT_EQ(window.pages()->currentWidget()->objectName(), "tsHomePage");
}

TEST(CustomReportsPage, TheConditionDialogOffersPickListsAndRefusesBadValues)
{
    test::CustomReportFixture fixture;
    ScopedRecordingMessages messages;
    ConditionDialog dialog({"AgeStatus", Equal, "S"});
    auto *field = child<QComboBox>(dialog, "cbConditionField");
    auto *choice = child<QComboBox>(dialog, "cbConditionValue");
    EXPECT_EQ(field->currentText(), "Junior or Senior");
    EXPECT_EQ(field->findText("PersonalUnique"), -1);
    EXPECT_EQ(field->findText("Image"), -1);
    ASSERT_EQ(choice->count(), 2);
    EXPECT_EQ(dialog.condition(), FilterCondition({"AgeStatus", Equal, "S"}));

    field->setCurrentIndex(field->findText("DOB"));
    // Setting the index from code does not emit activated, which Qt keeps for a choice made by the
    // user, so the signal is sent by hand.
    field->activated(field->currentIndex());
    // The dialog is never shown, so isVisible() would be false in any case; isVisibleTo() tells
    // whether the pick list would appear with it.
    EXPECT_FALSE(choice->isVisibleTo(&dialog));
    child<QLineEdit>(dialog, "edConditionValue")->setText("31/02/2000");
    dialog.accept();
    // Rejected is also the result a dialog starts with: the refused date left it unaccepted.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(messages.texts().size(), 1);
    // 2000 was a leap year, so this day exists, unlike 31 February.
    child<QLineEdit>(dialog, "edConditionValue")->setText("29/02/2000");
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.condition(), FilterCondition({"DOB", Equal, "29/02/2000"}));
}

TEST(CustomReportsPage, TheExportDialogProposesTheFilterNameAndKeepsItsOptions)
{
    test::CustomReportFixture fixture;
    ScopedRecordingMessages messages;
    ASSERT_TRUE(QDir::current().mkdir("Reports"));
    CustomReportsPage page;
    page.refresh();
    {
        ExportDialog dialog(page.report());
        EXPECT_EQ(dialog.windowTitle(), "Export data");
        EXPECT_TRUE(child<QLineEdit>(dialog, "edFileName")->text().isEmpty());
        // With no saved filter there is no proposed name, and the export cannot start without one.
        EXPECT_FALSE(child<QPushButton>(dialog, "btnStartExport")->isEnabled());
    }
    page.addCondition({"AgeStatus", Equal, "J"});
    page.saveFilterAs("Reports/juniors");
    const QString filter = QDir::current().absoluteFilePath("Reports/juniors.flt");
    ASSERT_EQ(page.report().fileName(), filter);
    {
        // Each dialog lives in a block of its own and is gone before the next opens, so the
        // options found later must have been kept outside it.
        ExportDialog dialog(page.report());
        auto *name = child<QLineEdit>(dialog, "edFileName");
        EXPECT_EQ(name->text(), QDir::current().absoluteFilePath("Reports/juniors.xlsx"));
        // Choosing another format swaps the extension and keeps the folder and base name.
        child<QRadioButton>(dialog, "rbCSV")->click();
        EXPECT_EQ(name->text(), QDir::current().absoluteFilePath("Reports/juniors.csv"));
        child<QCheckBox>(dialog, "chkColons")->click();
        dialog.btnStartExportClick();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_TRUE(QFile::exists("Reports/juniors.csv"));
    {
        ExportDialog dialog(page.report());
        EXPECT_TRUE(child<QRadioButton>(dialog, "rbCSV")->isChecked());
        EXPECT_TRUE(child<QCheckBox>(dialog, "chkColons")->isChecked());
        child<QLineEdit>(dialog, "edFileName")->setText("missing/folder/juniors.csv");
        dialog.btnStartExportClick();
        // A failed export shows its message and leaves the dialog unaccepted, so another target
        // can be chosen in it.
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        // The clipboard needs no file, so the unusable path still in the name box does not matter.
        child<QRadioButton>(dialog, "rbClipboard")->click();
        dialog.btnStartExportClick();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    // Only the failed export gave a message; the CSV file and the clipboard succeeded silently.
    EXPECT_EQ(messages.texts(), QStringList({"Unable to EXPORT report. [L0699]"}));
    const QString clipboard = QApplication::clipboard()->text();
    // The colons were ticked in the earlier dialog for CSV and apply to the clipboard as well.
    EXPECT_TRUE(clipboard.startsWith("PersonalUnique:\tFirstname:\t")) << clipboard.toStdString();
    EXPECT_TRUE(clipboard.contains("\n3\tCy\tSMITHSON\t"));
}
