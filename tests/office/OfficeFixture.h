#pragma once

#include "office/ui/TfrmControlPanel.h"
#include "platform/core/Messages.h"
#include "support/ScopedEnvironment.h"
#include "support/TestDatabase.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace tolvane::test {

// A member office on a fresh installation with every table, one ordinary printer and the
// messages recorded; the main window is made (and first shown) by the test.
class OfficeFixture : public ::testing::Test
{
protected:
    std::unique_ptr<office::TfrmControlPanel> makeWindow()
    {
        return std::make_unique<office::TfrmControlPanel>();
    }
    std::unique_ptr<office::TfrmControlPanel> showWindow()
    {
        auto window = makeWindow();
        window->show();
        return window;
    }

    template <typename T = QAbstractButton> static T *child(const QObject &parent, const char *name)
    {
        T *found = parent.findChild<T *>(QLatin1StringView(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static void click(const QObject &parent, const char *name)
    {
        if (QAbstractButton *button = child(parent, name))
            button->click();
    }
    static QStringList items(const QComboBox &picker)
    {
        QStringList texts;
        for (int i = 0; i < picker.count(); ++i)
            texts << picker.itemText(i);
        return texts;
    }

    ScopedEnvironment printers{"TOLVANE_PRINTERS", QByteArray("PDF")};
    TestDatabase db;
    ScopedRecordingMessages messages;
};

} // namespace tolvane::test
