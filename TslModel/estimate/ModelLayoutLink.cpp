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
#include "core/FetchLines.h"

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
// Of a region's parent and owner a measure reads the kind, the position and
// the links of the shape's own head; of a side, its first line.
constexpr std::size_t kFetchedHead = 192;
constexpr int kFetchedSides = 16;

// A region asked for ahead of its measure, by its exact kind (the lists
// measured hold plan regions): cheaper than a cast, for a hint.
CPlanRegionShape* FetchedPlanRegion(void* element)
{
    auto* shape = static_cast<CShape*>(element);
    return shape != nullptr && typeid(*shape) == typeid(CPlanRegionShape) ? static_cast<CPlanRegionShape*>(shape)
                                                                         : nullptr;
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

// The outline's area (GetOutlinePointsArea's) and its box from one read of
// its points, where each would read them afresh.
double MeasureOutline(CShape* shape, ClipperBox& bounds)
{
    thread_local std::vector<TslPoint> points(kMaxClipContourPoints);
    int count = 0;
    shape->GetOutlinePoints(points.data(), static_cast<int>(points.size()), &count);
    if (count > static_cast<int>(points.size())) {
        points.resize(static_cast<std::size_t>(count));
        shape->GetOutlinePoints(points.data(), count, &count);
    }
    count = std::clamp(count, 0, static_cast<int>(points.size()));
    bounds = BoundsOfOutlinePoints(points.data(), count);
    return GetPolygonArea(points.data(), count);
}

// The areas of the room's wall footprints inside its outline; the box of a
// plain outline may be given, read with its area. `built`: every wall of
// the room has been asked for already (the gathering walk asks for each),
// so that asking again makes none and the walls' footprints may all be
// fetched before the first is measured.
void MeasureWallAreasIn(CShape* room, const ClipperBox* plainBounds, std::vector<double>& areas, bool built)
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
                outlineBounds = plainBounds != nullptr ? *plainBounds : OutlineBoundsOf(room);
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
    if (!built) {
        // A wall asked for the first time is made then, which may change
        // the room's other walls: each is measured before the next is
        // asked for.
        for (int i = 0; parts != nullptr && i < parts->GetRoomWallCount(); ++i) {
            if (CShape* section = sectionAt(i))
                measure(section);
        }
        return;
    }
    // A large plan's footprints are far from the cache by now, and one
    // wall's measure takes too long for the next wall's reads to start
    // while it runs: the sections, then their sides, are fetched for all
    // the room's walls at once, so that their waits overlap.
    constexpr int kFetchedWalls = 16;
    CShape* sections[kFetchedWalls];
    int fetched = 0;
    const int walls = parts != nullptr ? parts->GetRoomWallCount() : 0;
    const int ahead = std::min(walls, kFetchedWalls);
    for (int i = 0; i < ahead; ++i) {
        if (CShape* section = sectionAt(i)) {
            sections[fetched++] = section;
            // The kind and the side list (at 64 onward) lie on two lines.
            __builtin_prefetch(section);
            __builtin_prefetch(reinterpret_cast<const char*>(section) + 64);
        }
    }
    for (int k = 0; k < fetched; ++k) {
        if (typeid(*sections[k]) != typeid(CWallSectionShape))
            continue;
        auto* footprint = static_cast<CWallSectionShape*>(sections[k]);
        for (int j = 0, n = footprint->GetSideCount(); j < n; ++j)
            __builtin_prefetch(footprint->GetSide(j));
    }
    for (int k = 0; k < fetched; ++k)
        measure(sections[k]);
    for (int i = ahead; i < walls; ++i) {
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
    // Each room's walls and floor are measured right after the walk has
    // read them: by the time its material's estimate asks, at thousands of
    // rooms, none of them would still be in the cache.
    m_roomMeasures.clear();
    return Model()->GatherRegionsOfMaterialsInUse([this](CShape* room) {
        CRoomMeasures& measures = m_roomMeasures[room];
        ClipperBox bounds;
        measures.outlineArea = MeasureOutline(room, bounds);
        measures.wallAreas.clear();
        MeasureWallAreasIn(room, &bounds, measures.wallAreas, true);
        measures.perimeter = MeasurePerimeter(room);
    });
}

CObjectList* CModelLayoutLink::TakeGatheredRegions(int index, CMaterial* material)
{
    return Model()->TakeGatheredRegions(index, material);
}

void CModelLayoutLink::DropGatheredRegions()
{
    Model()->DropGatheredRegions();
    m_roomMeasures.clear();
}

CMaterial* CModelLayoutLink::GetRegionMaterial(CShape* region)
{
    CPlanRegionShape* plan = AsPlanRegion(region);
    return plan != nullptr ? plan->GetMaterial() : nullptr;
}

void CModelLayoutLink::FetchRegionsAhead(CObjectList* regions, int next)
{
    if (regions == nullptr)
        return;
    // The third's kind is not known until its line is in: the lines a plan
    // region takes are asked for.
    FetchLines(regions->GetAt(next + 2), sizeof(CPlanRegionShape));
    if (CPlanRegionShape* second = FetchedPlanRegion(regions->GetAt(next + 1))) {
        second->FetchSideList();
        FetchLines(second->GetParent(), kFetchedHead);
        FetchLines(second->GetOwner(), kFetchedHead);
    }
    if (CPlanRegionShape* first = FetchedPlanRegion(regions->GetAt(next)))
        first->FetchSides(kFetchedSides);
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
    const auto measured = m_roomMeasures.find(room);
    if (measured != m_roomMeasures.end()) {
        areas.insert(areas.end(), measured->second.wallAreas.begin(), measured->second.wallAreas.end());
        return;
    }
    MeasureWallAreas(room, areas);
}

bool CModelLayoutLink::GetMeasuredOutlineArea(CShape* room, double& area)
{
    const auto measured = m_roomMeasures.find(room);
    if (measured == m_roomMeasures.end())
        return false;
    area = measured->second.outlineArea;
    return true;
}

void CModelLayoutLink::MeasureWallAreas(CShape* room, std::vector<double>& areas)
{
    MeasureWallAreasIn(room, nullptr, areas, false);
}

int CModelLayoutLink::GetPerimeterLessOpenings(CShape* room)
{
    const auto measured = m_roomMeasures.find(room);
    return measured != m_roomMeasures.end() ? measured->second.perimeter : MeasurePerimeter(room);
}

int CModelLayoutLink::MeasurePerimeter(CShape* room)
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
