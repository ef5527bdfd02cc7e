#include "TslModel/plan/walls/WallShape.h"
#include "TslModel/shapes/TurnRecord.h"

#include "TslModel/notify/ChangeNotifier.h"
#include "TslModel/document/ViewFlags.h"
#include "TslModel/plan/walls/DoorLink.h"
#include "TslModel/plan/walls/DoorShape.h"
#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/shapes/OutlineSideOffset.h"
#include "TslModel/plan/HoleShape.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/shapes/PolygonShape.h"
#include "TslModel/shapes/RegionShape.h"
#include "TslModel/shapes/ShapeBooleans.h"
#include "TslModel/plan/ShapeFactory.h"
#include "TslModel/shapes/ShapeCast.h"
#include "TslModel/shapes/ShapeHolder.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "TslModel/shapes/SideBands.h"
#include "TslModel/plan/walls/WallLayer.h"
#include "TslModel/plan/walls/WallLayerManager.h"
#include "TslModel/plan/walls/WallSectionShape.h"
#include "TslModel/plan/walls/WindowShape.h"
#include "core/SystemSetting.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int kMaxOpeningPoints = 32;

std::vector<TslPoint> OutlineOf(CShape* shape, int limit)
{
    std::vector<TslPoint> points(static_cast<size_t>(limit));
    int count = 0;
    shape->GetOutlinePoints(points.data(), limit, &count);
    points.resize(static_cast<size_t>(std::clamp(count, 0, limit)));
    return points;
}

// The extent of the points along the direction (c, s).
std::pair<double, double> SpanAlong(const std::vector<TslPoint>& points, double c, double s)
{
    double lo = std::numeric_limits<double>::max();
    double hi = std::numeric_limits<double>::lowest();
    for (const TslPoint& p : points) {
        const double t = p.x * c + p.y * s;
        lo = std::min(lo, t);
        hi = std::max(hi, t);
    }
    return { lo, hi };
}

// A straight side along an axis: a face along it is not turned to lay its
// cuts out.
bool IsAlongAxis(CLineShape* side)
{
    TslPoint head;
    TslPoint tail;
    side->GetEnds(head, tail);
    return !side->IsArc() && (head.x == tail.x || head.y == tail.y);
}

} // namespace

CPolygonShape* MakeWallFacePolygon(
    CLineShape* side, const std::array<int32_t, CWallShape::kBandCount>& heights, int band, int thickness)
{
    int below = 0;
    for (int i = 0; i < band; ++i)
        below += heights[static_cast<size_t>(i)];
    return MakeSideBand(side, heights[static_cast<size_t>(band)], below, thickness);
}

bool MakeWallFaceSides(CLineShape* side, const std::array<int32_t, CWallShape::kBandCount>& heights, int band,
    int thickness, TslPoint& at, std::array<TslSide, 4>& sides)
{
    int below = 0;
    for (int i = 0; i < band; ++i)
        below += heights[static_cast<size_t>(i)];
    return MakeSideBandSides(side, heights[static_cast<size_t>(band)], below, thickness, at, sides);
}

namespace {

// The materials a report about a wall touches: those of its layers' plan
// regions and of its face, which covers the wall while no layer carries a
// material. Taking the wall out of use or back changes what they need.
void CollectWallMaterials(CShape* subject, std::vector<CMaterial*>& materials)
{
    auto* wall = dynamic_cast<CWallShape*>(subject);
    if (wall == nullptr)
        return;
    auto add = [&](CPlanRegionShape* region) {
        CMaterial* material = region != nullptr ? region->GetMaterial() : nullptr;
        if (material != nullptr && std::find(materials.begin(), materials.end(), material) == materials.end())
            materials.push_back(material);
    };
    CWallLayerManager* layers = wall->GetLayerManager();
    for (int l = 0; layers != nullptr && l < layers->GetCount(); ++l) {
        CWallLayer* layer = layers->GetLayerAt(l);
        for (int r = 0; layer != nullptr && r < layer->GetPlanRegionCount(); ++r)
            add(layer->GetPlanRegionAt(r));
    }
    add(wall->GetPlanRegion());
}

} // namespace

CWallShape::CWallShape(int wallHeight, int thickness, CShape* parent, CShape* room, CLineShape* baseSide)
    : CWallShapeBase(parent, room)
{
    static const bool collectorInstalled
        = (GetChangeNotifier()->SetMaterialCollector(TSL_SHAPE_WALL, &CollectWallMaterials), true);
    (void)collectorInstalled;
    const TslPoint at = room != nullptr ? room->GetAbsolutePosition() : TslPoint {};
    CShape::SetPosition(at.x, at.y);
    m_data = 0;
    CSystemSetting* settings = GetSystemSetting();
    m_showWallBase = settings->GetShowWallBase();
    m_showExpanded = settings->GetShowExpandWallCeiling();
    m_bandHeights.fill(m_height);
    m_layerManager = new CWallLayerManager(room, this);
    m_thickness = thickness;
    m_height = wallHeight;
    m_bandHeights[0] = wallHeight;
    m_baseSide = baseSide;
    RebuildFace();
    // RefreshLayers would set the face's sides again from the polygon the
    // face was just made of, which only matters where that clears cuts (a
    // slanted face, see RebuildFace) or lays a roll out again (while
    // estimating); elsewhere only the layers are fitted.
    if (m_face != nullptr && IsAlongAxis(m_baseSide) && GetViewFlags()->GetEstimateState() != 1)
        m_layerManager->FitToWall();
    else
        RefreshLayers();
    UpdateWallSection();
}

CWallShape::~CWallShape()
{
    if (CChangeNotifier* hub = CChangeNotifier::GetIfAlive())
        hub->UnregisterLiving(this);
    // A link this wall made may hold a door of another wall, one that joined
    // it from the neighbouring room: that door leaves the link before the
    // link is freed below, so it never points at freed memory.
    for (auto& entry : m_doorLinks) {
        for (int end : { 1, 0 }) {
            CDoorShape* door = entry.second != nullptr ? entry.second->GetEnd(end) : nullptr;
            if (door != nullptr && door->GetLink() == entry.second)
                entry.second->Detach(door);
        }
    }
    DestroyChildren(m_doors);
    DestroyChildren(m_windows);
    DestroyChildren(m_holes);
    DestroyChild(m_face);
    m_face = nullptr;
    delete m_layerManager;
    m_layerManager = nullptr;
    DestroyChild(m_section);
    m_section = nullptr;
    for (auto& entry : m_doorLinks)
        delete entry.second;
    m_doorLinks.clear();
}

void CWallShape::Destroy()
{
    // A model destroyed at exit may outlive the hub: never remake it then.
    if (CChangeNotifier* hub = CChangeNotifier::GetIfAlive())
        hub->UnregisterLiving(this);
    CShape::Destroy();
}

CWallRoom* CWallShape::Room()
{
    // Asked four times for each layout of the section: the cross cast is
    // made again only for another owner.
    if (m_owner != m_roomOwner) {
        m_room = ShapeCast<CWallRoom>(m_owner);
        m_roomOwner = m_owner;
    }
    return m_room;
}

int CWallShape::OnNotify(CShape* subject, int)
{
    return subject != nullptr && subject->IsTransient() != 0 ? 1 : 0;
}

int CWallShape::IsTransient()
{
    return 0;
}

int CWallShape::GetType()
{
    return 14;
}

TslRect CWallShape::GetBoundingRect()
{
    // The box of its own outline, which the shape default already gives.
    return CShape::GetBoundingRect();
}

CShape* CWallShape::HitTest(int x, int y)
{
    if (m_showExpanded != 0 && m_showWallBase != 0) {
        for (int i = 0; i < m_layerManager->GetCount(); ++i) {
            CWallLayer* layer = m_layerManager->GetLayerAt(i);
            if (layer != nullptr && layer->HitTest(x, y) != nullptr)
                return layer;
        }
    } else if (m_section != nullptr && m_showWallBase != 0 && m_section->HitTest(x, y) != nullptr) {
        return m_section;
    }
    return nullptr;
}

void CWallShape::GetOutlinePoints(TslPoint* points, int capacity, int* count)
{
    if (m_face == nullptr) {
        *count = 0;
        return;
    }
    m_face->GetOutlinePoints(points, capacity, count);
}

CShape* CWallShape::Clone(CShape*, CShape*)
{
    return nullptr;
}

void CWallShape::MirrorX(int x, int y)
{
    for (int i = 0; i < m_doors.GetCount(); ++i)
        static_cast<CShape*>(m_doors.GetAt(i))->MirrorX(x, y);
    for (int i = 0; i < m_windows.GetCount(); ++i)
        static_cast<CShape*>(m_windows.GetAt(i))->MirrorX(x, y);
    for (int i = 0; i < m_layerManager->GetCount(); ++i)
        m_layerManager->GetLayerAt(i)->MirrorX(x, y);
    // A hole is placed by its own outline; nothing rebuilds it from the side.
    for (int i = 0; i < m_holes.GetCount(); ++i)
        static_cast<CShape*>(m_holes.GetAt(i))->MirrorX(x, y);
    if (m_section != nullptr)
        m_section->MirrorX(x, y);
}

void CWallShape::MirrorY(int x, int y)
{
    for (int i = 0; i < m_doors.GetCount(); ++i)
        static_cast<CShape*>(m_doors.GetAt(i))->MirrorY(x, y);
    for (int i = 0; i < m_windows.GetCount(); ++i)
        static_cast<CShape*>(m_windows.GetAt(i))->MirrorY(x, y);
    for (int i = 0; i < m_layerManager->GetCount(); ++i)
        m_layerManager->GetLayerAt(i)->MirrorY(x, y);
    // A hole is placed by its own outline; nothing rebuilds it from the side.
    for (int i = 0; i < m_holes.GetCount(); ++i)
        static_cast<CShape*>(m_holes.GetAt(i))->MirrorY(x, y);
    if (m_section != nullptr)
        m_section->MirrorY(x, y);
}

void CWallShape::Rotate(double angle, int cx, int cy)
{
    TslPoint at = GetAbsolutePosition();
    RotatePointsByAngle(cx, cy, angle, &at, 1);
    CShape::SetPosition(at.x, at.y);
    at = GetAbsolutePosition();
    auto turn = [&](CShape* s) {
        if (s != nullptr)
            s->Rotate(angle, at.x, at.y);
    };
    for (int i = 0; i < m_doors.GetCount(); ++i)
        turn(static_cast<CShape*>(m_doors.GetAt(i)));
    for (int i = 0; i < m_windows.GetCount(); ++i)
        turn(static_cast<CShape*>(m_windows.GetAt(i)));
    for (int i = 0; i < m_layerManager->GetCount(); ++i)
        turn(m_layerManager->GetLayerAt(i));
    for (int i = 0; i < m_holes.GetCount(); ++i)
        turn(static_cast<CShape*>(m_holes.GetAt(i)));
    turn(m_section);
}

void CWallShape::KeepTurnState(CTurnRecord& record)
{
    CShape::KeepTurnState(record);
    auto keep = [&](CShape* s) {
        if (s != nullptr)
            s->KeepTurnState(record);
    };
    for (int i = 0; i < m_doors.GetCount(); ++i)
        keep(static_cast<CShape*>(m_doors.GetAt(i)));
    for (int i = 0; i < m_windows.GetCount(); ++i)
        keep(static_cast<CShape*>(m_windows.GetAt(i)));
    for (int i = 0; i < m_layerManager->GetCount(); ++i)
        keep(m_layerManager->GetLayerAt(i));
    for (int i = 0; i < m_holes.GetCount(); ++i)
        keep(static_cast<CShape*>(m_holes.GetAt(i)));
    keep(m_section);
}

void CWallShape::Offset(int dx, int dy)
{
    m_x += dx;
    m_y += dy;
}

void CWallShape::NotifyChanged()
{
    UpdateWallSection();
    RefreshLayers();
    UpdateDoors();
    UpdateWindows();
    UpdateOpenings();
}

int CWallShape::GetChildCount()
{
    return 0;
}

CShape* CWallShape::GetChildAt(int)
{
    return nullptr;
}

CShape* CWallShape::HitTestChild(int x, int y)
{
    for (int i = 0; i < m_doors.GetCount(); ++i) {
        if (CShape* hit = static_cast<CShape*>(m_doors.GetAt(i))->HitTestChild(x, y))
            return hit;
    }
    for (int i = 0; i < m_windows.GetCount(); ++i) {
        if (CShape* hit = static_cast<CShape*>(m_windows.GetAt(i))->HitTestChild(x, y))
            return hit;
    }
    for (int i = 0; i < m_holes.GetCount(); ++i) {
        auto* hole = static_cast<CHoleShape*>(m_holes.GetAt(i));
        if (IsHoleOnFace(hole) == 0)
            continue;
        if (CShape* hit = hole->HitTestChild(x, y))
            return hit;
    }
    return nullptr;
}

CWallLayerManager* CWallShape::GetLayerManager()
{
    return m_layerManager;
}

void CWallShape::CopyLayersFrom(CWallLayerManager* other)
{
    if (other == nullptr)
        return;
    m_layerManager->SetAnchor(other->GetAnchor());
    m_layerManager->SetCount(other->GetCount());
    m_layerManager->FitToWall();
    const int n = std::min(m_layerManager->GetCount(), other->GetCount());
    for (int i = 0; i < n; ++i) {
        CWallLayer* mine = m_layerManager->GetLayerAt(i);
        CWallLayer* theirs = other->GetLayerAt(i);
        mine->SetHeight(theirs->GetHeight());
        mine->SetMaterial(theirs->GetMaterial());
        mine->SetDirection(theirs->GetDirection());
    }
}

CWallSectionShape* CWallShape::GetWallSection()
{
    return m_showWallBase != 0 ? m_section : nullptr;
}

int CWallShape::GetNeighbourThickness(CLineShape* side)
{
    CWallRoom* room = Room();
    CWallShapeBase* wall = room != nullptr ? room->GetWallBySide(side) : nullptr;
    if (wall == nullptr)
        return GetSystemSetting()->GetDefWallThick();
    if (wall->IsBaseShown() == 0)
        return 0;
    return wall->GetThickness();
}

void CWallShape::UpdateWallSection()
{
    CWallRoom* room = Room();
    CPolygonShape* outline = room != nullptr ? room->GetWallOutline() : nullptr;
    if (outline == nullptr || m_baseSide == nullptr)
        return;
    int index = outline->GetSideCount();
    for (int i = 0; i < outline->GetSideCount(); ++i) {
        if (outline->GetSideAt(i) == m_baseSide) {
            index = i;
            break;
        }
    }
    CLineShape* previous = outline->GetPrevSide(m_baseSide);
    CLineShape* next = outline->GetNextSide(m_baseSide);
    std::array<TslSide, 4> ring;
    if (!MakeOutlineSideRing(outline, index, GetNeighbourThickness(m_baseSide),
            GetNeighbourThickness(previous), GetNeighbourThickness(next), ring))
        return;
    if (m_section == nullptr) {
        // A new section takes the ring's sides without a footprint polygon
        // between, placed where that polygon would stand: at the owner
        // reference's position.
        CShape* anchor = outline->GetOwner();
        const TslPoint at = anchor != nullptr ? anchor->GetAbsolutePosition() : TslPoint {};
        m_section = GetShapeFactory()->CreateWallSection(
            ring.data(), static_cast<int>(ring.size()), at, this, m_thickness, m_owner, this);
    } else {
        CShapeHolder holder;
        CPolygonShape* footprint = MakeRingPolygon(ring, outline->GetParent(), outline->GetOwner());
        if (footprint == nullptr)
            return;
        holder.SetShape(footprint);
        m_section->Reset(footprint, this, m_thickness);
    }
    if (m_section != nullptr && m_section->GetParent() != this) {
        // The section belongs to this wall whatever the footprint's parent
        // was; it keeps its place in the plan.
        const TslPoint at = m_section->GetAbsolutePosition();
        m_section->SetParent(this);
        m_section->SetOwner(m_owner);
        m_section->SetPosition(at.x, at.y);
    }
}

CLineShape* CWallShape::GetBaseSide()
{
    return m_baseSide;
}

void CWallShape::SetLayoutDirection(int direction)
{
    if (m_face != nullptr)
        m_face->SetDirection(direction);
}

int CWallShape::GetLayoutAngle(CPlanRegionShape*, double& angle)
{
    if (m_baseSide == nullptr)
        return 0;
    TslPoint head;
    TslPoint tail;
    m_baseSide->GetEnds(head, tail);
    angle = GetVectorAngle(head, tail);
    return 1;
}

CPlanRegionShape* CWallShape::GetPlanRegion()
{
    return m_face;
}

CPlanRegionShape* CWallShape::GetCoveringFace()
{
    if (m_face == nullptr || m_face->GetMaterial() == nullptr)
        return nullptr;
    for (int l = 0; l < m_layerManager->GetCount(); ++l) {
        CWallLayer* layer = m_layerManager->GetLayerAt(l);
        for (int r = 0; layer != nullptr && r < layer->GetPlanRegionCount(); ++r) {
            CPlanRegionShape* region = layer->GetPlanRegionAt(r);
            if (region != nullptr && region->GetMaterial() != nullptr)
                return nullptr;
        }
    }
    return m_face;
}

CShape* CWallShape::GetWallCoveringFace()
{
    return GetCoveringFace();
}

int CWallShape::GetBandHeight(int index)
{
    return m_bandHeights[static_cast<size_t>(index)];
}

void CWallShape::SetBandHeight(int height, int index)
{
    m_bandHeights[static_cast<size_t>(index)] = height;
}

int CWallShape::IsBaseShown()
{
    return m_showWallBase;
}

void CWallShape::SetBaseShown(int flag)
{
    const bool changed = flag != m_showWallBase;
    m_showWallBase = flag;
    if (changed) {
        if (CWallRoom* room = Room()) {
            CPolygonShape* outline = room->GetWallOutline();
            if (outline != nullptr && m_baseSide != nullptr) {
                for (CLineShape* side :
                    { outline->GetPrevSide(m_baseSide), outline->GetNextSide(m_baseSide) }) {
                    CWallShapeBase* wall = side != nullptr ? room->GetWallBySide(side) : nullptr;
                    if (wall != nullptr && wall != this)
                        wall->UpdateWallSection();
                }
            }
        }
        for (int i = 0; i < m_doors.GetCount(); ++i)
            GetChangeNotifier()->NotifyNow(static_cast<CShape*>(m_doors.GetAt(i)), flag == 0 ? 2 : 1);
    }
    GetChangeNotifier()->Notify(this, 4, 1);
}

int CWallShape::IsExpandedShown()
{
    return m_showExpanded;
}

void CWallShape::SetExpandedShown(int flag)
{
    m_showExpanded = flag;
    GetChangeNotifier()->Notify(this, 4, 1);
}

int CWallShape::GetDoorCount()
{
    return m_doors.GetCount();
}

CDoorShape* CWallShape::GetDoorAt(int index)
{
    return static_cast<CDoorShape*>(m_doors.GetAt(index));
}

void CWallShape::AddDoor(CDoorShape* door, CDoorLink* link)
{
    if (door == nullptr)
        return;
    m_doors.Add(door);
    if (link == nullptr) {
        if (door->GetLink() == nullptr) {
            auto* fresh = new CDoorLink;
            fresh->Attach(door, 1);
            m_doorLinks[door] = fresh;
        } else if (door->GetLink()->IsFirstEnd(door) != 0) {
            m_doorLinks[door] = door->GetLink();
            door->GetLink()->SetFreedByDoors(0);
        }
    } else {
        link->Attach(door, 0);
    }
    RefreshLayers();
    UpdateOpenings();
    if (CWallRoom* room = Room()) {
        if (CShape* floor = room->GetWallFloor())
            GetChangeNotifier()->Subscribe(door, floor, 15);
    }
    if (m_showWallBase != 0)
        GetChangeNotifier()->NotifyNow(door, 1);
}

CDoorLink* CWallShape::GetMappedLink(CDoorShape* door)
{
    auto it = m_doorLinks.find(door);
    return it != m_doorLinks.end() ? it->second : nullptr;
}

void CWallShape::RemoveDoorAt(int index)
{
    if (index < 0 || index >= m_doors.GetCount())
        return;
    auto* door = static_cast<CDoorShape*>(m_doors.RemoveAt(index));
    auto mapped = m_doorLinks.find(door);
    if (mapped != m_doorLinks.end()) {
        CDoorLink* link = mapped->second;
        m_doorLinks.erase(mapped);
        // The door may be put on another wall with its pairing, so a link
        // that still serves a door goes along with the doors; one that none
        // holds any more (dissolved, or left for another link) is freed here.
        if (link != nullptr) {
            if (link->IsInUse() != 0)
                link->SetFreedByDoors(1);
            else
                delete link;
        }
    }
    RefreshLayers();
    UpdateOpenings();
    GetChangeNotifier()->NotifyNow(door, 2);
    GetChangeNotifier()->UnregisterObject(door);
}

void CWallShape::RemoveDoor(CDoorShape* door)
{
    RemoveDoorAt(m_doors.Find(door));
}

void CWallShape::UpdateDoors()
{
    for (int i = 0; i < m_doors.GetCount(); ++i) {
        auto* door = static_cast<CShape*>(m_doors.GetAt(i));
        GetChangeNotifier()->NotifyNow(door, 2);
        door->NotifyChanged();
        GetChangeNotifier()->NotifyNow(door, 1);
    }
}

int CWallShape::GetWindowCount()
{
    return m_windows.GetCount();
}

CWindowShape* CWallShape::GetWindowAt(int index)
{
    return static_cast<CWindowShape*>(m_windows.GetAt(index));
}

void CWallShape::AddWindow(CWindowShape* window)
{
    if (window == nullptr)
        return;
    m_windows.Add(window);
    RefreshLayers();
    UpdateOpenings();
}

void CWallShape::RemoveWindowAt(int index)
{
    if (index < 0 || index >= m_windows.GetCount())
        return;
    m_windows.RemoveAt(index);
    RefreshLayers();
    UpdateOpenings();
}

void CWallShape::RemoveWindow(CWindowShape* window)
{
    RemoveWindowAt(m_windows.Find(window));
}

void CWallShape::UpdateWindows()
{
    for (int i = 0; i < m_windows.GetCount(); ++i)
        static_cast<CShape*>(m_windows.GetAt(i))->NotifyChanged();
}

int CWallShape::GetHoleCount()
{
    return m_holes.GetCount();
}

CHoleShape* CWallShape::GetHoleAt(int index)
{
    return static_cast<CHoleShape*>(m_holes.GetAt(index));
}

int CWallShape::KeepsHole(CHoleShape* hole)
{
    return IsHoleOnFace(hole);
}

int CWallShape::IsHoleOnFace(CHoleShape* hole)
{
    if (hole == nullptr || hole->GetOutline() == nullptr)
        return 0;
    CPolygonShape* face = MakeFacePolygon();
    if (face == nullptr)
        return 0;
    CShapeFactory* factory = GetShapeFactory();
    CRegionShape* faceRegion = factory->CreateRegion(face, nullptr, nullptr);
    CRegionShape* holeRegion = factory->CreateRegion(hole->GetOutline(), nullptr, nullptr);
    const int inside = ClassifyShapeOverlap(holeRegion, faceRegion) == 1 ? 1 : 0;
    DestroyChild(holeRegion);
    DestroyChild(faceRegion);
    DestroyChild(face);
    return inside;
}

int CWallShape::AddHole(CHoleShape* hole)
{
    if (hole == nullptr || hole->GetOutline() == nullptr)
        return 0;
    CPolygonShape* face = MakeFacePolygon();
    if (face == nullptr)
        return 0;
    CShapeFactory* factory = GetShapeFactory();
    CRegionShape* faceRegion = factory->CreateRegion(face, nullptr, nullptr);
    CRegionShape* holeRegion = factory->CreateRegion(hole->GetOutline(), nullptr, nullptr);
    bool accepted = false;
    switch (ClassifyShapeOverlap(holeRegion, faceRegion)) {
    case 1:
        accepted = true;
        break;
    case 0: {
        // A notch is fine; a hole that cuts the face in two is not.
        CObjectList* pieces = BooleanOpShapes(faceRegion, holeRegion, 0);
        accepted = pieces != nullptr && pieces->GetCount() == 1;
        DeleteShapeList(pieces);
        break;
    }
    default:
        break;
    }
    DestroyChild(holeRegion);
    DestroyChild(faceRegion);
    DestroyChild(face);
    if (!accepted)
        return 0;
    m_holes.Add(hole);
    RefreshLayers();
    UpdateOpenings();
    return 1;
}

CHoleShape* CWallShape::RemoveHoleAt(int index)
{
    if (index < 0 || index >= m_holes.GetCount())
        return nullptr;
    auto* hole = static_cast<CHoleShape*>(m_holes.RemoveAt(index));
    RefreshLayers();
    // The layers were rebuilt whole and the face still has the hole cut out:
    // both take the remaining openings again, as after a door or window.
    UpdateOpenings();
    return hole;
}

int CWallShape::RemoveHole(CHoleShape* hole)
{
    const int index = m_holes.Find(hole);
    if (index < 0)
        return 0;
    RemoveHoleAt(index);
    return 1;
}

void CWallShape::OnHoleChanged()
{
    NotifyChanged();
}

void CWallShape::UpdateOpenings()
{
    if (m_face == nullptr)
        return;
    m_face->RemoveAllHoles();
    std::vector<CShape*> shapes;
    for (int i = 0; i < m_holes.GetCount(); ++i)
        shapes.push_back(static_cast<CHoleShape*>(m_holes.GetAt(i))->GetOutline());
    for (int i = 0; i < m_doors.GetCount(); ++i)
        shapes.push_back(static_cast<CDoorShape*>(m_doors.GetAt(i))->GetWallOpening());
    for (int i = 0; i < m_windows.GetCount(); ++i)
        shapes.push_back(static_cast<CWindowShape*>(m_windows.GetAt(i))->GetWallOpening());
    CObjectList kept;
    for (CShape* shape : shapes) {
        if (shape == nullptr)
            continue;
        // The face takes the one clone (and frees what it cannot place). The
        // clones hang under the face so that its cut-outs follow the wall
        // when the room is moved, which rebuilds nothing.
        if (CShape* toFace = shape->Clone(m_face, m_face))
            m_face->AddHole(toFace);
        if (CShape* copy = shape->Clone(m_face, m_face))
            kept.Add(copy);
    }
    m_layerManager->CutOpenings(&kept);
    DestroyChildren(kept);
}

int CWallShape::OpeningsDisjoint(CObjectList& list, CShape* shape, int skip)
{
    if (shape == nullptr || m_baseSide == nullptr)
        return 0;
    // Openings on one wall clash when their spans along the wall overlap:
    // two outlines can cross without either holding a corner of the other
    // (a narrow deep window inside a door's width).
    double s = 0.0;
    double c = 1.0;
    TslPoint head;
    TslPoint tail;
    m_baseSide->GetEnds(head, tail);
    GetUnitVector(head, tail, s, c);
    const std::vector<TslPoint> own = OutlineOf(shape, kMaxOpeningPoints);
    if (own.empty())
        return 1;
    const auto [lo, hi] = SpanAlong(own, c, s);
    for (int i = 0; i < list.GetCount(); ++i) {
        if (i == skip)
            continue;
        auto* other = static_cast<CShape*>(list.GetAt(i));
        if (other == nullptr)
            continue;
        const std::vector<TslPoint> theirs = OutlineOf(other, kMaxOpeningPoints);
        if (theirs.empty())
            continue;
        const auto [olo, ohi] = SpanAlong(theirs, c, s);
        if (hi > olo + 0.5 && ohi > lo + 0.5)
            return 0;
    }
    return 1;
}

int CWallShape::CanPlaceOpening(CShape* opening, int ownIndex)
{
    if (opening == nullptr)
        return 0;
    const int type = opening->GetType();
    const int windowSkip = type == 11 ? ownIndex : -1;
    const int doorSkip = type == 12 ? ownIndex : -1;
    return OpeningsDisjoint(m_windows, opening, windowSkip) != 0
            && OpeningsDisjoint(m_doors, opening, doorSkip) != 0
        ? 1
        : 0;
}

void CWallShape::SetThickness(int thickness)
{
    m_thickness = thickness;
}

int CWallShape::GetThickness()
{
    return m_thickness;
}

CPolygonShape* CWallShape::MakeFacePolygon()
{
    if (m_baseSide == nullptr)
        return nullptr;
    return MakeWallFacePolygon(m_baseSide, m_bandHeights, m_currentBand, m_thickness);
}

void CWallShape::RebuildFace()
{
    // The face is made from the band's sides, as a copy of the band's polygon
    // would be, without the polygon.
    TslPoint at;
    std::array<TslSide, 4> sides;
    if (m_baseSide == nullptr
        || !MakeWallFaceSides(m_baseSide, m_bandHeights, m_currentBand, m_thickness, at, sides))
        return;
    CChangeNotifier* hub = GetChangeNotifier();
    const int previous = hub->EnableNotifications(0);
    DestroyChild(m_face);
    m_face = GetShapeFactory()->CreatePlanRegion(
        at, sides.data(), static_cast<int>(sides.size()), m_owner, this);
    hub->EnableNotifications(previous);
    if (m_face != nullptr) {
        m_face->SetOutlineHandles(0);
        m_face->SetHoleHandles(0);
        // The face's sides are set again next (RefreshLayers), which clears
        // the cuts a full rebuild would make. Those cuts are built in the
        // frame of the wall's line; a slanted face is turned there and back,
        // which moves it by the rounding, and keeps the full rebuild.
        if (IsAlongAxis(m_baseSide))
            m_face->NotifyChangedWithoutCuts();
        else
            m_face->NotifyChanged();
        m_face->SetData(m_currentBand);
    }
}

void CWallShape::RefreshLayers()
{
    if (CPolygonShape* polygon = MakeFacePolygon()) {
        if (m_face != nullptr)
            m_face->CopySidesFrom(polygon);
        DestroyChild(polygon);
    }
    m_layerManager->FitToWall();
}

int CWallShape::GetHeight()
{
    return m_height;
}

void CWallShape::SetHeight(int height)
{
    m_height = height;
    m_bandHeights[0] = height;
}

int CWallShape::GetUsed()
{
    return m_showWallBase;
}

void CWallShape::SetUsed(int used)
{
    SetBaseShown(used);
}

int CWallShape::GetVisible()
{
    return m_showExpanded;
}

void CWallShape::SetVisible(int visible)
{
    SetExpandedShown(visible);
}

CShape* CWallShape::GetWallSectionShape()
{
    return GetWallSection();
}

CPolygonShape* CWallShape::GetWallOutlinePolygon()
{
    return m_face;
}

int CWallShape::GetWallLayerCount()
{
    return m_layerManager->GetCount();
}

CShape* CWallShape::GetWallLayerAt(int index)
{
    return m_layerManager->GetLayerAt(index);
}

CShape* CWallShape::GetWallDoorAt(int index)
{
    return GetDoorAt(index);
}

CShape* CWallShape::GetWallWindowAt(int index)
{
    return GetWindowAt(index);
}
