#include "TslModel/plan/BackgroundImage.h"

#include "core/WorldTypes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

struct ShapeDeleter {
    void operator()(CShape* shape) const
    {
        if (shape != nullptr)
            shape->Destroy();
    }
};
using ImagePtr = std::unique_ptr<CBackgroundImage, ShapeDeleter>;

// A 300 x 200 pixel scan placed with its upper-left corner at (1000, 2000).
ImagePtr PlacedScan()
{
    ImagePtr image(new CBackgroundImage());
    EXPECT_TRUE(image->SetImage("/tmp/scan.png", "scan.png", 300, 200, 1000, 2000));
    return image;
}

std::vector<TslPoint> Corners(CBackgroundImage& image)
{
    TslPoint corners[4];
    image.GetCorners(corners);
    return { corners, corners + 4 };
}

TEST(BackgroundImageTest, APictureCoversItsPixelsFromTheUpperLeftCorner)
{
    ImagePtr image = PlacedScan();
    const std::vector<TslPoint> expected = { { 1000, 2000 }, { 61000, 2000 }, { 61000, 42000 }, { 1000, 42000 } };
    EXPECT_EQ(Corners(*image), expected);
    EXPECT_EQ(image->GetAbsolutePosition().x, 1000);
    const TslRect box = image->GetBoundingRect();
    EXPECT_EQ(box.right, 61000);
    EXPECT_EQ(box.bottom, 42000);
    EXPECT_EQ(image->HitTest(30000, 20000), image.get());
    EXPECT_EQ(image->HitTest(62000, 20000), nullptr);
    // An empty holder is never hit, wherever it stands.
    ImagePtr empty(new CBackgroundImage());
    EXPECT_FALSE(empty->HasImage());
    EXPECT_EQ(empty->HitTest(0, 0), nullptr);
    // Nothing without pixels, and nothing that would leave the plan's range.
    EXPECT_FALSE(empty->SetImage("/tmp/a.png", "a.png", 0, 10, 0, 0));
    EXPECT_FALSE(empty->SetImage("/tmp/a.png", "a.png", 10, 10, kPlanLengthLimit, 0));
    EXPECT_FALSE(empty->HasImage());
}

TEST(BackgroundImageTest, AFixedImageStaysWhereItIsAndAFreeOneMoves)
{
    ImagePtr image = PlacedScan();
    image->SetMovable(0);
    image->Offset(500, 500);
    EXPECT_EQ(Corners(*image)[0], (TslPoint { 1000, 2000 }));
    image->SetMovable(1);
    image->Offset(500, -500);
    EXPECT_EQ(Corners(*image)[2], (TslPoint { 61500, 41500 }));
}

TEST(BackgroundImageTest, ScalingGrowsAboutTheUpperLeftCornerAndRefusesWhatCannotBe)
{
    ImagePtr image = PlacedScan();
    // 1/4" drawings: 635,000 / 1,000,000.
    ASSERT_TRUE(image->Scale(0.635));
    EXPECT_EQ(Corners(*image)[0], (TslPoint { 1000, 2000 }));
    EXPECT_EQ(Corners(*image)[2], (TslPoint { 1000 + 38100, 2000 + 25400 }));
    EXPECT_DOUBLE_EQ(image->GetScale(), 0.635);
    const std::vector<TslPoint> before = Corners(*image);
    for (double ratio : { 0.0, -2.0, 1e9, std::nan("") })
        EXPECT_FALSE(image->Scale(ratio)) << ratio;
    EXPECT_EQ(Corners(*image), before);
    EXPECT_DOUBLE_EQ(image->GetScale(), 0.635);
}

TEST(BackgroundImageTest, TurningMovesTheCornersAndAddsUpTheAngle)
{
    ImagePtr image = PlacedScan();
    image->Rotate(0.5 * CShape::Pi(), 1000, 2000);
    // A quarter turn with y down: +x goes to +y.
    EXPECT_EQ(Corners(*image)[1], (TslPoint { 1000, 62000 }));
    EXPECT_NEAR(image->GetAngle(), 0.5 * CShape::Pi(), 1e-12);
    EXPECT_EQ(image->HitTest(-10000, 30000), image.get());

    ImagePtr copy(static_cast<CBackgroundImage*>(image->Clone(nullptr, nullptr)));
    EXPECT_EQ(Corners(*copy), Corners(*image));
    EXPECT_EQ(copy->GetFileName(), "scan.png");
    EXPECT_DOUBLE_EQ(copy->GetAngle(), image->GetAngle());
}

} // namespace
