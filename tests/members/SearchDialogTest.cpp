/*
 * Drives the search dialog through its own fields and OK button, first without a surname and then
 * with part of one.
 */
#include "members/ui/TfrmSearch.h"
#include "platform/core/Messages.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace tolvane;

TEST(TfrmSearch, NeedsASurname)
{
    ScopedRecordingMessages messages;
    members::TfrmSearch search;
    search.show();
    QTest::keyClicks(search.findChild<QLineEdit *>(QStringLiteral("EditSearchFirstName")),
                     QStringLiteral("Ann"));
    search.findChild<QPushButton *>(QStringLiteral("btnSearchOK"))->click();
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("Please enter a surname or part thereof")});
    EXPECT_EQ(search.result(), 0);
    // The result is 0 before any answer too, so visibility is what shows that the refusal left the
    // dialog open.
    EXPECT_TRUE(search.isVisible());
    QTest::keyClicks(search.findChild<QLineEdit *>(QStringLiteral("EditSearchSurname")),
                     QStringLiteral("smi"));
    search.findChild<QPushButton *>(QStringLiteral("btnSearchOK"))->click();
    EXPECT_EQ(search.result(), int(QDialog::Accepted));
    // "Ann" was typed before the refusal and must survive it.
    EXPECT_EQ(search.surname(), QStringLiteral("smi"));
    EXPECT_EQ(search.firstName(), QStringLiteral("Ann"));
}
