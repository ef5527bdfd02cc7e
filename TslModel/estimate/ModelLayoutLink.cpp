#include "TslModel/estimate/ModelLayoutLink.h"

#include "TslModel/document/AreaCalculator.h"
#include "TslModel/plan/BorderShape.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/shapes/LayoutDirected.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/document/ModelParts.h"
#include "TslModel/plan/PlanRegionCutShape.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/geometry/PolygonGeometry.h"
#include "TslModel/shapes/PolygonShape.h"
#include "TslModel/shapes/RegionShape.h"
#include "TslModel/plan/SeamShape.h"
#include "TslModel/plan/walls/WallSectionShape.h"
#include "TslModel/shapes/ShapeBooleans.h"
#include "TslModel/shapes/ShapeCast.h"
#include "TslModel/shapes/ShapeKinds.h"
#include "TslModel/shapes/ShapeTypes.h"

#include <algorithm>
#include <cstddef>
#include <cmath>
#include <memory>
#include <typeinfo>
#include <vector>

namespace {

CPlanRegionShape* AsPlanRegion(CShape* shape)
{
    return ShapeCast<CPlanRegionShape>(shape);
}
CPlanRegionCutShape* AsCut(CShape* shape)
{
    return ShapeCast<CPlanRegionCutShape>(shape);
}

// The box of a polygon's vertices, every contour's.
struct ClipperBox {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
    bool empty = true;

    // Whether the two boxes share an area: boxes that only touch along a
    // side, or not at all, share none.
    bool Overlaps(const ClipperBox& other) const
    {
        return !empty && !other.empty && std::min(right, other.right) > std::max(left, other.left)
            && std::min(bottom, other.bottom) > std::max(top, other.top);
    }

    // Takes the point in; the first point taken is the whole box.
    void Add(double x, double y)
    {
        if (empty) {
            *this = { x, y, x, y, false };
            return;
        }
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
};

ClipperBox BoundsOf(const gpc_polygon& polygon)
{
    ClipperBox bounds;
    for (const gpc_vertex_list& contour : polygon.contour) {
        for (const gpc_vertex& v : contour.vertex)
            bounds.Add(v.x, v.y);
    }
    return bounds;
}

// The box of an outline's points as its clip polygon would have it: no more
// than the polygon's first thousand points.
ClipperBox BoundsOfOutlinePoints(const TslPoint* points, int count)
{
    ClipperBox bounds;
    for (int i = 0; i < std::clamp(count, 0, kMaxClipContourPoints); ++i)
        bounds.Add(points[i].x, points[i].y);
    return bounds;
}

// The box of the shape's outline, read without building its clip polygon.
ClipperBox OutlineBoundsOf(CShape* shape)
{
    thread_local std::vector<TslPoint> points(kMaxClipContourPoints);
    int count = 0;
    shape->GetOutlinePoints(points.data(), kMaxClipContourPoints, &count);
    return BoundsOfOutlinePoints(points.data(), count);
}

// The box of a wall's footprint as OutlineBoundsOf gives it. A footprint of
// straight plain lines has for its outline points the heads of its sides,
// which are read without gathering the points; any other goes the long way.
ClipperBox FootprintBoundsOf(CShape* footprint)
{
    if (typeid(*footprint) != typeid(CWallSectionShape))
        return OutlineBoundsOf(footprint);
    auto* section = static_cast<CWallSectionShape*>(footprint);
    ClipperBox bounds;
    int count = 0;
    for (int i = 0, n = section->GetSideCount(); i < n; ++i) {
        CLineShape* side = section->GetSide(i);
        if (side == nullptr)
            continue;
        if (typeid(*side) != typeid(CLineShape) || side->IsArc())
            return OutlineBoundsOf(footprint);
        if (count++ >= kMaxClipContourPoints)
            continue;
        const TslPoint head = side->GetHead();
        bounds.Add(head.x, head.y);
    }
    return bounds;
}

// The areas of the room's wall footprints inside its outline.
void MeasureWallAreasIn(CShape* room, std::vector<double>& areas)
{
    auto* parts = ShapeCast<CModelRoomParts>(room);
    // The outline becomes a clip polygon only for a footprint that may
    // reach into it; a plain outline's box is read off its points.
    gpc_polygon outline;
    bool haveOutline = false;
    bool haveBounds = false;
    ClipperBox outlineBounds;
    const auto measure = [&](CShape* section) {
        if (!haveBounds) {
            if (ShapeCast<CRegionShape>(room) == nullptr) {
                outlineBounds = OutlineBoundsOf(room);
            } else {
                ShapeToClipperPolygon(room, outline);
                outlineBounds = BoundsOf(outline);
                haveOutline = true;
            }
            haveBounds = true;
        }
        // Only the part of the footprint inside the outline is lost to the
        // floor: walls normally stand outside it, and taking their whole
        // footprint off would understate the room's area. A footprint whose
        // box meets the outline's in no area (a wall along a side, outside
        // it) has none inside and needs no clip.
        // A plain footprint's box is read off its points; one with holes (a
        // region) is boxed with them, as its clip polygon holds them.
        const bool plain = ShapeCast<CRegionShape>(section) == nullptr;
        if (plain && !outlineBounds.Overlaps(FootprintBoundsOf(section)))
            return;
        gpc_polygon footprint;
        ShapeToClipperPolygon(section, footprint);
        if (!plain && !outlineBounds.Overlaps(BoundsOf(footprint)))
            return;
        if (!haveOutline) {
            ShapeToClipperPolygon(room, outline);
            haveOutline = true;
        }
        gpc_polygon inside;
        const bool clipped = gpc_polygon_clip(GPC_INT, &footprint, &outline, &inside);
        const double area = clipped ? std::fabs(GetClipperPolygonArea(inside)) : 0.0;
        if (area > 0.0)
            areas.push_back(area);
    };
    const auto sectionAt = [parts](int i) -> CShape* {
        auto* wall = ShapeCast<CModelWallParts>(parts->GetRoomWallAt(i));
        return wall != nullptr && wall->IsWallUsed() != 0 ? wall->GetWallSectionShape() : nullptr;
    };
    // A wall asked for the first time is made then, which may change the
    // room's other walls: each is measured before the next is asked for.
    for (int i = 0; parts != nullptr && i < parts->GetRoomWallCount(); ++i) {
        if (CShape* section = sectionAt(i))
            measure(section);
    }
}

} // namespace

CModelManager* CModelLayoutLink::Model()
{
    CModelManager* model = GetLayoutEngineModel();
    return model != nullptr ? model : GetModelManager();
}

int CModelLayoutLink::GetMaterialInUseCount()
{
    return Model()->CollectMaterialsInUse();
}

CMaterial* CModelLayoutLink::GetMaterialInUseAt(int index)
{
    return Model()->GetMaterialInUseAt(index);
}

CObjectList* CModelLayoutLink::GetRegionsOfMaterial(CMaterial* material)
{
    return Model()->GetRegionsOfMaterial(material);
}

int CModelLayoutLink::GatherRegionsOfMaterialsInUse()
{
    return Model()->GatherRegionsOfMaterialsInUse();
}

CObjectList* CModelLayoutLink::TakeGatheredRegions(int index, CMaterial* material)
{
    return Model()->TakeGatheredRegions(index, material);
}

void CModelLayoutLink::DropGatheredRegions()
{
    Model()->DropGatheredRegions();
}

CMaterial* CModelLayoutLink::GetRegionMaterial(CShape* region)
{
    CPlanRegionShape* plan = AsPlanRegion(region);
    return plan != nullptr ? plan->GetMaterial() : nullptr;
}

int CModelLayoutLink::GetDirectionCode(CShape* shape)
{
    if (auto* directed = ShapeCast<CLayoutDirected>(shape))
        return directed->GetDirection();
    if (auto* floor = ShapeCast<CModelFloorParts>(shape))
        return floor->GetFloorLayoutDirection();
    if (auto* surface = ShapeCast<CModelSurfaceParts>(shape))
        return surface->GetSurfaceDirection();
    return 1;
}

TslPoint CModelLayoutLink::GetPatternStart(CShape* region)
{
    CPlanRegionShape* plan = AsPlanRegion(region);
    return plan != nullptr ? plan->GetPatternStart() : TslPoint {};
}

double CModelLayoutLink::GetLayoutAngle(CShape* region)
{
    // The pieces lie turned with their region; the roll lays them as the
    // frame had them.
    return ::GetLayoutAngle(AsPlanRegion(region));
}

double CModelLayoutLink::GetFreeAngle(CShape* owner)
{
    if (auto* room = ShapeCast<CModelRoomParts>(owner))
        return room->GetRoomLayoutAngle();
    if (auto* surface = ShapeCast<CModelSurfaceParts>(owner))
        return surface->GetSurfaceAngle();
    return 0.0;
}

bool CModelLayoutLink::GetWallBaseLine(CShape* wall, TslPoint& start, TslPoint& end)
{
    auto* parts = ShapeCast<CModelWallParts>(wall);
    CLineShape* line = parts != nullptr ? parts->GetWallSectionLine() : nullptr;
    if (line == nullptr)
        return false;
    start = line->GetHead();
    end = line->GetTail();
    return true;
}

int CModelLayoutLink::GetBorderKind(CShape* border)
{
    // The kind that decides whether a border's regions run along a side is
    // its cut style: only mitred (1) and inward (2) borders have one strip
    // per side, so only their strips have a side to turn the tiles by. The
    // layout frame of the strips reads it the same way.
    auto* strip = ShapeCast<CBorderShape>(border);
    return strip != nullptr ? strip->GetCutStyle() : 0;
}

int CModelLayoutLink::GetSeamCount(CShape* region)
{
    CPlanRegionShape* plan = AsPlanRegion(region);
    return plan != nullptr ? plan->GetSeamCount() : 0;
}

bool CModelLayoutLink::GetSeamEnds(CShape* region, int index, TslPoint& head, TslPoint& tail)
{
    CPlanRegionShape* plan = AsPlanRegion(region);
    CSeamShape* seam = plan != nullptr ? plan->GetSeamAt(index) : nullptr;
    if (seam == nullptr)
        return false;
    head = seam->GetHead();
    tail = seam->GetTail();
    return true;
}

int CModelLayoutLink::BuildCutRegions(CShape* region)
{
    CPlanRegionShape* plan = AsPlanRegion(region);
    if (plan == nullptr)
        return 0;
    // A region whose layout was never laid out gets its cuts now; one that
    // has them keeps the cuts the user edited.
    int count = plan->TransformCuts(0, 0.0, 0, 0, 0, 0);
    if (count == 0) {
        plan->RebuildCuts();
        count = plan->TransformCuts(0, 0.0, 0, 0, 0, 0);
    }
    return count;
}

CShape* CModelLayoutLink::GetCutRegionAt(CShape* region, int index)
{
    CPlanRegionShape* plan = AsPlanRegion(region);
    return plan != nullptr ? plan->GetCutAt(index) : nullptr;
}

int CModelLayoutLink::GetPieceFlag(CShape* piece)
{
    CPlanRegionCutShape* cut = AsCut(piece);
    return cut != nullptr ? cut->GetRecordFlag() : 0;
}

CShape* CModelLayoutLink::CopyPiece(CShape* piece)
{
    CPlanRegionCutShape* cut = AsCut(piece);
    if (cut == nullptr)
        return nullptr;
    CShape* copy = cut->Clone(nullptr, cut->GetOwner());
    if (CPlanRegionCutShape* copied = AsCut(copy)) {
        if (TslCutPlacement* kept = cut->GetSavedPlacement())
            copied->SetSavedPlacement(new TslCutPlacement(*kept));
    }
    return copy;
}

int CModelLayoutLink::GetLane(CShape* piece)
{
    CPlanRegionCutShape* cut = AsCut(piece);
    return cut != nullptr ? cut->GetRollId() : 0;
}

void CModelLayoutLink::SetLane(CShape* piece, int lane)
{
    if (CPlanRegionCutShape* cut = AsCut(piece))
        cut->SetRollId(lane);
}

void CModelLayoutLink::SetLabel(CShape* piece, const std::string& label)
{
    if (CPlanRegionCutShape* cut = AsCut(piece))
        cut->SetLabel(label);
}

std::string CModelLayoutLink::GetLabel(CShape* piece)
{
    CPlanRegionCutShape* cut = AsCut(piece);
    return cut != nullptr ? cut->GetLabel() : std::string();
}

bool CModelLayoutLink::GetKeptPosition(CShape* piece, TslPoint& position, int& lane)
{
    CPlanRegionCutShape* cut = AsCut(piece);
    TslCutPlacement* kept = cut != nullptr ? cut->GetSavedPlacement() : nullptr;
    if (kept == nullptr)
        return false;
    position = { kept->x, kept->y };
    lane = kept->rollId;
    return true;
}

namespace {

// The floor of a room (never a stairway's) whose region this is.
CFloorShape* RoomFloorOf(CShape* region)
{
    CPlanRegionShape* plan = AsPlanRegion(region);
    CShape* parent = plan != nullptr ? plan->GetParent() : nullptr;
    CShape* owner = plan != nullptr ? plan->GetOwner() : nullptr;
    if (parent == nullptr || parent->GetType() != TSL_SHAPE_FLOOR || owner == nullptr
        || owner->GetType() == TSL_SHAPE_STAIRWAY)
        return nullptr;
    return dynamic_cast<CFloorShape*>(parent);
}

} // namespace

int CModelLayoutLink::GetFreeDirection(CShape* region)
{
    CFloorShape* floor = RoomFloorOf(region);
    if (floor == nullptr || floor->IsDirectionFixed())
        return -1;
    const int code = floor->GetDirection();
    return code == 0 || code == 1 ? code : -1;
}

void CModelLayoutLink::TurnRegion(CShape* region, int direction)
{
    if (CFloorShape* floor = RoomFloorOf(region))
        floor->TurnDirection(direction);
}

bool CModelLayoutLink::IsRegionTurned(CShape* region)
{
    CFloorShape* floor = RoomFloorOf(region);
    return floor != nullptr && floor->IsDirectionTurned();
}

void CModelLayoutLink::StorePlacement(CShape* piece, TslPoint position, double angle)
{
    if (CPlanRegionCutShape* cut = AsCut(piece)) {
        cut->SetRecordedPosition(position.x, position.y);
        cut->SetRecordedAngle(angle);
    }
}

std::string CModelLayoutLink::GetOwnerName(CShape* owner)
{
    auto* room = ShapeCast<CModelRoomParts>(owner);
    return room != nullptr ? room->GetRoomName() : std::string();
}

int CModelLayoutLink::GetPieceCounter(CShape* owner)
{
    auto found = m_pieceCounters.find(owner);
    return found != m_pieceCounters.end() ? found->second : 0;
}

void CModelLayoutLink::SetPieceCounter(CShape* owner, int counter)
{
    m_pieceCounters[owner] = counter;
}

void CModelLayoutLink::GetWallAreasInRoom(CShape* room, std::vector<double>& areas)
{
    MeasureWallAreasIn(room, areas);
}

int CModelLayoutLink::GetPerimeterLessOpenings(CShape* room)
{
    auto* parts = ShapeCast<CModelRoomParts>(room);
    CShape* floor = parts != nullptr ? parts->GetRoomFloor() : nullptr;
    return floor != nullptr ? GetAreaCalculator()->GetFloorPerimeter(floor) : 0;
}

CModelLayoutLink* GetModelLayoutLink()
{
    static CModelLayoutLink link;
    return &link;
}
