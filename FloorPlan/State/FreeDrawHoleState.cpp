#include "FloorPlan/State/FreeDrawHoleState.h"

#include "FloorPlan/State/StateDrawMgr.h"
#include "FloorPlan/State/StateFunctions.h"
#include "TslModel/plan/CeilingShape.h"
#include "TslModel/plan/HoleShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "TslModel/plan/walls/WallShape.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "core/ObjectList.h"

namespace {

bool IsVisibleSurface(CShape* surface)
{
    if (auto* wall = dynamic_cast<CWallShape*>(surface)) {
        return wall->GetVisible() != 0;
    }
    if (auto* ceiling = dynamic_cast<CCeilingShape*>(surface)) {
        return ceiling->GetVisible() != 0;
    }
    return true;
}

} // namespace

void CFreeDrawHoleState::Enter()
{
    CFreeDrawState::Enter();
    m_host = nullptr;
}

void CFreeDrawHoleState::OnLButtonDown(unsigned flags, int x, int y)
{
    if (m_host == nullptr) {
        m_host = FindSurfaceAt(x, y);
        if (m_host == nullptr) {
            return;
        }
        if (!IsVisibleSurface(m_host)) {
            m_host = nullptr;
            return;
        }
    }
    CFreeDrawState::OnLButtonDown(flags, x, y);
}

int CFreeDrawHoleState::AcceptFirstPoint(TslPoint& point)
{
    if (GetSideCount() == 0) {
        return m_host != nullptr ? CFreeDrawState::AcceptFirstPoint(point) : 0;
    }
    if (m_host == nullptr || m_host->HitTest(point.x, point.y) == nullptr) {
        return 0;
    }
    return CFreeDrawState::AcceptFirstPoint(point);
}

int CFreeDrawHoleState::AcceptNextPoint(int x, int y)
{
    if (m_host == nullptr || m_host->HitTest(x, y) == nullptr) {
        return 0;
    }
    return CFreeDrawState::AcceptNextPoint(x, y);
}

void CFreeDrawHoleState::Commit()
{
    std::vector<TslPoint> points = BuildOutlinePoints();
    if (points.size() < 3 || m_host == nullptr) {
        return;
    }
    const TslPoint origin = points.front();
    CObjectList corners;
    for (TslPoint& point : points) {
        point.x -= origin.x;
        point.y -= origin.y;
        corners.Add(&point);
    }
    CHoleShape* hole = GetShapeFactory()->CreateHole(origin.x, origin.y, &corners, m_host, m_host->GetOwner());
    corners.RemoveAll();
    if (hole == nullptr) {
        return;
    }
    PassArcHeights(hole->GetOutline());
    RunPairCommand("Add Hole", m_host, hole);
}

CFreeDrawHoleState* GetFreeDrawHoleState()
{
    static CFreeDrawHoleState state;
    return &state;
}
