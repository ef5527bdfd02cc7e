#include "FloorPlan/State/AddSeamStates.h"
#include "FloorPlan/State/PlanSimulation.h"
#include "FloorPlan/State/SeamDragState.h"
#include "FloorPlan/State/StateFunctions.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/plan/SeamShape.h"
#include "TslModel/plan/walls/WallLayer.h"
#include "TslModel/plan/walls/WallLayerManager.h"
#include "TslModel/plan/walls/WallShape.h"
#include "TslModel/shapes/LineShape.h"
#include "materials/Material.h"
#include "projectfile/ProjectState.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Distance of p from the segment a-b.
double SegmentDistance(const TslPoint& p, const TslPoint& a, const TslPoint& b)
{
    const double dx = static_cast<double>(b.x) - a.x;
    const double dy = static_cast<double>(b.y) - a.y;
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0.0;
    t = std::fmax(0.0, std::fmin(1.0, t));
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

double OutlineDistance(CShape* region, const TslPoint& p)
{
    std::vector<TslPoint> points(200);
    int count = 0;
    region->GetOutlinePoints(points.data(), 200, &count);
    double best = 1e18;
    for (int i = 0; i < count; ++i) {
        best = std::fmin(best, SegmentDistance(p, points[static_cast<std::size_t>(i)],
                                   points[static_cast<std::size_t>((i + 1) % count)]));
    }
    return best;
}

TslPoint Middle(const TslPoint& a, const TslPoint& b)
{
    return { (a.x + b.x) / 2, (a.y + b.y) / 2 };
}

class SeamStatesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_carpet.SetType(CMaterial::kCarpet);
        m_carpet.SetWidthText("12'0\"");
        GetViewFlags()->SetEstimateState(1);
    }

    // A wall layer laid with carpet on the room's slanted side, with one
    // seam across its strip.
    CPlanRegionShape* SlantedWallStrip()
    {
        CObjectList corners;
        std::vector<TslPoint> points = { { 0, 0 }, { 60000, 0 }, { 60000, 50000 }, { 0, 20000 } };
        for (TslPoint& point : points) {
            corners.Add(&point);
        }
        CRoomShape* room = GetShapeFactory()->CreateRoom(20000, 20000, &corners);
        GetModelManager()->AddRoom(room);
        CWallShape* slanted = nullptr;
        for (int i = 0; i < room->GetWallCount(); ++i) {
            CLineShape* side = room->GetWallAt(i)->GetBaseSide();
            if (side->GetHead().x != side->GetTail().x && side->GetHead().y != side->GetTail().y) {
                slanted = room->GetWallAt(i);
            }
        }
        EXPECT_NE(slanted, nullptr);
        if (slanted == nullptr) {
            return nullptr;
        }
        CWallLayerManager* layers = slanted->GetLayerManager();
        layers->SetCount(1);
        layers->FitToWall();
        layers->GetLayerAt(0)->SetMaterial(&m_carpet);
        // Laid flat beside its side, as the user looks at a wall's layout.
        slanted->SetExpandedShown(1);
        slanted->NotifyChanged();
        CPlanRegionShape* strip = layers->GetLayerAt(0)->GetPlanRegionAt(0);
        EXPECT_NE(strip, nullptr);
        if (strip != nullptr && strip->GetSeamCount() == 0) {
            const TslRect box = strip->GetBoundingRect();
            const TslPoint centre = Middle({ box.left, box.top }, { box.right, box.bottom });
            strip->AddTSeam(centre.x, centre.y);
        }
        return strip;
    }

    CMaterial m_carpet;
    CPlanSimulation m_plan;
};

TEST_F(SeamStatesTest, ASeamDraggedAcrossASlantedWallStripPreviewsOverTheWholeStrip)
{
    CPlanRegionShape* strip = SlantedWallStrip();
    ASSERT_NE(strip, nullptr);
    ASSERT_GT(strip->GetSeamCount(), 0);
    CSeamShape* seam = strip->GetSeamAt(0);
    const TslPoint grab = Middle(seam->GetStart(), seam->GetEnd());
    SetProjectModified(0);

    ASSERT_EQ(FindPlanRegionAt(grab.x, grab.y), strip);
    ASSERT_EQ(FindSeamAt(grab.x, grab.y), seam);
    m_plan.Press(grab);
    ASSERT_EQ(m_plan.ActiveState(), GetSeamDragState());
    ASSERT_EQ(GetSeamDragState()->GetSeam(), seam);
    // Along the strip, a little way from the seam, and off the seam's middle
    // across the strip: the preview still reaches from edge to edge.
    double sine = 0.0;
    double cosine = 0.0;
    const double dx = seam->GetEnd().x - seam->GetStart().x;
    const double dy = seam->GetEnd().y - seam->GetStart().y;
    const double length = std::hypot(dx, dy);
    sine = dy / length;
    cosine = dx / length;
    // On a whole pixel, so that the view hands over exactly this point.
    const int unit = CPlanSimulation::kUnitsPerPixel;
    const TslPoint to { (grab.x + static_cast<int>(3000 * sine + 2000 * cosine)) / unit * unit,
        (grab.y + static_cast<int>(-3000 * cosine + 2000 * sine)) / unit * unit };
    ASSERT_NE(strip->HitTest(to.x, to.y), nullptr);
    m_plan.MoveTo(to);
    EXPECT_EQ(IsProjectModified(), 0) << "nothing is changed before the drop";

    CLineShape* preview = GetSeamDragState()->GetPreviewLine();
    ASSERT_NE(preview, nullptr);
    const TslPoint head = preview->GetHead();
    const TslPoint tail = preview->GetTail();
    EXPECT_LT(OutlineDistance(strip, head), 3.0);
    EXPECT_LT(OutlineDistance(strip, tail), 3.0);
    EXPECT_LT(SegmentDistance(to, head, tail), 3.0) << "through the pointer";
    const double spanDx = tail.x - head.x;
    const double spanDy = tail.y - head.y;
    EXPECT_LT(std::fabs(spanDx * dy - spanDy * dx) / (std::hypot(spanDx, spanDy) * length), 1e-3)
        << "parallel to the seam";

    m_plan.Release(to);
    EXPECT_TRUE(m_plan.InSelectState());
    EXPECT_EQ(IsProjectModified(), 1);
}

TEST_F(SeamStatesTest, AddingATSeamOnEmptyPlanChangesNothingAndReturnsToSelect)
{
    GetStateDrawMgr()->SetState(GetAddTSeamState(), 0);
    SetProjectModified(0);
    m_plan.Click({ 500000, 500000 });
    EXPECT_TRUE(m_plan.InSelectState());
    EXPECT_EQ(IsProjectModified(), 0);
}

} // namespace
