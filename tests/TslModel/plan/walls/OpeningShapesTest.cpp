#include "TslModel/plan/HoleShape.h"
#include "TslModel/plan/walls/WallSectionShape.h"
#include "TslModel/plan/walls/WindowShape.h"

#include "TslModel/OpeningTestSupport.h"
#include "TslModel/plan/walls/OpeningFrame.h"
#include "TslModel/shapes/ShapeCrossings.h"
#include "support/FakeEditHandleHost.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using WindowPtr = ShapePtr<CWindowShape>;

WindowPtr MakeWindow(CShape* wall, int x, int width, int height, int toFloor, int style, int depth = 1524)
{
    return WindowPtr(
        GetShapeFactory()->CreateWindow(x, 0, depth, width, height, toFloor, 0, style, wall, nullptr));
}

TEST(WindowSymbol, JambsGlassFootprintAndElevationFromTheSide)
{
    CFakeWall wall({ 0, 0 }, { 30480, 0 }, 1524);
    WindowPtr window = MakeWindow(&wall, 3048, 9144, 9144, 7620, CWindowShape::kCommon);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetType(), 11);

    EXPECT_EQ(BoundsOf(OutlineOf(window->GetFramePart(0))), (TslRect { 2540, -1524, 3556, 0 }));
    EXPECT_EQ(BoundsOf(OutlineOf(window->GetFramePart(1))), (TslRect { 11684, -1524, 12700, 0 }));
    EXPECT_EQ(window->GetFramePart(2), nullptr);

    CLineShape* glass = window->GetGlassLine();
    ASSERT_NE(glass, nullptr);
    EXPECT_EQ(glass->GetHead(), (TslPoint { 3556, -762 }));
    EXPECT_EQ(glass->GetTail(), (TslPoint { 11684, -762 }));

    EXPECT_EQ(BoundsOf(OutlineOf(window.get())), (TslRect { 3048, -1924, 12192, 400 }));
    // In the face: beyond the wall's thickness, at the window's height above
    // the floor.
    EXPECT_EQ(BoundsOf(OutlineOf(window->GetWallOpening())), (TslRect { 3048, -18288, 12192, -9144 }));
}

TEST(WindowSymbol, OnATurnedSideTheSymbolTurnsWithIt)
{
    CFakeWall wall({ 0, 0 }, { 0, 30480 }, 1524);
    WindowPtr window(GetShapeFactory()->CreateWindow(0, 3048, 1524, 9144, 9144, 0, 0, 0, &wall, nullptr));
    // Across the side is now -x: the footprint reaches 400 past both faces.
    EXPECT_EQ(BoundsOf(OutlineOf(window.get())), (TslRect { -400, 3048, 1924, 12192 }));
    // With no distance to the floor the rectangle starts at the face's edge.
    EXPECT_EQ(BoundsOf(OutlineOf(window->GetWallOpening())), (TslRect { 1524, 3048, 10668, 12192 }));
}

// On an arc the symbol is laid on the straight piece of the arc under the
// window, from that piece's head, not on the chord.
TEST(WindowSymbol, OnAnArcSideTheSymbolStandsOnThePieceUnderIt)
{
    CFakeWall wall({ 0, 0 }, { 30480, 0 }, 1524, 3000.0);
    WindowPtr window = MakeWindow(&wall, 9144, 3048, 9144, 0, CWindowShape::kCommon);
    CLineShape piece(0, 0, 30480, 0, nullptr, nullptr, 0.0, 1);
    ASSERT_TRUE(CutSideAtChordOffsets(&wall.m_side, &piece, 9144, 9144 + 3048));
    const COpeningFrame frame = MakeOpeningFrame(piece.GetHead(), piece.GetTail());

    CLineShape* glass = window->GetGlassLine();
    ASSERT_NE(glass, nullptr);
    EXPECT_EQ(glass->GetHead(), frame.ToWorld({ 508, -762 }));
    EXPECT_EQ(glass->GetTail(), frame.ToWorld({ 3048 - 508, -762 }));
    // The arc's bulge under the window is far from the chord.
    EXPECT_GT(std::abs(piece.GetHead().y), 2000);
}

TEST(WindowShape, FrenchWindowReachesTheFloor)
{
    CFakeWall wall({ 0, 0 }, { 30480, 0 }, 1524);
    WindowPtr french = MakeWindow(&wall, 3048, 9144, 9144, 900, CWindowShape::kFrench);
    EXPECT_EQ(french->GetDistanceToFloor(), 0);

    WindowPtr common = MakeWindow(&wall, 3048, 9144, 9144, 900, CWindowShape::kCommon);
    EXPECT_EQ(common->GetDistanceToFloor(), 900);
    common->SetStyle(CWindowShape::kFrench);
    EXPECT_EQ(common->GetDistanceToFloor(), 0);
    common->SetStyle(CWindowShape::kCommon);
    EXPECT_EQ(common->GetDistanceToFloor(), 0);
}

TEST(WindowShape, WithoutAWallThereIsNoSymbolAndDepthFollowsTheWall)
{
    WindowPtr loose = MakeWindow(nullptr, 3048, 9144, 9144, 900, CWindowShape::kCommon);
    EXPECT_EQ(loose->GetFramePart(0), nullptr);
    EXPECT_EQ(loose->GetWallOpening(), nullptr);

    CFakeWall wall({ 0, 0 }, { 30480, 0 }, 2000);
    WindowPtr thin = MakeWindow(&wall, 3048, 9144, 9144, 900, CWindowShape::kCommon, 1000);
    EXPECT_EQ(thin->GetDepth(), 2000);
    wall.m_rebuilds = 0;
    thin->SetWidth(10160);
    EXPECT_EQ(wall.m_rebuilds, 1);
    EXPECT_EQ(thin->GetGlassLine()->GetLength(), 9144.0);
}

std::vector<TslPoint> Square()
{
    return { { 1000, 1000 }, { 3000, 1000 }, { 3000, 3000 }, { 1000, 3000 } };
}

ShapePtr<CHoleShape> MakeHole(CShape* parent)
{
    std::vector<TslPoint> corners = Square();
    CObjectList list;
    for (TslPoint& p : corners)
        list.Add(&p);
    return ShapePtr<CHoleShape>(GetShapeFactory()->CreateHole(0, 0, &list, parent, nullptr));
}

TEST(HoleShape, ChangeTellsAWallParentOnly)
{
    CFakeWall wall({ 0, 0 }, { 30480, 0 }, 1524);
    ShapePtr<CHoleShape> hole = MakeHole(&wall);
    hole->GetOutline()->SetPointAt(1200, 1200, 0);
    hole->NotifyChanged();
    EXPECT_EQ(wall.m_holeChanges, 1);

    // A parent of another kind is not a hole parent even if it looks like one.
    class CNotAWall : public CFakeWall {
    public:
        using CFakeWall::CFakeWall;
        int GetType() override { return 26; }
    } room({ 0, 0 }, { 1, 0 }, 0);
    ShapePtr<CHoleShape> other = MakeHole(&room);
    other->NotifyChanged();
    EXPECT_EQ(room.m_holeChanges, 0);
}

TEST(HoleShape, RotatingTurnsTheOutlineOnly)
{
    ShapePtr<CHoleShape> hole = MakeHole(nullptr);
    hole->Rotate(CShape::Pi() / 2, 0, 0);
    EXPECT_EQ(BoundsOf(OutlineOf(hole.get())), (TslRect { -3000, 1000, -1000, 3000 }));
    EXPECT_EQ(hole->GetAbsolutePosition(), (TslPoint { 0, 0 }));
}

TEST(HoleShape, CopyStandsAtTheOriginWithItsOwnOutlineAndHandles)
{
    CFakeWall wall({ 0, 0 }, { 30480, 0 }, 1524);
    wall.SetPosition(500, 500);
    ShapePtr<CHoleShape> hole = MakeHole(&wall);
    ShapePtr<CHoleShape> copy(static_cast<CHoleShape*>(hole->Clone(&wall, nullptr)));
    EXPECT_EQ(copy->GetAbsolutePosition(), (TslPoint { 0, 0 }));
    EXPECT_NE(copy->GetOutline(), hole->GetOutline());
    EXPECT_EQ(BoundsOf(OutlineOf(copy.get())), BoundsOf(OutlineOf(hole.get())));
    EXPECT_EQ(copy->GetChildCount(), hole->GetChildCount());
    EXPECT_GT(copy->GetChildCount(), 0);
}

TEST(HoleShape, InHoleHandleModeACornerClickFindsNothing)
{
    ShapePtr<CHoleShape> hole = MakeHole(nullptr);
    FakeEditHandleHost editor;
    CShape* corner = hole->HitTestChild(1000, 1000);
    ASSERT_NE(corner, nullptr);
    EXPECT_NE(corner->GetType(), 21);
    editor.editMode = CHoleShape::kHoleHandleMode;
    EXPECT_EQ(hole->HitTestChild(1000, 1000), nullptr);
}

ShapePtr<CWallSectionShape> MakeSection(std::vector<TslPoint> corners, int width)
{
    ShapePtr<CPolygonShape> outline = MakePolygon(std::move(corners));
    return ShapePtr<CWallSectionShape>(
        GetShapeFactory()->CreateWallSection(outline.get(), nullptr, width, nullptr, nullptr));
}

TEST(WallSectionShape, WidthZeroIsSixInches)
{
    EXPECT_EQ(MakeSection(Square(), 0)->GetWidth(), 1524);
    EXPECT_EQ(MakeSection(Square(), 2000)->GetWidth(), 2000);
}

TEST(WallSectionShape, PointsAndInsertedSidesKeepTheRingClosed)
{
    ShapePtr<CWallSectionShape> section = MakeSection(Square(), 0);
    ASSERT_EQ(section->GetSideCount(), 4);
    const TslPoint first = section->GetPoint(0);
    section->SetPoint(first.x - 100, first.y - 100, 0);
    EXPECT_EQ(section->GetSide(0)->GetHead(), (TslPoint { first.x - 100, first.y - 100 }));
    EXPECT_EQ(section->GetSide(3)->GetTail(), (TslPoint { first.x - 100, first.y - 100 }));

    auto* side = new CLineShape(500, 500, 600, 600, section.get(), nullptr, 0.0, 1);
    EXPECT_EQ(section->InsertSideAt(-1, side), 1);
    EXPECT_EQ(section->GetSide(0), side);
    EXPECT_EQ(section->GetSide(4)->GetTail(), (TslPoint { 500, 500 }));
    EXPECT_EQ(section->GetSide(1)->GetHead(), (TslPoint { 600, 600 }));
    EXPECT_EQ(section->InsertSideAt(0, nullptr), 0);
    EXPECT_EQ(section->GetPreviousSide(side), section->GetSide(4));
    EXPECT_EQ(section->GetNextSide(side), section->GetSide(1));
}

TEST(WallSectionShape, TwoPointsHaveNoExtentAndNoHit)
{
    ShapePtr<CWallSectionShape> section = MakeSection({}, 0);
    section->InsertSideAt(0, new CLineShape(0, 0, 1000, 0, section.get(), nullptr, 0.0, 1));
    section->InsertSideAt(0, new CLineShape(1000, 0, 0, 0, section.get(), nullptr, 0.0, 1));
    EXPECT_EQ(section->GetBoundingRect(), (TslRect {}));
    EXPECT_EQ(section->HitTest(500, 0), nullptr);
}

TEST(WallSectionShape, MirrorLeavesItAndHitTestFindsItInside)
{
    ShapePtr<CWallSectionShape> section = MakeSection(Square(), 0);
    const TslRect before = section->GetBoundingRect();
    section->MirrorX(0, 0);
    section->MirrorY(0, 0);
    EXPECT_EQ(section->GetBoundingRect(), before);
    EXPECT_EQ(section->HitTest(2000, 2000), section.get());
    EXPECT_EQ(section->HitTest(5000, 2000), nullptr);
    EXPECT_DOUBLE_EQ(std::abs(section->GetArea()), 4000000.0);
}

} // namespace
