#include "scheduler/core/PreviewLayout.h"

#include <gtest/gtest.h>

using namespace tolvane::scheduler;

namespace {

// A printed A4 page as the jobs lay it out: 732 by 1075 screen pixels.
PreviewLayout onePage(const QSize &page = QSize(732, 1075))
{
    PreviewLayout layout;
    layout.SetPages(page, 1, 0);
    return layout;
}

} // namespace

TEST(PreviewLayout, ValuesBelowTheirLeastAreRaised)
{
    PreviewLayout layout;
    layout.SetRows(0);
    layout.SetColumns(-3);
    layout.SetScale(0);
    layout.SetPageInterval(-5);
    EXPECT_EQ(layout.Rows(), 1);
    EXPECT_EQ(layout.Columns(), 1);
    EXPECT_EQ(layout.Scale(), 1);
    EXPECT_EQ(layout.PageInterval(), 0);
}

TEST(PreviewLayout, FitsTheWholePageOrItsWidth)
{
    const QSize client(600, 500);
    PreviewLayout whole = onePage();
    whole.Fit(client, fkWholePage);
    // Width: 60000 / 764 = 78 rest, so 77; height: 50000 / 1107 = 45 rest, so 44.
    EXPECT_EQ(whole.Scale(), 44);
    EXPECT_EQ(whole.Margins(), QPoint(16, 16));
    EXPECT_EQ(whole.PageRects(), (QList<QRect>{QRect(16, 16, 322, 473)}));

    PreviewLayout width = onePage();
    width.Fit(client, fkPageWidth);
    EXPECT_EQ(width.Scale(), 77);
    // A division without remainder is not lessened.
    PreviewLayout exact = onePage(QSize(268, 168));
    exact.Fit(QSize(300, 200), fkWholePage);
    EXPECT_EQ(exact.Scale(), 100);
}

TEST(PreviewLayout, ANarrowPageIsShownAloneAndCentred)
{
    PreviewLayout layout = onePage(QSize(200, 300));
    layout.SetScale(100);
    layout.LayoutForScale(QSize(900, 700));
    EXPECT_EQ(layout.Columns(), 4);
    EXPECT_EQ(layout.Rows(), 2);
    EXPECT_EQ(layout.PagesShown(), 1);
    EXPECT_EQ(layout.Margins(), QPoint(350, 200));
    EXPECT_EQ(layout.ScrollRange(QSize(900, 700)), QSize(900, 700));
}

TEST(PreviewLayout, APageWiderThanTheWindowKeepsItsMarginsAndScrolls)
{
    PreviewLayout layout = onePage();
    layout.SetScale(75);
    layout.LayoutForScale(QSize(400, 300));
    EXPECT_EQ(layout.Margins(), QPoint(16, 16));
    EXPECT_EQ(layout.ScaledPage(), QSize(549, 806));
    EXPECT_EQ(layout.ScrollRange(QSize(400, 300)), QSize(16 + 549 + 16, 16 + 806 + 16));
    EXPECT_EQ(layout.PageRects(QPoint(10, 20)).first().topLeft(), QPoint(6, -4));
}

TEST(PreviewLayout, TheMagnifierSwitchesBetweenFullAndHalfSize)
{
    PreviewLayout layout = onePage();
    const int scales[][2] = {{100, 50}, {50, 100}, {30, 100}, {200, 50}};
    for (const auto &scale : scales) {
        layout.SetScale(scale[0]);
        layout.Magnify(QSize(800, 600));
        EXPECT_EQ(layout.Scale(), scale[1]) << scale[0];
    }
}

TEST(PreviewLayout, TheWheelScrollsWholeNotchesAndKeepsTheRest)
{
    PreviewLayout layout = onePage();
    layout.SetScale(50);
    EXPECT_EQ(layout.WheelPixels(-120, 3), 3 * 4);
    EXPECT_EQ(layout.WheelPixels(60, 3), 0);
    EXPECT_EQ(layout.WheelPixels(60, 0), -4);
}

TEST(PreviewLayout, TheWheelStepIsRoundedAndMovesAtEveryScale)
{
    const int cases[][2] = {{100, 8}, {19, 2}, {12, 1}, {10, 1}, {1, 1}, {500, 40}};
    for (const auto &c : cases) {
        PreviewLayout layout = onePage();
        layout.SetScale(c[0]);
        EXPECT_EQ(layout.WheelPixels(-120, 1), c[1]) << c[0];
    }
}

TEST(PreviewLayout, AZoomIsReadWithOrWithoutPercentAndBounded)
{
    const struct
    {
        const char *text;
        std::optional<int> scale;
    } cases[] = {
        {"75", 75}, {"75%", 75}, {" 150 % ", 150}, {"0", 1}, {"-20", 1},
        {"100000", PreviewLayout::maxScale}, {"Page Width", std::nullopt}, {"", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(zoomFromText(QString::fromUtf8(c.text)), c.scale) << c.text;
    PreviewLayout layout;
    layout.SetScale(99999);
    EXPECT_EQ(layout.Scale(), PreviewLayout::maxScale);
}
