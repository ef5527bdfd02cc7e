#include "FloorPlan/State/SeamDragState.h"

#include "FloorPlan/MemDC.h"
#include "FloorPlan/SideMarker.h"
#include "FloorPlan/State/StateDrawMgr.h"
#include "FloorPlan/State/StateFunctions.h"
#include "FloorPlan/State/VirtualKeys.h"
#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/geometry/PolygonGeometry.h"
#include "TslModel/shapes/ShapeCrossings.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/plan/SeamShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "TslModel/plan/StairwayShape.h"
#include "TslModel/plan/walls/WallShape.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "projectfile/ProjectState.h"

#include <vector>

namespace {

constexpr TslColorRef kRed = TslRgb(255, 0, 0);
// Ends closer than this across count as a horizontal line.
constexpr int kLevelTolerance = 100;
constexpr int kEdgeOutlineCapacity = 10;

int TypeOf(CShape* shape)
{
    return shape != nullptr ? shape->GetType() : -1;
}

CStairwayShape* StairwayOf(CPlanRegionShape* region)
{
    for (CShape* candidate : { region->GetOwner(), region->GetParent() != nullptr ? region->GetParent()->GetParent() : nullptr }) {
        if (TypeOf(candidate) == TSL_SHAPE_STAIRWAY) {
            return dynamic_cast<CStairwayShape*>(candidate);
        }
    }
    return nullptr;
}

CWallShape* WallOf(CPlanRegionShape* region)
{
    CShape* parent = region->GetParent();
    if (TypeOf(parent) == TSL_SHAPE_WALLLAYER) {
        parent = parent->GetParent();
    }
    return TypeOf(parent) == TSL_SHAPE_WALL ? dynamic_cast<CWallShape*>(parent) : nullptr;
}

// Strips run along a wall, along a border, along a stairway's flight: a
// seam dragged over one reaches from edge to edge.
bool RunsInStrips(CPlanRegionShape* region)
{
    const int parent = TypeOf(region->GetParent());
    return WallOf(region) != nullptr || parent == TSL_SHAPE_BORDER
        || (parent == TSL_SHAPE_FLOOR && StairwayOf(region) != nullptr);
}

// The turn that lays the strip along the x axis.
double StripAngle(CPlanRegionShape* region)
{
    if (CWallShape* wall = WallOf(region); wall != nullptr && wall->GetSide() != nullptr) {
        return -GetVectorAngle(wall->GetSide()->GetHead(), wall->GetSide()->GetTail());
    }
    if (TypeOf(region->GetParent()) == TSL_SHAPE_FLOOR) {
        if (CStairwayShape* stairway = StairwayOf(region)) {
            return -stairway->GetRoomLayoutAngle();
        }
    }
    TslPoint edge[kEdgeOutlineCapacity];
    int count = 0;
    region->GetOutlinePoints(edge, kEdgeOutlineCapacity, &count);
    return count >= 2 ? -GetVectorAngle(edge[0], edge[1]) : 0.0;
}

} // namespace

void CSeamDragState::Enter()
{
    m_seam = nullptr;
    m_side = nullptr;
}

void CSeamDragState::OnLButtonDown(unsigned, int x, int y)
{
    m_seam = nullptr;
    m_region = nullptr;
    CPlanRegionShape* region = FindPlanRegionAt(x, y);
    for (int i = 0; region != nullptr && i < region->GetSeamCount(); ++i) {
        CSeamShape* seam = region->GetSeamAt(i);
        if (seam != nullptr && seam->HitTest(x, y) != nullptr) {
            m_seam = seam;
            m_region = region;
            break;
        }
    }
    if (m_seam == nullptr) {
        return;
    }
    const TslPoint head = m_seam->GetStart();
    const TslPoint tail = m_seam->GetEnd();
    if (m_line == nullptr) {
        m_line = GetShapeFactory()->CreateLine(head.x, head.y, tail.x, tail.y, 0.0, nullptr, nullptr);
    }
    // The preview keeps no parent: it outlives any region it was shown on.
    if (m_line != nullptr) {
        m_line->SetPosition(head.x, head.y);
        m_line->SetHead(head.x, head.y);
        m_line->SetTail(tail.x, tail.y);
    }
    m_parallelMove = m_seam->Query();
    m_start = m_current = { x, y };
}

void CSeamDragState::SpanStrip(int x, int y)
{
    const double theta = StripAngle(m_region);
    CShape* copy = m_region->Clone(nullptr, nullptr);
    if (copy == nullptr) {
        return;
    }
    copy->Rotate(theta, 0, 0);
    TslPoint turned[] = { { x, y }, m_line->GetHead(), m_line->GetTail() };
    RotatePointsByAngle(0, 0, theta, turned, 3);
    const int rise = turned[1].y - turned[2].y;
    const bool horizontal = rise >= -kLevelTolerance && rise <= kLevelTolerance;
    int count = 0;
    TslPoint* crossings = GetCrossingsThroughPoint(copy, turned[0].x, turned[0].y, horizontal ? 1 : 0, &count);
    std::vector<TslPoint> ends;
    if (crossings != nullptr && count >= 2) {
        ends.assign(crossings, crossings + count);
    }
    copy->Destroy();
    if (ends.size() < 2) {
        return;
    }
    SortPoints(ends.data(), 0, static_cast<int>(ends.size()) - 1, horizontal);
    TslPoint span[] = { ends.front(), ends.back() };
    RotatePointsByAngle(0, 0, -theta, span, 2);
    m_line->SetPosition(span[0].x, span[0].y);
    m_line->SetHead(span[0].x, span[0].y);
    m_line->SetTail(span[1].x, span[1].y);
}

void CSeamDragState::OnMouseMove(unsigned flags, int x, int y)
{
    if (m_seam != nullptr) {
        m_current = { x, y };
    }
    if (m_seam != nullptr && m_region != nullptr && m_line != nullptr) {
        const int dx = m_current.x - m_start.x;
        const int dy = m_current.y - m_start.y;
        const TslPoint head = m_seam->GetStart();
        const TslPoint tail = m_seam->GetEnd();
        const auto follow = [&] {
            m_line->SetPosition(head.x + dx, head.y + dy);
            m_line->SetHead(head.x + dx, head.y + dy);
            m_line->SetTail(tail.x + dx, tail.y + dy);
        };
        if (m_parallelMove != 0) {
            follow();
        } else if (m_region->HitTest(x, y) != nullptr) {
            if (RunsInStrips(m_region)) {
                SpanStrip(x, y);
            } else {
                follow();
            }
        }
        m_side = m_region->GetSeamGuideLine(m_seam, x, y);
        m_sidePoint = { x, y };
    }
    // Nothing is changed before the drop, so the project is marked modified
    // only there.
    CDrawState::OnMouseMove(flags, x, y);
}

void CSeamDragState::OnLButtonUp(unsigned, int x, int y)
{
    if (m_seam != nullptr && m_region != nullptr) {
        m_region->MoveSeam(m_seam, x, y);
        SetProjectModified(1);
    }
    m_seam = nullptr;
    m_side = nullptr;
    GetStateDrawMgr()->FinishState();
}

void CSeamDragState::OnKeyDown(unsigned key, unsigned, unsigned)
{
    if (key == VK_ESCAPE) {
        m_seam = nullptr;
        m_side = nullptr;
        GetStateDrawMgr()->FinishState();
    }
}

void CSeamDragState::Draw(CMemDC* dc)
{
    if (m_seam == nullptr || m_line == nullptr) {
        return;
    }
    const CPen previous = dc->SelectPen(CPen(PS_DOT, 1, kRed));
    const int mode = dc->SetBkMode(TRANSPARENT);
    const TslPoint line[] = { m_line->GetHead(), m_line->GetTail() };
    dc->DrawWorldPolyline(line, 2);
    if (m_side != nullptr) {
        CSideMarker marker(m_side, m_sidePoint.x, m_sidePoint.y, m_sidePoint.x, m_sidePoint.y, dc);
        marker.Update();
        marker.Draw();
    }
    dc->SelectPen(previous);
    dc->SetBkMode(mode);
}

CSeamDragState* GetSeamDragState()
{
    static CSeamDragState* state = new CSeamDragState;
    return state;
}
