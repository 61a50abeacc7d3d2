/*
 * Drives the print preview window as a user would, with zoom texts, list entries and mouse clicks,
 * then reads the scale back from the preview's layout. The zoom box must follow the scale
 * whichever way it was changed, so several tests compare the two.
 */
#include "platform/core/Messages.h"
#include "scheduler/core/TSchedServer.h"
#include "scheduler/ui/SchedPrintJobs.h"
#include "scheduler/ui/TPreviewForm.h"
#include "scheduler/ui/TSchedPreview.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::scheduler;

namespace {

struct PreviewFixture
{
    PreviewFixture()
    {
        job.SetServer(&store);
        job.SetStartDate(QDate(2009, 3, 2));
        job.SizeToPage(QSize(794, 1123));
        form = new TPreviewForm(&job, [this] { ++printed; });
        form->resize(640, 520);
        form->show();
        // A window that fails to appear is recorded as a failure but does not stop the test, since
        // fatal assertions cannot be used in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form));
    }
    // The form was given a pointer to job, so it is deleted here, before the members are
    // destroyed. After that job goes before store, in reverse order of declaration.
    ~PreviewFixture() { delete form; }

    void type(const QString &text)
    {
        form->ZoomBox()->setEditText(text);
        QTest::keyClick(form->ZoomBox()->lineEdit(), Qt::Key_Return);
    }
    int scale() const { return form->SchedPreview()->Layout().Scale(); }

    TSchedServer store;
    TSchedDayViewPrint job;
    TPreviewForm *form = nullptr;
    int printed = 0;
};

} // namespace

TEST(PreviewForm, WholePageFitsTheWindowAndShowsItsScale)
{
    PreviewFixture fixture;
    EXPECT_EQ(fixture.form->windowTitle(), QStringLiteral("Tolvane Scheduler Print Preview"));
    EXPECT_EQ(fixture.scale(), 100);
    fixture.form->ZoomBox()->setCurrentIndex(9);
    // Setting the index from code does not emit the combo box's activated() signal, so the handler
    // is called directly.
    fixture.form->cbZoomClick();
    EXPECT_LT(fixture.scale(), 100);
    EXPECT_EQ(fixture.form->ZoomBox()->currentText(), QString::number(fixture.scale()) + u'%');
    const QRect page = fixture.form->SchedPreview()->Layout().PageRects().first();
    const QSize client = fixture.form->SchedPreview()->viewport()->size();
    EXPECT_EQ(page.topLeft(), QPoint(16, 16));
    EXPECT_LE(page.bottom() + 16, client.height());
}

TEST(PreviewForm, ATypedZoomSetsTheScaleAndAnEntrysTextSelectsIt)
{
    PreviewFixture fixture;
    const struct
    {
        const char *typed;
        int scale;
    } cases[] = {{"75", 75}, {"50%", 50}, {"900", 500}};
    // The percent sign is optional, and 900 is held to the upper limit of 500.
    for (const auto &c : cases) {
        fixture.type(QString::fromUtf8(c.typed));
        EXPECT_EQ(fixture.scale(), c.scale) << c.typed;
    }
    fixture.type(QStringLiteral("Page Width"));
    EXPECT_EQ(fixture.form->ZoomBox()->currentIndex(), 8);
    // Entry 8 stays selected while the box shows the resulting percentage instead of the entry's
    // name.
    EXPECT_EQ(fixture.form->ZoomBox()->currentText(), QString::number(fixture.scale()) + u'%');

    // Must exist before the bad text is typed, so that the message is recorded.
    ScopedRecordingMessages messages;
    fixture.type(QStringLiteral("big"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("'big' is not a valid integer value")});
}

TEST(PreviewForm, TheMagnifierTogglesFullAndHalfSize)
{
    PreviewFixture fixture;
    QWidget *viewport = fixture.form->SchedPreview()->viewport();
    // Without the magnifier a click leaves the scale at 100.
    QTest::mouseClick(viewport, Qt::LeftButton);
    EXPECT_EQ(fixture.scale(), 100);
    fixture.form->SchedPreview()->SetUseMagnifier(true);
    QTest::mouseClick(viewport, Qt::LeftButton);
    EXPECT_EQ(fixture.scale(), 50);
    EXPECT_EQ(fixture.form->ZoomBox()->currentText(), QStringLiteral("50%"));
    QTest::mouseClick(viewport, Qt::LeftButton);
    EXPECT_EQ(fixture.scale(), 100);
}
