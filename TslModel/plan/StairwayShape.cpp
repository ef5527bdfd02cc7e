#include "TslModel/plan/StairwayShape.h"

#include "TslModel/plan/BorderShape.h"
#include "TslModel/notify/ChangeNotifier.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "TslModel/plan/StairwayFloorShape.h"
#include "TslModel/plan/walls/WallShape.h"

#include <new>

CStairwayShape::CStairwayShape(int x, int y, int length, int width, int height, int stairs)
    : CRoomShape(x, y, TSL_SHAPE_STAIRWAY)
{
    // The label shows "Stairway" at once rather than the room's default.
    SetName("Stairway");
    MakeFloor(x, y, length, width, height, stairs);
    CRoomShape::NotifyChanged();
    for (int index : { 1, 3 })
        if (CWallShape* wall = GetWallAt(index))
            wall->SetUsed(0);
    for (int i = 0; i < GetWallCount(); ++i)
        if (CWallShape* wall = GetWallAt(i))
            wall->NotifyChanged();
}

CStairwayShape::CStairwayShape(CStairwayShape& source)
    : CRoomShape(source.GetAbsolutePosition().x, source.GetAbsolutePosition().y, TSL_SHAPE_STAIRWAY)
{
    m_name = "Stairway";
    const TslPoint at = GetAbsolutePosition();
    MakeFloor(at.x, at.y, source.GetLength(), source.GetWidth(), source.GetHeight(), source.GetStairs());
    m_angle = source.GetAngle();
    m_floor->Rotate(m_angle, at.x, at.y);
    std::string unique;
    Rename(GetModelManager()->MakeUniqueName(unique, source.GetName()));
    m_stepsPerBreak = source.m_stepsPerBreak;
    m_data = source.m_data;
    m_activeFlag = source.m_activeFlag;
    if (CFloorShape* theirs = source.GetFloor()) {
        m_floor->SetDirection(theirs->GetDirection());
        m_floor->SetMaterial(theirs->GetMaterial());
    }
    // A copy lays its floor out as the source does.
    m_estimateDirection = source.GetEstimateDirection();
    CRoomShape::NotifyChanged();
    for (int i = 0; i < GetWallCount(); ++i) {
        CWallShape* theirs = static_cast<CWallShape*>(source.GetWatchedWallAt(i));
        CWallShape* mine = GetWallAt(i);
        if (theirs == nullptr || mine == nullptr)
            continue;
        mine->CopyLayersFrom(theirs->GetLayerManager());
        mine->SetUsed(theirs->GetUsed());
        mine->SetVisible(theirs->GetVisible());
        mine->NotifyChanged();
    }
    for (int i = 0; i < GetWallCount(); ++i)
        if (CWallShape* wall = GetWallAt(i))
            wall->NotifyChanged();
}

CStairwayShape::~CStairwayShape() = default;

void CStairwayShape::MakeFloor(int x, int y, int length, int width, int height, int stairs)
{
    auto* floor = new CStairwayFloorShape(x, y, height, width, length, stairs, this, this);
    m_floor = floor;
    floor->SetDirection(0);
}

CStairwayFloorShape* CStairwayShape::GetStairFloor()
{
    return static_cast<CStairwayFloorShape*>(GetFloor());
}

int CStairwayShape::GetType()
{
    return TSL_SHAPE_STAIRWAY;
}

CShape* CStairwayShape::Clone(CShape*, CShape*)
{
    return new (std::nothrow) CStairwayShape(*this);
}

int CStairwayShape::GetChildCount()
{
    return 0;
}

CShape* CStairwayShape::GetChildAt(int)
{
    return nullptr;
}

int CStairwayShape::GetLength()
{
    return GetStairFloor()->GetStepLength();
}

int CStairwayShape::GetWidth()
{
    return GetStairFloor()->GetWidth();
}

int CStairwayShape::GetHeight()
{
    return GetStairFloor()->GetStepHeight();
}

int CStairwayShape::GetStairs()
{
    return GetStairFloor()->GetStairCount();
}

int CStairwayShape::GetDirection()
{
    return GetStairFloor()->GetDirection();
}

void CStairwayShape::SetLength(int value)
{
    GetStairFloor()->SetStepLength(value);
    NotifyChanged();
}

void CStairwayShape::SetWidth(int value)
{
    GetStairFloor()->SetWidth(value);
    NotifyChanged();
}

void CStairwayShape::SetHeight(int value)
{
    GetStairFloor()->SetStepHeight(value);
    NotifyChanged();
}

void CStairwayShape::SetStairs(int value)
{
    GetStairFloor()->SetStairCount(value);
    NotifyChanged();
}

void CStairwayShape::Rename(const std::string& name)
{
    m_name = name;
    SetName(name);
    GetChangeNotifier()->Notify(this, 4, 1);
}

int CStairwayShape::GetStepsPerBreak()
{
    return m_stepsPerBreak;
}

void CStairwayShape::SetStepsPerBreak(int steps)
{
    m_stepsPerBreak = steps;
    CFloorShape* floor = GetFloor();
    CPlanRegionShape* region = floor != nullptr ? floor->GetPlanRegion() : nullptr;
    if (region == nullptr)
        return;
    // The roll layout depends on the steps one run covers: seams and cut
    // pieces go, and the region lays out its default layout again.
    while (region->GetSeamCount() > 0)
        region->DeleteSeamAt(region->GetSeamCount() - 1);
    region->ClearCuts();
    region->InitLayout();
    GetChangeNotifier()->Notify(region, 32, 1);
}

int CStairwayShape::GetStepDepth()
{
    CStairwayFloorShape* floor = GetStairFloor();
    return floor != nullptr ? floor->GetStepLength() + floor->GetStepHeight() : 0;
}

int CStairwayShape::GetStairFloorDirection()
{
    CFloorShape* floor = GetFloor();
    return floor != nullptr ? floor->GetDirection() : 0;
}

int CStairwayShape::GetStairFloorWidth()
{
    CFloorShape* floor = GetFloor();
    if (floor == nullptr)
        return 0;
    const TslRect bounds = floor->GetBoundingRect();
    return bounds.right - bounds.left;
}

void CStairwayShape::Relayout()
{
    UpdateLayout();
}

int CStairwayShape::GetExtraBorderCount()
{
    return 2;
}

CShape* CStairwayShape::GetExtraBorderAt(int index)
{
    auto* floor = static_cast<CStairwayFloorShape*>(m_floor);
    if (floor == nullptr)
        return nullptr;
    if (index == 0)
        return floor->GetLeftBorder();
    if (index == 1)
        return floor->GetRightBorder();
    return nullptr;
}
