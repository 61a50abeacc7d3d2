/*
 * Fills the window's menu bar and connects the items to their actions, except About, which is
 * returned unconnected for the caller.
 */
#include "frame/ui/ProgramMenu.h"

#include "platform/core/WebAddress.h"
#include "platform/ui/WebAddressOpener.h"

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>

namespace tolvane {

QAction *addProgramMenu(QMainWindow &window, const QString &address,
                        const ProgramMenuOptions &options)
{
    // QMainWindow makes its menu bar on the first call, so the window needs none beforehand.
    QMenuBar *bar = window.menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    QMenu *file = bar->addMenu(QStringLiteral("&File"));
    QAction *setup = file->addAction(options.printerSetup);
    setup->setObjectName(QStringLiteral("PrinterSetup1"));
    QObject::connect(setup, &QAction::triggered, &window, [&window] {
        QPrinter printer;
        // The dialog keeps a pointer to the printer, so the printer is declared first and outlives
        // it.
        QPrintDialog dialog(&printer, &window);
        dialog.exec();
    });
    QAction *exit = file->addAction(QStringLiteral("E&xit"));
    exit->setObjectName(QStringLiteral("Exit1"));
    QObject::connect(exit, &QAction::triggered, &window, &QMainWindow::close);

    QMenu *help = bar->addMenu(QStringLiteral("&Help"));
    QAction *web = help->addAction(QStringLiteral("Velmar Software &Website"));
    web->setObjectName(QStringLiteral("VelmarWebsite"));
    web->setEnabled(webAddress(address).has_value());
    // The address is captured by value, since the caller's string may be gone when the item is
    // chosen.
    QObject::connect(web, &QAction::triggered, &window, [address] { openWebAddress(address); });
    if (options.separatorBeforeAbout)
        help->addSeparator();
    QAction *about = help->addAction(QStringLiteral("&About"));
    about->setObjectName(QStringLiteral("About1"));
    return about;
}

} // namespace tolvane
