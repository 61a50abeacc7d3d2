#include "OfficeFixture.h"

#include <QTabBar>
#include <QTabWidget>

using namespace tolvane;
using namespace tolvane::test;

namespace {

class ProgramWiring : public OfficeFixture
{
protected:
    static QString currentPage(const office::TfrmControlPanel &window)
    {
        return window.PageControlMain()->currentWidget()->objectName();
    }
};

} // namespace

// Controls are found by name in the whole window, so no two may share one.
TEST_F(ProgramWiring, EveryNamedControlIsUniqueInTheWindow)
{
    auto window = makeWindow();
    QMap<QString, int> counts;
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        // The scroll buttons of every tab bar are Qt's own.
        const QString name = widget->objectName();
        if (!name.isEmpty() && !name.startsWith(QLatin1StringView("qt_")) &&
            !qobject_cast<const QTabBar *>(widget->parent()))
            ++counts[name];
    }
    QStringList twice;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > 1)
            twice << it.key();
    }
    EXPECT_TRUE(twice.isEmpty()) << twice.join(u' ').toStdString();
}
