/*
 * Builds the splash, table-check progress and about windows and compares them with tables of
 * expected controls. A test lists Control rows and hands them to expectControls, which finds each
 * control by object name below the window and checks its place and, through textOf, its text.
 * Values a row cannot express are checked directly afterwards. The second test takes six program
 * identities and checks their name, colour, first bar position and failure message, and that a
 * splash built from each shows that name in that colour.
 */
#include "platform/core/Messages.h"
#include "frame/ui/AboutBox.h"
#include "frame/ui/ProgramIdentity.h"
#include "frame/ui/TFormStatus.h"
#include "frame/ui/Tfrmsplash.h"
#include "support/TempInstallation.h"

#include <QAbstractButton>
#include <QLabel>
#include <QProgressBar>
#include <gtest/gtest.h>

using namespace tolvane;

namespace {

// The text of a label or button; empty for other controls.
QString textOf(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    return {};
}

constexpr int Anywhere = -1;

// One expected control. The coordinates are relative to the control's parent, since they are
// compared with pos() and geometry(). Anywhere in x leaves out y, width and height too.
struct Control
{
    const char *name;
    int x, y, width, height; // x Anywhere: not checked; width 0: the position only
    const char *text;        // nullptr: not checked
};

// Checks a window against its rows. A missing control ends the check at that row, because
// ASSERT_NE returns from this function, though not from the calling test.
void expectControls(const QWidget &window, QSize clientArea, const QList<Control> &controls)
{
    SCOPED_TRACE(window.objectName().toStdString());
    EXPECT_EQ(window.size(), clientArea);
    for (const Control &c : controls) {
        const auto *control = window.findChild<QWidget *>(QLatin1StringView(c.name));
        ASSERT_NE(control, nullptr) << c.name;
        // Label3 with {24, 372, 0, 0} compares the point (24, 372) alone; imgSplash with width 505
        // compares the whole rectangle.
        if (c.x != Anywhere && c.width == 0) {
            EXPECT_EQ(control->pos(), QPoint(c.x, c.y)) << c.name;
        } else if (c.x != Anywhere) {
            EXPECT_EQ(control->geometry(), QRect(c.x, c.y, c.width, c.height)) << c.name;
        }
        if (c.text) {
            EXPECT_EQ(textOf(control), QString::fromUtf8(c.text)) << c.name;
        }
    }
}

} // namespace

TEST(FrameWindows, ControlsHaveTheirNamesPlacesAndTexts)
{
    const Tfrmsplash splash(QStringLiteral("CENTRAL"), Qt::red);
    expectControls(splash, {505, 398},
                   {{"imgSplash", 1, 1, 505, 369, nullptr},
                    {"Image1", Anywhere, 0, 0, 0, nullptr},
                    {"Label5", Anywhere, 0, 0, 0, "CENTRAL"},
                    {"Label3", 24, 372, 0, 0, "LOADING:"},
                    {"ProgressBar1", 128, 372, 206, 25, nullptr},
                    {"Label4", 344, 372, 0, 0, "PLEASE WAIT"}});
    const auto *bar = splash.findChild<QProgressBar *>(QStringLiteral("ProgressBar1"));
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 100);
    // The row for Label5 has Anywhere in x, which drops y as well, so y needs its own check.
    EXPECT_EQ(splash.findChild<QLabel *>(QStringLiteral("Label5"))->y(), 234);

    const TFormStatus status;
    EXPECT_EQ(status.windowTitle(), QStringLiteral("Tolvane Data Check"));
    expectControls(status, {401, 118},
                   {{"LabelTitle", 54, 6, 0, 0, " Checking System Database "},
                    {"ImageIcon", 6, 28, 41, 45, nullptr},
                    {"BevelMain", 48, 12, 345, 69, nullptr},
                    {"LabelTablesT", 58, 24, 0, 0, "Tables:"},
                    {"LabelTables", 98, 24, 0, 0, nullptr},
                    {"LabelCurrentT", 182, 24, 0, 0, "Current:"},
                    {"LabelCurrent", 224, 24, 0, 0, nullptr},
                    {"LabelOperationT", 58, 42, 0, 0, "Operation:"},
                    {"LabelOperation", 112, 42, 0, 0, nullptr},
                    {"LabelActionT", 182, 42, 0, 0, "Action:"},
                    {"LabelAction", 220, 42, 0, 0, nullptr},
                    {"ShapeProgress", 58, 58, 0, 0, nullptr},
                    {"BitBtnCancel", 159, 86, 79, 27, "Cancel"}});
    // The ShapeProgress row has width 0 and so checks the position alone; the height is checked
    // here.
    EXPECT_EQ(status.findChild<QWidget *>(QStringLiteral("ShapeProgress"))->height(), 16);

    test::TempInstallation installation;
    ScopedRecordingMessages messages; // no version file here
    const TfrmAboutBox about(
        aboutBoxSettings(AboutProgram::Cashbox, installation.path(), QStringLiteral("x")));
    expectControls(about, {297, 259},
                   {{"Image1", 7, 7, 283, 143, nullptr},
                    {"Label1", Anywhere, 0, 0, 0, "x"},
                    {"Version", Anywhere, 0, 0, 0, "v3.0.1.36 beta"},
                    {"AboutOKButton", Anywhere, 0, 0, 0, "Close"}});
    EXPECT_TRUE(about.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST(FrameWindows, EachProgramStartsWithItsNameColourFirstBarAndMessage)
{
    // The trailing space joins the text to the tag: the scheduler's message ends in "checking
    // tables [splash:045]", the other five in [splash:046].
    const QString failed = QStringLiteral("There was a problem checking tables ");
    const struct
    {
        ProgramIdentity identity;
        const char *name;
        QColor colour;
        int firstBar;
        const char *tag;
    } cases[] = {
        {programs::memberOffice(), "CENTRAL", QColor(255, 0, 0), 10, "[splash:046]"},
        {programs::cashbox(), "CASHBOX", QColor(0, 255, 0), 5, "[splash:046]"},
        {programs::scheduler(), "SCHEDULER", QColor(0, 255, 255), 25, "[splash:045]"},
        {programs::reports(), "REPORTS", QColor(0, 0, 255), 25, "[splash:046]"},
        {programs::utilities(), "UTILITIES", QColor(255, 0, 255), 25, "[splash:046]"},
        {programs::tableDesktop(), "DB DESKTOP", QColor(0, 255, 255), 25, "[splash:046]"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.identity.nameShown, QString::fromLatin1(c.name));
        EXPECT_EQ(c.identity.colour, c.colour);
        EXPECT_EQ(c.identity.firstBarPosition, c.firstBar);
        EXPECT_EQ(c.identity.checkFailedMessage(), failed + QString::fromLatin1(c.tag));

        const Tfrmsplash splash(c.identity.nameShown, c.identity.colour);
        const auto *name = splash.findChild<QLabel *>(QStringLiteral("Label5"));
        EXPECT_EQ(name->text(), QString::fromLatin1(c.name));
        EXPECT_EQ(name->palette().color(QPalette::WindowText), c.colour);
    }
}
