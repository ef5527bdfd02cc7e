#include "TslModel/plan/PlanRegionCutShape.h"
#include "TslModel/shapes/TurnRecord.h"

#include "TslModel/plan/DirectionArrowShape.h"
#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/geometry/PolygonGeometry.h"
#include "TslModel/plan/SeamGeometry.h"
#include "TslModel/shapes/ShapeBounds.h"
#include "TslModel/shapes/ShapeTypes.h"

#include <new>
#include <vector>

namespace {

int DirectionOfParent(CShape* parent)
{
    if (parent == nullptr || parent->GetType() != TSL_SHAPE_PLANREGION)
        return 0;
    return static_cast<CPlanRegionShape*>(parent)->GetDirection();
}

uint64_t NextOriginNumber()
{
    static uint64_t last = 0;
    return ++last;
}

} // namespace

CPlanRegionCutShape::CPlanRegionCutShape(CRegionShape& source, CShape* parent, CShape* owner)
    : CRegionShape(source, parent, owner)
    , m_originNumber(NextOriginNumber())
    , m_direction(DirectionOfParent(parent))
{
}

CPlanRegionCutShape::~CPlanRegionCutShape()
{
    DestroyChild(m_marker);
    m_marker = nullptr;
}

int CPlanRegionCutShape::GetType()
{
    return TSL_SHAPE_PLANREGIONCUT;
}

TslRect CPlanRegionCutShape::GetBoundingRect()
{
    // Asked for at every cut's pattern placed, sorted and swept; nearly every
    // cut is of straight sides. The cut takes its outline points from its
    // sides as a polygon does.
    TslRect box;
    if (BoxOfPlainStraightSides(*this, box))
        return box;
    return CRegionShape::GetBoundingRect();
}

void CPlanRegionCutShape::SetPosition(int x, int y)
{
    const TslPoint at = GetAbsolutePosition();
    m_patternPos.x += x - at.x;
    m_patternPos.y += y - at.y;
    CRegionShape::SetPosition(x, y);
}

CShape* CPlanRegionCutShape::Clone(CShape* parent, CShape* owner)
{
    auto* copy = new (std::nothrow) CPlanRegionCutShape(*this, parent, owner);
    if (copy == nullptr)
        return nullptr;
    copy->m_origin = m_origin;
    copy->m_originNumber = m_originNumber;
    copy->m_patternPos = m_patternPos;
    copy->m_label = m_label;
    if (m_savedPlacement != nullptr)
        copy->m_savedPlacement = std::make_unique<TslCutPlacement>(*m_savedPlacement);
    return copy;
}

void CPlanRegionCutShape::Rotate(double angle, int cx, int cy)
{
    TslPoint pos = m_patternPos;
    RotatePointsByAngle(cx, cy, angle, &pos, 1);
    CRegionShape::Rotate(angle, cx, cy);
    SetPatternPos(pos.x, pos.y);
}

void CPlanRegionCutShape::KeepTurnState(CTurnRecord& record)
{
    record.Keep(this, GetType(), m_patternPos);
    CRegionShape::KeepTurnState(record);
}

CPlanRegionCutShape* CPlanRegionCutShape::GetCutId()
{
    return m_origin;
}

int CPlanRegionCutShape::GetRollId()
{
    return m_rollId;
}

void CPlanRegionCutShape::SetRollId(int id)
{
    m_rollId = id;
}

TslPoint CPlanRegionCutShape::GetPatternPos()
{
    return m_patternPos;
}

void CPlanRegionCutShape::SetPatternPos(int x, int y)
{
    m_patternPos = { x, y };
}

void CPlanRegionCutShape::SetLabel(const std::string& label)
{
    m_label = label;
}

std::string CPlanRegionCutShape::GetLabel()
{
    return m_label;
}

void CPlanRegionCutShape::MakeDirectionMarker()
{
    m_marker = new (std::nothrow) CDirectionArrowShape(m_direction, this);
    if (m_marker == nullptr)
        return;
    // The marker shows the direction at which the goods of the cut's plan
    // region are laid; without a plan region it is only centred.
    auto* region = dynamic_cast<CPlanRegionShape*>(GetParent());
    const double angle = region != nullptr ? region->GetLayoutAngle() : 0.0;
    const TslRect cut = GetBoundingRect();
    TslPoint centre = GetRectCentre(cut);
    if (angle != 0.0) {
        // A turned cut is centred as it lies in the layout frame: the middle
        // of its frame rectangle, turned back into the plan.
        const TslRect around = region->GetBoundingRect();
        const TslPoint pivot = GetRectCentre(around);
        std::vector<TslPoint> points = GetShapePoints(this);
        if (!points.empty()) {
            RotatePointsByAngle(pivot.x, pivot.y, -angle, points.data(), static_cast<int>(points.size()));
            TslRect framed {};
            GetPointsBounds(framed, points.data(), static_cast<int>(points.size()));
            centre = GetRectCentre(framed);
            RotatePointsByAngle(pivot.x, pivot.y, angle, &centre, 1);
        }
    }
    const TslRect arrow = m_marker->GetBoundingRect();
    const TslPoint arrowCentre = GetRectCentre(arrow);
    m_marker->Offset(centre.x - arrowCentre.x, centre.y - arrowCentre.y);
    if (angle != 0.0)
        m_marker->Rotate(angle, centre.x, centre.y);
}

CDirectionArrowShape* CPlanRegionCutShape::GetDirectionMarker()
{
    if (m_marker == nullptr)
        MakeDirectionMarker();
    return m_marker;
}

void CPlanRegionCutShape::SetDirection(int direction)
{
    if (m_marker == nullptr)
        MakeDirectionMarker();
    m_direction = direction;
    if (m_marker != nullptr)
        m_marker->SetDirection(direction);
}

TslCutPlacement* CPlanRegionCutShape::GetSavedPlacement()
{
    return m_savedPlacement.get();
}

void CPlanRegionCutShape::SetSavedPlacement(TslCutPlacement* placement)
{
    m_savedPlacement.reset(placement);
}

int CPlanRegionCutShape::GetRecordFlag()
{
    return m_recordFlag;
}

void CPlanRegionCutShape::SetRecordFlag(int flag)
{
    m_recordFlag = flag;
}

void CPlanRegionCutShape::SetRecordedPosition(int x, int y)
{
    m_recordedPos = { x, y };
}

TslPoint CPlanRegionCutShape::GetRecordedPosition()
{
    return m_recordedPos;
}

void CPlanRegionCutShape::SetRecordedAngle(double angle)
{
    m_recordedAngle = angle;
}

double CPlanRegionCutShape::GetRecordedAngle()
{
    return m_recordedAngle;
}

void CPlanRegionCutShape::SetGeneration(int generation)
{
    m_generation = generation;
}

int CPlanRegionCutShape::GetGeneration()
{
    return m_generation;
}
