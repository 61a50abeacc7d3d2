#include "CustomReportFixture.h"
#include "platform/core/Messages.h"
#include "reports/ui/CustomReportsPage.h"
#include "reports/ui/ExportDialog.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <iterator>

using namespace tolvane;
using namespace tolvane::reports;

namespace {

const ExportFormat fileFormats[] = {ExportFormat::Excel, ExportFormat::Word, ExportFormat::Rtf,
                                    ExportFormat::Text, ExportFormat::Csv};

QRadioButton *formatButton(const QWidget &dialog, ExportFormat format)
{
    auto *found = dialog.findChild<QRadioButton *>(QStringLiteral("rb") + formatTitle(format));
    EXPECT_NE(found, nullptr) << formatTitle(format).toStdString();
    return found;
}

} // namespace

// However the format is chosen (a click, the arrow keys, or assistive technology setting the
// button), the file name takes its extension, so that no export is saved under another
// format's name over an earlier one.
TEST(ExportFormat, TheFileNameFollowsTheChosenFormatByKeyboardToo)
{
    test::CustomReportFixture fixture;
    ScopedRecordingMessages messages;
    ASSERT_TRUE(QDir::current().mkdir("Reports"));
    CustomReportsPage page;
    page.refresh();
    page.addCondition({"AgeStatus", FilterOperator::Equal, "J"});
    page.saveFilterAs("Reports/juniors");
    const QString base = QDir::current().absoluteFilePath("Reports/juniors");

    for (const ExportFormat format : fileFormats) {
        ExportDialog dialog(page.report());
        auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("edFileName"));
        ASSERT_NE(name, nullptr);
        formatButton(dialog, format)->setChecked(true);
        EXPECT_EQ(name->text(), base + formatExtension(format))
            << formatTitle(format).toStdString();
        dialog.btnStartExportClick();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_TRUE(QFile::exists(base + formatExtension(format)))
            << formatTitle(format).toStdString();
    }

    ExportDialog dialog(page.report());
    dialog.show();
    auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("edFileName"));
    ASSERT_NE(name, nullptr);
    // Each format chosen with the space bar on its focused button, in reverse so that every
    // choice moves away from the one before.
    for (auto format = std::rbegin(fileFormats); format != std::rend(fileFormats); ++format) {
        QRadioButton *button = formatButton(dialog, *format);
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
        ASSERT_TRUE(button->isChecked()) << formatTitle(*format).toStdString();
        EXPECT_EQ(name->text(), base + formatExtension(*format)) << formatTitle(*format).toStdString();
    }
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'\n').toStdString();
}
