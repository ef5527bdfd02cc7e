#include "TslModel/shapes/RegionShape.h"
#include "TslModel/shapes/TurnRecord.h"

#include "TslModel/notify/ChangeNotifier.h"
#include "TslModel/handles/EditHandleHost.h"
#include "TslModel/handles/HandleSet.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/geometry/PolygonGeometry.h"
#include "TslModel/shapes/ShapeBooleans.h"
#include "TslModel/shapes/ShapeBounds.h"
#include "TslModel/shapes/ShapeCast.h"
#include "TslModel/plan/ShapeFactory.h"
#include "TslModel/shapes/ShapeTypes.h"

#include <algorithm>
#include <new>

namespace {

constexpr int kMaxSidePoints = 20;
// The drawing-state edit mode in which an arc wall is being drawn.
constexpr int kArcWallEditMode = 100;

// Copies a hole for a new region: as its own kind where the kind can copy
// itself, else as a POLYGON of its outline.
CShape* CopyHole(CShape* hole, CShape* parent, CShape* owner)
{
    if (hole == nullptr)
        return nullptr;
    if (CShape* copy = GetShapeFactory()->CloneShape(hole, parent, owner))
        return copy;
    if (CPolygonShape* outline = GetShapeOutline(hole))
        return GetShapeFactory()->CopyPolygon(outline, parent, owner);
    return nullptr;
}

} // namespace

CPolygonShape* GetShapeOutline(CShape* shape)
{
    if (shape == nullptr)
        return nullptr;
    if (auto* polygon = ShapeCast<CPolygonShape>(shape))
        return polygon;
    if (auto* outlined = ShapeCast<COutlinedShape>(shape))
        return outlined->GetOutlinePolygon();
    return nullptr;
}

double GetOutlinePointsArea(CShape* shape)
{
    int count = 0;
    shape->GetOutlinePoints(nullptr, 0, &count);
    std::vector<TslPoint> points(static_cast<std::size_t>(std::max(count, 0)));
    if (count > 0)
        shape->GetOutlinePoints(points.data(), count, &count);
    return GetPolygonArea(points.data(), static_cast<int>(points.size()));
}

CRegionShape::CRegionShape(CPolygonShape& source, CShape* parent, CShape* owner)
    : CPolygonShape(source, parent, owner)
{
}

CRegionShape::CRegionShape(int x, int y, CObjectList* corners, CShape* parent, CShape* owner)
    : CPolygonShape(x, y, corners, parent, owner)
{
}

CRegionShape::CRegionShape(int x, int y, const TslSide* sides, int count, CShape* parent, CShape* owner)
    : CPolygonShape(x, y, sides, count, parent, owner)
{
}

CRegionShape::CRegionShape(CRegionShape& source, CShape* parent, CShape* owner)
    : CPolygonShape(source, parent, owner)
    , m_holeHandles(source.GetHoleHandles())
    , m_outlineHandles(source.GetOutlineHandles())
{
    const int count = source.GetHoleCount();
    for (int i = 0; i < count; ++i) {
        if (CShape* copy = CopyHole(source.GetHoleAt(i), this, owner))
            m_holes.Add(copy);
    }
}

CRegionShape::~CRegionShape()
{
    DestroyChildren(m_children);
    // The holes are the region's: results of boolean operations, copies and
    // placed holes would otherwise outlive the region with nobody to free them.
    DestroyChildren(m_holes);
}

void CRegionShape::ReportChange()
{
    GetChangeNotifier()->Notify(this, 4, 1);
}

int CRegionShape::OnNotify(CShape*, int)
{
    ReportChange();
    return 1;
}

int CRegionShape::GetType()
{
    return TSL_SHAPE_REGION;
}

CShape* CRegionShape::HitTest(int x, int y)
{
    if (IsPointInHole(x, y) != 0)
        return nullptr;
    return CPolygonShape::HitTest(x, y);
}

CShape* CRegionShape::Clone(CShape* parent, CShape* owner)
{
    return new (std::nothrow) CRegionShape(*this, parent, owner);
}

void CRegionShape::MirrorX(int x, int y)
{
    CPolygonShape::MirrorX(x, y);
    const TslPoint at = GetAbsolutePosition();
    for (int i = 0; i < m_holes.GetCount(); ++i) {
        CShape* hole = GetHoleAt(i);
        if (hole != nullptr && hole->GetParent() == this)
            hole->MirrorX(at.x, at.y);
    }
}

void CRegionShape::MirrorY(int x, int y)
{
    CPolygonShape::MirrorY(x, y);
    const TslPoint at = GetAbsolutePosition();
    for (int i = 0; i < m_holes.GetCount(); ++i) {
        CShape* hole = GetHoleAt(i);
        if (hole != nullptr && hole->GetParent() == this)
            hole->MirrorY(at.x, at.y);
    }
}

void CRegionShape::Rotate(double angle, int cx, int cy)
{
    CPolygonShape::Rotate(angle, cx, cy);
    const TslPoint at = GetAbsolutePosition();
    for (int i = 0; i < m_holes.GetCount(); ++i) {
        CShape* hole = GetHoleAt(i);
        if (hole == nullptr)
            continue;
        CShape* parent = hole->GetParent();
        if (parent == this) {
            // The hole has moved with the region already; it still has to
            // turn about the region's new place.
            hole->Rotate(angle, at.x, at.y);
        } else if (parent != nullptr
            && (parent->GetType() == TSL_SHAPE_WINDOW || parent->GetType() == TSL_SHAPE_DOOR)
            && parent->GetOwner() == GetOwner()) {
            hole->Rotate(angle, cx, cy);
        }
    }
}

void CRegionShape::KeepTurnState(CTurnRecord& record)
{
    CPolygonShape::KeepTurnState(record);
    for (int i = 0; i < m_holes.GetCount(); ++i) {
        CShape* hole = GetHoleAt(i);
        if (hole == nullptr)
            continue;
        CShape* parent = hole->GetParent();
        if (parent == this
            || (parent != nullptr
                && (parent->GetType() == TSL_SHAPE_WINDOW || parent->GetType() == TSL_SHAPE_DOOR)
                && parent->GetOwner() == GetOwner()))
            hole->KeepTurnState(record);
    }
}

void CRegionShape::NotifyChanged()
{
}

int CRegionShape::GetChildCount()
{
    if (m_childrenDirty != 0) {
        DestroyChildren(m_children);
        BuildHandles();
        m_childrenDirty = 0;
    }
    return m_children.GetCount();
}

CShape* CRegionShape::GetChildAt(int index)
{
    if (index < 0 || index >= GetChildCount())
        return nullptr;
    return static_cast<CShape*>(m_children.GetAt(index));
}

CShape* CRegionShape::HitTestChild(int x, int y)
{
    const int count = GetChildCount();
    if (GetEditorEditMode() != kArcWallEditMode)
        return FirstShapeHitAt(m_children, count, x, y);
    // Drawing an arc wall, a click may only take up an arc side.
    for (int i = 0; i < count; ++i) {
        auto* child = static_cast<CShape*>(m_children.GetAt(i));
        if (child != nullptr && child->GetType() == TSL_SHAPE_ARCSIDEHANDLE
            && child->HitTest(x, y) != nullptr)
            return child;
    }
    return nullptr;
}

void CRegionShape::CopySidesFrom(CPolygonShape* other)
{
    CPolygonShape::CopySidesFrom(other);
    m_childrenDirty = 1;
}

void CRegionShape::CopySidesFromValues(const TslSide* sides, int count)
{
    CPolygonShape::CopySidesFromValues(sides, count);
    m_childrenDirty = 1;
}

CPolygonShape* CRegionShape::GetOutlinePolygon()
{
    return this;
}

int CRegionShape::AddHole(CShape* hole)
{
    if (hole == nullptr)
        return 0;
    m_holes.Add(hole);
    const TslPoint at = hole->GetAbsolutePosition();
    return PlaceHole(at.x, at.y, hole);
}

CShape* CRegionShape::RemoveHoleAt(int index)
{
    m_childrenDirty = 1;
    ReportChange();
    return static_cast<CShape*>(m_holes.RemoveAt(index));
}

int CRegionShape::RemoveHole(CShape* hole)
{
    m_childrenDirty = 1;
    ReportChange();
    if (hole == nullptr)
        return 0;
    return m_holes.Remove(hole);
}

void CRegionShape::RemoveAllHoles()
{
    DestroyChildren(m_holes);
    m_childrenDirty = 1;
    ReportChange();
}

int CRegionShape::GetHoleCount()
{
    return m_holes.GetCount();
}

CShape* CRegionShape::GetHoleAt(int index)
{
    return static_cast<CShape*>(m_holes.GetAt(index));
}

int CRegionShape::IsPointInHole(int x, int y)
{
    for (int i = 0; i < m_holes.GetCount(); ++i) {
        CShape* hole = GetHoleAt(i);
        if (hole != nullptr && hole->HitTest(x, y) != nullptr)
            return 1;
    }
    return 0;
}

int CRegionShape::PlaceHole(int x, int y, CShape* hole)
{
    if (hole == nullptr)
        return 0;
    hole->SetPosition(x, y);
    // One winding for every hole, the outlines' own, so that an offset by a
    // negative distance grows a hole exactly as it grows an outline.
    if (CPolygonShape* outline = GetShapeOutline(hole))
        outline->NormalizeOrientation();
    const int merged = MergeHoles(hole);
    m_holes.Remove(hole);

    int relation = 2;
    CRegionShape* holeRegion = MakeOutlineRegion(hole);
    CRegionShape* outlineRegion = MakeOutlineRegion(this);
    if (holeRegion != nullptr && outlineRegion != nullptr)
        relation = ClassifyShapeOverlap(holeRegion, outlineRegion);
    DestroyChild(holeRegion);
    DestroyChild(outlineRegion);

    if (relation == 1) {
        m_holes.Add(hole);
        m_childrenDirty = 1;
        return 1;
    }
    if (relation == 0) {
        CutHoleIntoOutline(hole);
        SetCircle(0);
        DestroyChild(hole);
        return 1;
    }
    // Outside the outline: nothing holds the hole any more.
    DestroyChild(hole);
    return merged;
}

int CRegionShape::GetOutlineHandles()
{
    return m_outlineHandles;
}

void CRegionShape::SetOutlineHandles(int flag)
{
    m_outlineHandles = flag;
}

int CRegionShape::GetHoleHandles()
{
    return m_holeHandles;
}

void CRegionShape::SetHoleHandles(int flag)
{
    m_holeHandles = flag;
}

void CRegionShape::InvalidateChildren()
{
    m_childrenDirty = 1;
}

void CRegionShape::Refresh(int)
{
    InvalidateChildren();
}

void CRegionShape::CopyOutlineAndHoles(CRegionShape* other)
{
    if (other == nullptr || other == this)
        return;
    // Copies, not the other region's own sides and holes: two owners would
    // destroy them twice.
    CShape* sideOwner = m_owner != nullptr ? m_owner : this;
    if (CPolygonShape* outline = other->GetOutlinePolygon()) {
        const int count = outline->GetSideCount();
        for (int i = 0; i < count; ++i) {
            if (CLineShape* side = outline->GetSideAt(i))
                AppendSide(new CLineShape(*side, this, sideOwner));
        }
    }
    RebuildPoints();
    const int holes = other->GetHoleCount();
    for (int i = 0; i < holes; ++i) {
        if (CShape* copy = CopyHole(other->GetHoleAt(i), this, m_owner))
            m_holes.Add(copy);
    }
    m_childrenDirty = 1;
}

void CRegionShape::AppendHole(CShape* hole)
{
    if (hole == nullptr)
        return;
    m_holes.Add(hole);
    m_childrenDirty = 1;
}

void CRegionShape::SetOutlinePoints(CObjectList* points)
{
    std::vector<TslPoint> given;
    const int count = points != nullptr ? points->GetCount() : 0;
    for (int i = 0; i < count; ++i) {
        if (const auto* p = static_cast<const TslPoint*>(points->GetAt(i)))
            given.push_back(*p);
    }
    if (GetPolygonOrientation(given.data(), static_cast<int>(given.size())) == 0)
        std::reverse(given.begin(), given.end());
    m_corners.insert(m_corners.end(), given.begin(), given.end());
}

void CRegionShape::BuildSides()
{
    BuildSidesFromCorners();
    m_cornerFlags.assign(m_corners.size(), 1);
    m_childrenDirty = 1;
}

void CRegionShape::RebuildPoints()
{
    m_cornerFlags.clear();
    m_corners.clear();
    const TslPoint at = GetAbsolutePosition();
    TslPoint sidePoints[kMaxSidePoints];
    for (int i = 0; i < m_sides.GetCount(); ++i) {
        CLineShape* side = GetSideAt(i);
        if (side == nullptr)
            continue;
        int n = 0;
        side->GetOutlinePoints(sidePoints, kMaxSidePoints, &n);
        n = std::min(n, kMaxSidePoints);
        for (int k = 0; k + 1 < n; ++k) {
            m_corners.push_back({ sidePoints[k].x - at.x, sidePoints[k].y - at.y });
            m_cornerFlags.push_back(k == 0 ? 1 : 0);
        }
    }
}

const TslPoint* CRegionShape::GetCornerPoints(int* count)
{
    static std::vector<TslPoint> table;
    table.clear();
    const size_t n = std::min(m_corners.size(), m_cornerFlags.size());
    for (size_t i = 0; i < n; ++i) {
        if (m_cornerFlags[i] != 0)
            table.push_back(m_corners[i]);
    }
    if (count != nullptr)
        *count = static_cast<int>(table.size());
    return table.data();
}

void CRegionShape::SyncSidesToCorners()
{
    int k = 0;
    const TslPoint* table = GetCornerPoints(&k);
    const std::vector<TslPoint> corners(table, table + k);
    const int sides = m_sides.GetCount();
    // Arc points among the stored points: the sides carry more than the
    // corners tell, so they stay as they are.
    if (k == 0 || static_cast<size_t>(k) != m_corners.size() || k != sides)
        return;
    const TslPoint at = GetAbsolutePosition();
    for (int i = 0; i < sides; ++i) {
        CLineShape* side = GetSideAt(i);
        if (side == nullptr)
            continue;
        const TslPoint& a = corners[static_cast<size_t>(i)];
        const TslPoint& b = corners[static_cast<size_t>((i + 1) % k)];
        side->SetHead(at.x + a.x, at.y + a.y);
        side->SetTail(at.x + b.x, at.y + b.y);
    }
}

int CRegionShape::MergeHoles(CShape* hole)
{
    if (hole == nullptr)
        return 0;
    m_holes.Remove(hole);
    CShape* parent = hole->GetParent();
    CShape* owner = hole->GetOwner();
    CPolygonShape* outline = GetShapeOutline(hole);
    int merged = 0;
    for (int i = 0; outline != nullptr && i < m_holes.GetCount();) {
        CShape* other = GetHoleAt(i);
        CPolygonShape* otherOutline = GetShapeOutline(other);
        if (otherOutline == nullptr || otherOutline->GetMarker() != 0) {
            ++i;
            continue;
        }
        bool took = false;
        CRegionShape* mine = MakeOutlineRegion(hole);
        CRegionShape* theirs = MakeOutlineRegion(other);
        if (mine != nullptr && theirs != nullptr && ShapesOverlap(mine, theirs) != 0) {
            CObjectList* united = BooleanOpShapes(mine, theirs, 3);
            auto* first = united != nullptr ? static_cast<CRegionShape*>(united->GetAt(0)) : nullptr;
            if (first != nullptr && united->GetCount() == 1) {
                RemoveHole(other);
                DestroyChild(other);
                outline->CopySidesFrom(first);
                outline->SetCircle(0);
                merged = 1;
                took = true;
            }
            DeleteShapeList(united);
        }
        DestroyChild(mine);
        DestroyChild(theirs);
        // The next hole has moved up to this index when this one was taken.
        if (!took)
            ++i;
    }
    hole->SetParent(parent);
    hole->SetOwner(owner);
    // The united outline has other sides than the ones the hole's handles
    // were made for; some of those sides are gone.
    if (merged != 0) {
        if (auto* refreshable = dynamic_cast<CRefreshableRegion*>(hole))
            refreshable->Refresh(0);
        else
            hole->RebuildHandles();
    }
    return merged;
}

int CRegionShape::CutHoleIntoOutline(CShape* hole)
{
    m_holes.Remove(hole);
    CRegionShape* outlineRegion = MakeOutlineRegion(this);
    CRegionShape* holeRegion = MakeOutlineRegion(hole);
    CObjectList* rest = nullptr;
    if (outlineRegion != nullptr && holeRegion != nullptr)
        rest = BooleanOpShapes(outlineRegion, holeRegion, 0);
    DestroyChild(outlineRegion);
    DestroyChild(holeRegion);
    int changed = 0;
    if (rest != nullptr && rest->GetCount() < 2) {
        if (auto* first = static_cast<CRegionShape*>(rest->GetAt(0))) {
            CopySidesFrom(first);
            changed = 1;
        }
    }
    DeleteShapeList(rest);
    return changed;
}

void CRegionShape::BuildHandles()
{
    CHandleSet set;
    if (m_outlineHandles != 0) {
        set.SetOutline(this);
        set.SetHoleHandles(0);
        AppendHandles(set.BuildHandles());
    }
    if (m_holeHandles != 0) {
        set.SetHoleHandles(1);
        for (int i = 0; i < m_holes.GetCount(); ++i) {
            CPolygonShape* outline = GetShapeOutline(GetHoleAt(i));
            if (outline == nullptr || outline->GetMarker() != 0)
                continue;
            set.SetOutline(outline);
            AppendHandles(set.BuildHandles());
        }
    }
}

void CRegionShape::AppendHandles(CObjectList* handles)
{
    if (handles == nullptr)
        return;
    for (int i = 0; i < handles->GetCount(); ++i) {
        if (void* handle = handles->GetAt(i))
            m_children.Add(handle);
    }
}
