#pragma once

#include "desktop/core/GridModel.h"
#include "desktop/ui/DesktopGrid.h"
#include "desktop/ui/GridPage.h"
#include "desktop/ui/TfrmControlPanel.h"
#include "platform/core/Messages.h"
#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace tolvane::desktop::test {

// The table desktop's window on a fresh database with all tables, its tables opened, the
// messages recorded and the questions answered from a script.
struct DesktopWindow
{
    tolvane::test::TestDatabase db;
    ScopedRecordingMessages messages;
    TfrmControlPanel window{QDir::currentPath(), QString()};

    // Opens the tables and, when asked, accepts the agreement.
    void open(bool agree = true)
    {
        ASSERT_TRUE(window.FormShow()) << messages.texts().join(u'|').toStdString();
        if (agree)
            window.findChild<QPushButton *>(QStringLiteral("btnYES"))->click();
    }

    GridPage *page(const QString &caption) const { return window.gridPage(caption); }
    // The grid of a page, its tab chosen first as a person chooses it: a table is read when
    // its page is first shown.
    DesktopGrid *grid(const QString &caption) const
    {
        window.pages()->setCurrentWidget(page(caption));
        return page(caption)->grid();
    }

    // The column of a grid that carries this title.
    static int column(const DesktopGrid *grid, const QString &title)
    {
        const GridModel &model = grid->gridModel();
        for (int section = 0; section < model.columnCount(); ++section) {
            if (model.headerData(section, Qt::Horizontal).toString() == title)
                return section;
        }
        ADD_FAILURE() << "no column " << title.toStdString();
        return 0;
    }

    // Types into a cell of a grid as a user does: the cell's editor, the text, Enter.
    static void type(DesktopGrid *grid, int row, const QString &title, const QString &text)
    {
        const QModelIndex cell = grid->gridModel().index(row, column(grid, title));
        grid->setCurrentIndex(cell);
        grid->edit(cell);
        // A closed editor lingers, hidden, until it is deleted later.
        QLineEdit *editor = nullptr;
        for (QLineEdit *open : grid->viewport()->findChildren<QLineEdit *>()) {
            if (!open->isHidden())
                editor = open;
        }
        ASSERT_NE(editor, nullptr);
        editor->setText(text);
        QTest::keyClick(editor, Qt::Key_Return);
        // The grid takes the typed text when its editor closes, after the key press.
        QCoreApplication::processEvents();
    }

    // Presses a button of a navigator bar, named as in the window ("DBNavigatorFees").
    void press(const QString &caption, const QString &bar, NavigatorBar::Button button) const
    {
        auto *navigator = page(caption)->findChild<NavigatorBar *>(bar);
        ASSERT_NE(navigator, nullptr) << bar.toStdString();
        navigator->button(button)->click();
    }
};

} // namespace tolvane::desktop::test
