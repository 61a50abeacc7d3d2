#include "platform/ui/LabelPlace.h"

#include <QImage>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

using namespace tolvane;

// A label kept within its place asks nothing of its window's width and draws a text too long
// for it shortened with "…", as a label showing the shortened text would; its text stays whole.
TEST(LabelPlace, ALongTextIsDrawnShortenedWithAnEllipsisAndNeverWidensTheWindow)
{
    const QString name = QString(25, u'W') + u' ' + QString(25, u'M');
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *kept = new QLabel(name, &window);
    keepWithinPlace(kept);
    layout->addWidget(kept);
    EXPECT_LT(window.minimumSizeHint().width(), 100);

    auto *shortened = new QLabel(&window);
    layout->addWidget(shortened);
    window.resize(200, 80);
    window.show();
    ASSERT_EQ(shortened->size(), kept->size());
    EXPECT_EQ(kept->text(), name);
    const QString elided = kept->fontMetrics().elidedText(name, Qt::ElideRight, kept->width());
    ASSERT_TRUE(elided.endsWith(QChar(0x2026)));
    shortened->setText(elided);
    EXPECT_TRUE(kept->grab().toImage() == shortened->grab().toImage());

    kept->setText(QStringLiteral("Tom"));
    shortened->setText(QStringLiteral("Tom"));
    EXPECT_TRUE(kept->grab().toImage() == shortened->grab().toImage()) << "a text that fits";
    shortened->setText(QString(30, u'W'));
    EXPECT_FALSE(kept->grab().toImage() == shortened->grab().toImage()) << "the images tell";
}
