/*
 * Checks which printers the program offers and which one it takes for labels. The TOLVANE_PRINTERS
 * variable replaces the system's list, so the results do not depend on the machine, and the report
 * preview has to offer the same list.
 */
#include "platform/ui/Printers.h"

#include "platform/ui/ShowReport.h"
#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>

using namespace tolvane;

TEST(Printers, TheEnvironmentReplacesTheInstalledList)
{
    {
        // Names are separated by semicolons, so they may contain blanks.
        ScopedEnvironment printers("TOLVANE_PRINTERS", QByteArray("Office Laser;DYMO LW 450"));
        EXPECT_EQ(installedPrinters(),
                  QStringList({QStringLiteral("Office Laser"), QStringLiteral("DYMO LW 450")}));
        EXPECT_FALSE(noPrintersInstalled());
        EXPECT_EQ(dymoPrinter(), QStringLiteral("DYMO LW 450"));
        EXPECT_EQ(report::previewPrinters(), installedPrinters()) << "the preview offers them";
    }
    // A variable that is set but empty means no printers; it does not fall back to the system's
    // list.
    ScopedEnvironment none("TOLVANE_PRINTERS", QByteArray(""));
    EXPECT_TRUE(installedPrinters().isEmpty());
    EXPECT_TRUE(noPrintersInstalled());
    EXPECT_TRUE(dymoPrinter().isEmpty());
    EXPECT_TRUE(report::previewPrinters().isEmpty());
}

TEST(Printers, OnlyDymoInCapitalsMakesALabelPrinter)
{
    // The match is case-sensitive and may stand anywhere in the name. With two matches the first
    // in the list wins, as "Front desk DYMO" does here.
    const struct
    {
        QStringList printers;
        QString dymo;
    } cases[] = {
        {{QStringLiteral("DYMO LW")}, QStringLiteral("DYMO LW")},
        {{QStringLiteral("dymo lw")}, {}},
        {{QStringLiteral("Dymo LabelWriter")}, {}},
        {{QStringLiteral("Laser"), QStringLiteral("Front desk DYMO"), QStringLiteral("DYMO 2")},
         QStringLiteral("Front desk DYMO")},
        {{}, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(dymoPrinter(c.printers), c.dymo) << qPrintable(c.printers.join(';'));
}
