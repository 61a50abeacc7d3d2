/*
 * Feeds table check reports to TableCheckProgress one at a time and reads the effect from the
 * window that FormStatus() returns and from the answer, which says whether the check may go on.
 * Start makes the window appear and Finish takes it away, so the tests run in that order and close
 * with Finish, leaving no window for the next test. Messages go to a recorder instead of a dialog,
 * so nothing waits for a user and the texts can be compared.
 */
#include "frame/ui/TFormStatus.h"

#include "platform/core/Messages.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace tolvane;

namespace {

// The total is fixed at 37, so the expected "3/37" and the bar widths depend on current alone.
TableCheckInfo step(TableCheckInfo::Kind kind, qint32 current, const QString &table = {},
                    const QString &action = {})
{
    return {kind, 37, current, table, action};
}

// Neither the window nor the label is tested for null, so call this between Start and Finish and
// with an object name that exists; a wrong name crashes the test instead of failing it.
QString labelText(const char *name)
{
    return FormStatus()->findChild<QLabel *>(QLatin1StringView(name))->text();
}

int barWidth()
{
    return FormStatus()->findChild<QWidget *>(QStringLiteral("ShapeProgress"))->width();
}

// Keeps the application's name of the test, as a program's start may change it.
class ApplicationNameGuard
{
public:
    // Runs on an early return from a failed ASSERT too, so later tests don't inherit the changed
    // name.
    ~ApplicationNameGuard() { QCoreApplication::setApplicationName(m_name); }

private:
    // Read when the guard is built, so the guard has to be declared before the test sets its own
    // name.
    QString m_name = QCoreApplication::applicationName();
};

} // namespace

TEST(TFormStatus, ShowsEachStepWithTheBarInWholePixels)
{
    ScopedRecordingMessages recorder;
    // An ASSERT, because the lines below use the window without testing it again.
    ASSERT_TRUE(TableCheckProgress(step(TableCheckInfo::Start, 0)));
    ASSERT_NE(FormStatus(), nullptr);
    EXPECT_TRUE(FormStatus()->isVisible());
    EXPECT_EQ(FormStatus()->windowTitle(), QStringLiteral("Tolvane Data Check"));
    EXPECT_EQ(FormStatus()->size(), QSize(401, 118));
    EXPECT_TRUE(FormStatus()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(labelText("LabelOperation"), QStringLiteral("Start"));
    EXPECT_EQ(barWidth(), 0);

    EXPECT_TRUE(TableCheckProgress(
        step(TableCheckInfo::Verify, 3, QStringLiteral("awards.DB"), QStringLiteral("Fields"))));
    EXPECT_EQ(labelText("LabelTables"), QStringLiteral("3/37"));
    EXPECT_EQ(labelText("LabelCurrent"), QStringLiteral("awards.DB"));
    EXPECT_EQ(labelText("LabelOperation"), QStringLiteral("Verify"));
    EXPECT_EQ(labelText("LabelAction"), QStringLiteral("Fields"));
    // The full bar is 325 pixels and fractions are cut off: 325 * 3 / 37 = 26.35, giving 26.
    EXPECT_EQ(barWidth(), 26);

    struct Case
    {
        // An int and not a Kind, so that the table can hold 7, which is cast at the call.
        int kind;
        qint32 current;
        const char *operation;
        int bar;
    };
    // The cases share one window, so their order matters: kind 7 shows "Modify" because the case
    // before it left that text. Its bar still follows the count and even moves back, from 316 (325
    // * 36 / 37 = 316.2) to 8 (325 / 37 = 8.78).
    const Case cases[] = {
        {TableCheckInfo::Create, 4, "Create", 35},
        {TableCheckInfo::Modify, 36, "Modify", 316},
        {7, 1, "Modify", 8}, // an unknown kind leaves the operation
        {TableCheckInfo::Redo, 37, "Redo", 325},
    };
    for (const Case &c : cases) {
        EXPECT_TRUE(TableCheckProgress(step(TableCheckInfo::Kind(c.kind), c.current)));
        EXPECT_EQ(labelText("LabelOperation"), QLatin1StringView(c.operation)) << c.kind;
        EXPECT_EQ(barWidth(), c.bar) << c.kind;
    }

    EXPECT_TRUE(TableCheckProgress(step(TableCheckInfo::Finish, 37)));
    EXPECT_EQ(FormStatus(), nullptr);
    EXPECT_TRUE(recorder.entries().isEmpty());
}

TEST(TFormStatus, CancelMakesEveryLaterAnswerFalseAndFinishTellsTheUser)
{
    ScopedRecordingMessages recorder;
    TableCheckProgress(step(TableCheckInfo::Start, 0));
    EXPECT_TRUE(TableCheckProgress(step(TableCheckInfo::Verify, 1)));
    FormStatus()->findChild<QPushButton *>(QStringLiteral("BitBtnCancel"))->click();
    EXPECT_TRUE(recorder.entries().isEmpty()); // nothing happens at once

    // The click by itself changes nothing visible; it shows in the answers to the reports that
    // follow.
    EXPECT_FALSE(TableCheckProgress(step(TableCheckInfo::Verify, 2)));
    EXPECT_FALSE(TableCheckProgress(step(TableCheckInfo::Create, 3)));
    EXPECT_FALSE(TableCheckProgress(step(TableCheckInfo::Finish, 3)));
    EXPECT_EQ(FormStatus(), nullptr);
    // Three reports were refused, yet the user is told once.
    EXPECT_EQ(recorder.texts(), QStringList{QStringLiteral("Operation terminated by user")});
}

TEST(TFormStatus, ClosingTheWindowCancelsAndKeepsItUntilFinish)
{
    ScopedRecordingMessages recorder;
    TableCheckProgress(step(TableCheckInfo::Start, 0));
    FormStatus()->close();
    // Closing counts as a cancel but must not destroy the window, since later reports still write
    // to it.
    ASSERT_NE(FormStatus(), nullptr);
    EXPECT_TRUE(FormStatus()->isVisible());
    EXPECT_FALSE(TableCheckProgress(step(TableCheckInfo::Verify, 1)));
    TableCheckProgress(step(TableCheckInfo::Finish, 1));
}

namespace {

// Answers the repair question and notes whether the progress window stayed on top meanwhile.
class RepairAnswer : public RecordingMessages
{
public:
    // The service is a global pointer to this object, so it must outlive the reports. The
    // destructor sets null and does not restore an earlier service, so two of these must not be
    // nested.
    explicit RepairAnswer(Answer answer) : RecordingMessages({answer}) { setMessageService(this); }
    ~RepairAnswer() override { setMessageService(nullptr); }

    bool confirm(const QString &text, Answer defaultButton, const QString &caption,
                 MessageKind icon) override
    {
        // Read while the question is being asked; before and after it the flag is set again, so a
        // later look would not show the change.
        onTopDuringQuestion = FormStatus()->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        return RecordingMessages::confirm(text, defaultButton, caption, icon);
    }

    // Starts as true so that the test fails if the question is never asked.
    bool onTopDuringQuestion = true;
};

} // namespace

TEST(TFormStatus, AsksBeforeRepairingACorruptedTable)
{
    const ApplicationNameGuard guard;
    QCoreApplication::setApplicationName(QStringLiteral("tillmoor"));
    const QString question = QStringLiteral(
        "Table cbextras seems to be corrupted. tillmoor is now going to try to fix it. CAUTION: "
        "it's strongly advisable to back the table up before procceeding.\n\n"
        "Do you wish to procceed?");

    for (const Answer answer : {Answer::No, Answer::Yes}) {
        const bool yes = answer == Answer::Yes;
        SCOPED_TRACE(yes ? "Yes" : "No");
        // Made anew for each answer, so the entry counts below start from zero.
        RepairAnswer messages(answer);
        TableCheckProgress(step(TableCheckInfo::Start, 0));
        // The user's answer becomes the return value: No stops the check, Yes lets it go on.
        EXPECT_EQ(
            TableCheckProgress(step(TableCheckInfo::Corrupted, 6, QStringLiteral("cbextras.DB"))),
            yes);
        EXPECT_EQ(labelText("LabelOperation"), QStringLiteral("Fix"));
        EXPECT_FALSE(messages.onTopDuringQuestion);
        EXPECT_TRUE(FormStatus()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_TRUE(FormStatus()->isVisible());

        ASSERT_EQ(messages.entries().size(), 1);
        const RecordingMessages::Entry &asked = messages.entries().first();
        EXPECT_TRUE(asked.question);
        EXPECT_EQ(asked.text, question);
        EXPECT_EQ(asked.caption, QStringLiteral("Warning"));
        EXPECT_EQ(asked.kind, MessageKind::Warning);
        EXPECT_EQ(asked.defaultButton, Answer::No);

        TableCheckProgress(step(TableCheckInfo::Finish, 6));
        // After Yes the question is the one text. No counts as a cancel, so a second text has been
        // added by the time Finish returns.
        EXPECT_EQ(messages.texts().size(), yes ? 1 : 2);
    }
}
