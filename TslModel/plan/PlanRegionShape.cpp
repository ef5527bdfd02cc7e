#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/shapes/TurnRecord.h"

#include "TslModel/notify/ChangeNotifier.h"
#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/plan/PlanRegionContainer.h"
#include "TslModel/plan/CutSweep.h"
#include "TslModel/plan/PlanRegionCutShape.h"
#include "TslModel/estimate/RollStripLayout.h"
#include "TslModel/plan/SeamGeometry.h"
#include "TslModel/plan/SeamShape.h"
#include "TslModel/geometry/SegmentGeometry.h"
#include "TslModel/shapes/ShapeBooleans.h"
#include "TslModel/plan/ShapeFactory.h"
#include "TslModel/shapes/ShapeBounds.h"
#include "TslModel/shapes/ShapeCast.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "TslModel/estimate/TileCounting.h"
#include "TslModel/document/ViewFlags.h"
#include "TslModel/plan/walls/WallShape.h"
#include "materials/Material.h"
#include "platform/MessageHelper.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <new>

namespace {

constexpr unsigned int kWiderThanRollMessage = 41451u;
constexpr int kTSeamMark = 121;
constexpr int kOneFoot = 3048;

void CollectMaterial(CShape* subject, std::vector<CMaterial*>& materials)
{
    auto* region = dynamic_cast<CPlanRegionShape*>(subject);
    if (region == nullptr)
        return;
    if (region->GetMaterial() != nullptr)
        materials.push_back(region->GetMaterial());
    // A wall's face material covers the wall only while no layer carries a
    // material, so a layer taking or giving up one changes what the face's
    // material needs although the face itself is untouched.
    CShape* layer = region->GetParent();
    if (layer == nullptr || layer->GetType() != TSL_SHAPE_WALLLAYER)
        return;
    auto* wall = dynamic_cast<CWallShape*>(layer->GetParent());
    CPlanRegionShape* face = wall != nullptr ? wall->GetPlanRegion() : nullptr;
    if (face != nullptr && face != region && face->GetMaterial() != nullptr)
        materials.push_back(face->GetMaterial());
}

CPlanRegionContainer* ContainerOf(CShape* region)
{
    // Asked for every direction set and every layout angle: the memo of cross
    // casts spares the class-graph search.
    return ShapeCast<CPlanRegionContainer>(region->GetParent());
}

// A real crossing strictly inside the first segment that lies on the second
// one (its ends included).
bool CrossesInsideFirst(const TslPoint& a, const TslPoint& b, const TslPoint& u, const TslPoint& v)
{
    TslPoint x {};
    const uint8_t code = IntersectSegments(a, b, u, v, x);
    if (code == kCrossNone || code == kCrossCollinear)
        return false;
    return (code & kCrossInsideFirst) != 0 && (code & (kCrossAtU | kCrossAtV | kCrossInsideSecond)) != 0;
}

// A seam's line is drawn a little past its strip; at the ends of the
// coordinate range it stops at the range's end instead of running past it.
int Moved(int value, int by)
{
    return ClampToInt(static_cast<int64_t>(value) + by);
}

void LengthenAxisParallel(TslPoint& a, TslPoint& b, int by)
{
    if (a.x == b.x && a.y != b.y) {
        const int sign = a.y < b.y ? 1 : -1;
        a.y = Moved(a.y, -sign * by);
        b.y = Moved(b.y, sign * by);
    } else if (a.y == b.y && a.x != b.x) {
        const int sign = a.x < b.x ? 1 : -1;
        a.x = Moved(a.x, -sign * by);
        b.x = Moved(b.x, sign * by);
    }
}

long long FloorDiv(long long a, long long b)
{
    return a / b;
}

long long CeilDiv(long long a, long long b)
{
    return (a + b - 1) / b;
}

} // namespace

CPlanRegionShape::CPlanRegionShape(CPolygonShape& source, CShape* parent, CShape* owner)
    : CRegionShape(source, parent, owner)
{
    static const bool collectorInstalled
        = (GetChangeNotifier()->SetMaterialCollector(TSL_SHAPE_PLANREGION, &CollectMaterial), true);
    (void)collectorInstalled;
}

CPlanRegionShape::CPlanRegionShape(
    int x, int y, const TslSide* sides, int count, CShape* parent, CShape* owner)
    : CRegionShape(x, y, sides, count, parent, owner)
{
    static const bool collectorInstalled
        = (GetChangeNotifier()->SetMaterialCollector(TSL_SHAPE_PLANREGION, &CollectMaterial), true);
    (void)collectorInstalled;
}

CPlanRegionShape::CPlanRegionShape(
    CPlanRegionShape& source, CShape* parent, CShape* owner, void* frameReference)
    : CPlanRegionShape(static_cast<CPolygonShape&>(source), parent, owner)
{
    // The holes are the region layer's: copied as the region copies them.
    for (int i = 0; i < source.GetHoleCount(); ++i) {
        CShape* hole = source.GetHoleAt(i);
        CShape* copy = hole != nullptr ? GetShapeFactory()->CloneShape(hole, this, owner) : nullptr;
        if (copy == nullptr) {
            if (CPolygonShape* outline = GetShapeOutline(hole))
                copy = GetShapeFactory()->CopyPolygon(outline, this, owner);
        }
        if (copy != nullptr)
            AppendHole(copy);
    }
    SetOutlineHandles(source.GetOutlineHandles());
    SetHoleHandles(source.GetHoleHandles());
    Initialize();
    m_material = source.m_material;
    // The copy gets seams and cuts of its own: a shared one would be
    // destroyed by whichever region re-lays out first and dangle in the
    // other.
    for (int i = 0; i < source.GetSeamCount(); ++i) {
        CSeamShape* seam = source.GetSeamAt(i);
        if (auto* copy
            = seam != nullptr ? dynamic_cast<CSeamShape*>(seam->Clone(this, seam->GetOwner())) : nullptr)
            m_seams.Add(copy);
    }
    for (int i = 0; i < source.m_cuts.GetCount(); ++i) {
        CPlanRegionCutShape* cut = source.GetCutAt(i);
        if (auto* copy
            = cut != nullptr ? dynamic_cast<CPlanRegionCutShape*>(cut->Clone(this, owner)) : nullptr)
            m_cuts.Add(copy);
    }
    const TslPoint start = source.GetPatternStart();
    SetPatternStartPoint(start.x, start.y);
    m_frameReference = frameReference;
    m_maxTSeamCount = source.m_maxTSeamCount;
    m_seamFlag = source.m_seamFlag;
}

void CPlanRegionShape::Initialize()
{
    // The box is the outline's alone: nothing set below changes it.
    Initialize(GetBoundingRect());
}

void CPlanRegionShape::Initialize(const TslRect& bounds)
{
    m_patternOffset = { 0, 0 };
    m_maxTSeamCount = 3;
    m_direction = 1;
    m_material = nullptr;
    m_footLength = kOneFoot;
    m_inFrame = 0;
    m_frameDepth = 0;
    m_word1 = 0;
    m_word2 = 0;
    m_layoutDirty = 1;
    m_seamFlag = 1;

    m_patternStart = { bounds.left, bounds.top };
    CShape* parent = GetParent();
    if (parent != nullptr && parent->GetType() == TSL_SHAPE_BORDER) {
        EnterLayoutFrame();
        const std::vector<TslPoint> points = GetShapePoints(this);
        if (!points.empty())
            SetPatternStartPoint(points.front().x, points.front().y);
        LeaveLayoutFrame();
    }
    CChangeNotifier* hub = GetChangeNotifier();
    if (CChangeObserver* estimator = hub->GetWatchEstimator())
        hub->Subscribe(this, estimator, 0x60);
    if (CChangeObserver* tree = hub->GetWatchTreeListener())
        hub->Subscribe(this, tree, 0x40);
}

CPlanRegionShape::~CPlanRegionShape()
{
    // The region owns what its lists hold: seams, cuts and the extra shapes.
    DestroyChildren(m_seams);
    DestroyChildren(m_cuts);
    DestroyChildren(m_extraShapes);
}

void CPlanRegionShape::Report(int event)
{
    GetChangeNotifier()->Notify(this, event, 1);
}

int CPlanRegionShape::OnNotify(CShape* subject, int event)
{
    if (subject == nullptr || subject->IsTransient() != 0)
        return 0;
    if (event == 1)
        return 1;
    CShape* parent = GetParent();
    if (event == 4 && subject->GetType() == TSL_SHAPE_REGION && parent != nullptr
        && parent->GetType() == TSL_SHAPE_FLOOR && subject->GetParent() == parent) {
        // The floor's own region changed: follow its outline.
        CopySidesFrom(static_cast<CPolygonShape*>(static_cast<CRegionShape*>(subject)));
        Report(0x40);
    }
    return 1;
}

int CPlanRegionShape::GetType()
{
    return TSL_SHAPE_PLANREGION;
}

TslRect CPlanRegionShape::GetBoundingRect()
{
    // Asked for at every region made, every read and set of the pattern
    // start and every ceiling placed beside its room, of regions nearly
    // always of straight sides. The region takes its outline points from its
    // sides as a polygon does.
    TslRect box;
    if (BoxOfPlainStraightSides(*this, box))
        return box;
    return CRegionShape::GetBoundingRect();
}

CShape* CPlanRegionShape::Clone(CShape* parent, CShape* owner)
{
    auto* copy = new (std::nothrow) CPlanRegionShape(*this, parent, owner, nullptr);
    if (copy != nullptr)
        copy->m_direction = m_direction;
    return copy;
}

void CPlanRegionShape::MirrorX(int x, int y)
{
    CRegionShape::MirrorX(x, y);
}

void CPlanRegionShape::MirrorY(int x, int y)
{
    CRegionShape::MirrorY(x, y);
}

void CPlanRegionShape::Rotate(double angle, int cx, int cy)
{
    TslPoint start = GetPatternStart();
    RotatePointsByAngle(cx, cy, angle, &start, 1);
    CRegionShape::Rotate(angle, cx, cy);
    if (IsRollLayout() != 0 && std::fabs(angle) >= 0.0005)
        Report(0x40);
    SetPatternStartPoint(start.x, start.y);
}

void CPlanRegionShape::KeepTurnState(CTurnRecord& record)
{
    record.Keep(this, GetType(), m_patternStart);
    record.Keep(this, GetType(), m_patternOffset);
    CRegionShape::KeepTurnState(record);
    if (record.IsRestoring() && IsRollLayout() != 0)
        Report(0x40);
}

void CPlanRegionShape::NotifyChanged()
{
    m_layoutDirty = 1;
    ClearSeams();
    if (IsRollLayout() != 0)
        InitLayout();
    RebuildCuts();
    Report(0x40);
}

void CPlanRegionShape::NotifyChangedWithoutCuts()
{
    m_layoutDirty = 1;
    ClearSeams();
    if (IsRollLayout() != 0)
        InitLayout();
    Report(0x40);
}

void CPlanRegionShape::CopySidesFrom(CPolygonShape* other)
{
    CRegionShape::CopySidesFrom(other);
    SidesCopied();
}

void CPlanRegionShape::CopySidesFromValues(const TslSide* sides, int count)
{
    CRegionShape::CopySidesFromValues(sides, count);
    SidesCopied();
}

void CPlanRegionShape::SidesCopied()
{
    ClearSeams();
    if (IsRollLayout() != 0) {
        InitLayout();
        RebuildCuts();
    }
    m_layoutDirty = 1;
    if (GetViewFlags()->GetEstimateState() == 1)
        Report(0x40);
}

int CPlanRegionShape::AddHole(CShape* hole)
{
    const int result = CRegionShape::AddHole(hole);
    if (IsRollLayout() != 0) {
        ClearSeams();
        InitLayout();
        RebuildCuts();
        Report(0x40);
    }
    return result;
}

void CPlanRegionShape::RemoveAllHoles()
{
    CRegionShape::RemoveAllHoles();
    if (IsRollLayout() != 0) {
        ClearSeams();
        InitLayout();
        RebuildCuts();
        Report(0x40);
    }
}

CMaterial* CPlanRegionShape::GetMaterial()
{
    return m_material;
}

void CPlanRegionShape::SetMaterial(CMaterial* material)
{
    ApplyMaterial(material, true);
}

void CPlanRegionShape::SetMaterialWithoutCuts(CMaterial* material)
{
    ApplyMaterial(material, false);
}

void CPlanRegionShape::ApplyMaterial(CMaterial* material, bool cuts)
{
    Report(0x40);
    m_material = material;
    ClearSeams();
    if (material != nullptr) {
        const int type = material->GetType();
        if ((type == CMaterial::kCarpet || type == CMaterial::kVinyl) && m_direction != 0 && m_direction != 1)
            m_direction = 1;
        else if ((type == CMaterial::kLaminate || type == CMaterial::kHardwood) && cuts)
            RebuildCuts();
    }
    Report(0x40);
    if (material == nullptr || IsRollLayout() == 0)
        return;
    if (material->GetType() == CMaterial::kVinyl) {
        m_maxTSeamCount = 0;
        InitLayout();
    } else if (material->GetType() == CMaterial::kCarpet) {
        CShape* owner = GetOwner();
        m_maxTSeamCount
            = owner != nullptr && owner->GetType() == TSL_SHAPE_STAIRWAY ? 0 : material->GetMaxTSeamCount();
        InitLayout();
    }
}

void CPlanRegionShape::SetDirection(int direction)
{
    if (direction < 0 || direction > 8)
        return;
    if (CPlanRegionContainer* container = ContainerOf(this)) {
        const int held = container->GetLayoutDirection();
        if (held != CPlanRegionContainer::kOwnDirection && held != direction) {
            // The direction is the container's; it lays its regions out
            // again with the new code.
            container->SetLayoutDirection(direction);
            return;
        }
        if (held != CPlanRegionContainer::kOwnDirection)
            container->FixLayoutDirection();
    }
    m_direction = direction;
    if (IsRollLayout() == 0) {
        for (int i = 0; i < m_cuts.GetCount(); ++i) {
            if (CPlanRegionCutShape* cut = GetCutAt(i))
                cut->SetDirection(direction);
        }
        Report(0x20);
        return;
    }
    ClearSeams();
    InitLayout();
    RebuildCuts();
    Report(0x40);
}

int CPlanRegionShape::GetDirection()
{
    return m_direction;
}

void CPlanRegionShape::AddSeam(CSeamShape* seam)
{
    if (seam != nullptr)
        m_seams.Add(seam);
}

void CPlanRegionShape::EnsureSeams()
{
    if (m_seams.GetCount() != 0)
        return;
    ClearSeams();
    InitLayout();
}

int CPlanRegionShape::GetSeamCount()
{
    return m_seams.GetCount();
}

CSeamShape* CPlanRegionShape::GetSeamAt(int index)
{
    return static_cast<CSeamShape*>(m_seams.GetAt(index));
}

CObjectList* CPlanRegionShape::GetSeamList()
{
    return &m_seams;
}

void CPlanRegionShape::DestroySeam(CSeamShape* seam)
{
    if (seam == nullptr)
        return;
    m_seams.Remove(seam);
    DestroyChild(seam);
}

void CPlanRegionShape::DeleteSeamAt(int index)
{
    CSeamShape* seam = GetSeamAt(index);
    if (seam == nullptr)
        return;
    EnterLayoutFrame();
    RemoveCrossingTSeams(seam);
    DestroySeam(seam);
    RebuildCuts();
    LeaveLayoutFrame();
    m_layoutDirty = 1;
    Report(0x20);
}

void CPlanRegionShape::DeleteSeam(CSeamShape* seam)
{
    if (seam == nullptr || m_seams.Find(seam) < 0)
        return;
    KeepUserLayout();
    EnterLayoutFrame();
    if (CanRemoveSeam(seam) == 0) {
        GetMessageHelper()->Warning(kWiderThanRollMessage);
    } else {
        RemoveCrossingTSeams(seam);
        DestroySeam(seam);
        RebuildCuts();
        Report(0x20);
    }
    m_layoutDirty = 1;
    LeaveLayoutFrame();
}

int CPlanRegionShape::AddTSeam(int x, int y)
{
    return AddUserSeam(x, y, &CPlanRegionShape::AddTSeamAtPoint);
}

int CPlanRegionShape::AddLengthSeam(int x, int y)
{
    return AddUserSeam(x, y, &CPlanRegionShape::AddSeamAtPoint);
}

int CPlanRegionShape::AddUserSeam(int x, int y, int (CPlanRegionShape::*addAtPoint)(int, int))
{
    if (IsRollLayout() == 0 || m_material->GetType() == CMaterial::kLaminate
        || m_material->GetType() == CMaterial::kHardwood)
        return 0;
    EnterLayoutFrame();
    TslPoint p { x, y };
    ToLayoutFrame(p);
    (this->*addAtPoint)(p.x, p.y);
    LeaveLayoutFrame();
    KeepUserLayout();
    m_layoutDirty = 1;
    Report(0x20);
    return 0;
}

int CPlanRegionShape::MoveSeam(CSeamShape* seam, int x, int y)
{
    if (seam == nullptr || m_seams.Find(seam) < 0)
        return 0;
    KeepUserLayout();
    EnterLayoutFrame();
    TslPoint p { x, y };
    ToLayoutFrame(p);
    int moved = 0;
    if (seam->IsTSeam() == 0) {
        m_seamsReplaced = false;
        moved = MoveLengthSeam(seam, p);
        // A refused move may still have pulled following seams into new
        // places: the cuts must follow them as well.
        if (moved != 0 || m_seamsReplaced) {
            RebuildCuts();
            m_layoutDirty = 1;
        }
    } else {
        moved = MoveTSeam(seam, p);
    }
    LeaveLayoutFrame();
    if (moved != 0 || m_seamsReplaced)
        Report(0x20);
    m_seamsReplaced = false;
    return moved;
}

int CPlanRegionShape::DragSeam(CSeamShape* seam, int x, int y)
{
    if (seam == nullptr || m_seams.Find(seam) < 0)
        return 0;
    return MoveSeam(seam, x, y);
}

void CPlanRegionShape::KeepUserLayout()
{
    // Turning the room would lay its seams afresh and lose the user's.
    if (CPlanRegionContainer* container = ContainerOf(this))
        container->FixLayoutDirection();
}

void CPlanRegionShape::ToggleSeamFlag()
{
    ClearSeams();
    m_seamFlag = m_seamFlag == 0 ? 1 : 0;
    InitLayout();
    m_layoutDirty = 1;
    Report(0x20);
}

int CPlanRegionShape::SetPatternStartAt(int x, int y)
{
    return SetPatternStart(x, y);
}

int CPlanRegionShape::SetPatternStart(int x, int y)
{
    SetPatternStartPoint(x, y);
    ClearSeams();
    InitLayout();
    Report(0x20);
    return 1;
}

TslPoint CPlanRegionShape::GetPatternStart()
{
    // Asked for every region saved and every tile layout estimated: the box
    // is taken from the sides' heads where every side is straight.
    const TslRect bounds = GetBoundingRect();
    return { bounds.left + m_patternOffset.x, bounds.top + m_patternOffset.y };
}

void CPlanRegionShape::SetPatternStartPoint(int x, int y)
{
    const TslRect bounds = GetBoundingRect();
    m_patternStart = { x, y };
    m_patternOffset = { x - bounds.left, y - bounds.top };
}

double CPlanRegionShape::CountGridPieces()
{
    if (IsTileLayout() == 0)
        return 0.0;
    const TslPoint start = GetPatternStart();
    CObjectList* pieces = CutShapeIntoGrid(this, start.x, start.y, 6096, 3048, 2, 1);
    const double count = pieces != nullptr ? pieces->GetCount() : 0.0;
    DeleteShapeList(pieces);
    return count;
}

int CPlanRegionShape::GetMaxTSeamCount()
{
    return m_maxTSeamCount;
}

void CPlanRegionShape::SetMaxTSeamCount(int count)
{
    m_maxTSeamCount = count;
}

int CPlanRegionShape::TransformCuts(int flag, double angle, int x, int y, int cx, int cy)
{
    SortHeldCuts();
    if (flag != 0) {
        for (int i = 0; i < m_cuts.GetCount(); ++i) {
            CPlanRegionCutShape* cut = GetCutAt(i);
            if (cut == nullptr)
                continue;
            if (angle == 0.0) {
                PlaceCutPattern(cut, x, y);
                continue;
            }
            cut->Rotate(angle, cx, cy);
            PlaceCutPattern(cut, x, y);
            cut->Rotate(-angle, cx, cy);
        }
    }
    return m_cuts.GetCount();
}

CPlanRegionCutShape* CPlanRegionShape::GetCutAt(int index)
{
    SortHeldCuts();
    return static_cast<CPlanRegionCutShape*>(m_cuts.GetAt(index));
}

int CPlanRegionShape::RemoveCutAt(int index)
{
    SortHeldCuts();
    if (auto* cut = static_cast<CPlanRegionCutShape*>(m_cuts.GetAt(index)))
        DropCut(cut);
    return 1;
}

int CPlanRegionShape::AddCut(CPlanRegionCutShape* cut)
{
    if (cut == nullptr)
        return 1;
    m_cuts.Add(cut);
    if (m_cutSortHolds > 0) {
        m_heldPositions[cut] = m_cuts.GetCount() - 1;
        m_cutsUnsorted = true;
    } else {
        SortCuts();
    }
    return 1;
}

void CPlanRegionShape::HoldCutSort()
{
    if (m_cutSortHolds++ > 0)
        return;
    // Outside a hold the list is always in order.
    m_cutsUnsorted = false;
    m_heldKeys.clear();
    m_heldPositions.clear();
    for (int i = 0; i < m_cuts.GetCount(); ++i) {
        m_heldKeys.push_back(MakeCutKey(static_cast<CShape*>(m_cuts.GetAt(i))));
        m_heldPositions[m_cuts.GetAt(i)] = i;
    }
}

void CPlanRegionShape::ReleaseCutSort()
{
    if (m_cutSortHolds == 0)
        return;
    SortHeldCuts();
    if (--m_cutSortHolds == 0) {
        m_heldKeys.clear();
        m_heldPositions.clear();
    }
}

void CPlanRegionShape::SortHeldCuts()
{
    if (!m_cutsUnsorted)
        return;
    m_cutsUnsorted = false;
    // The cuts added since the last read go in after every cut already in
    // the list that they do not sort before, in the order they were added:
    // what sorting the whole list at each add gave.
    struct Entry {
        void* cut;
        CutKey key;
    };
    std::vector<Entry> entries;
    entries.reserve(static_cast<std::size_t>(m_cuts.GetCount()));
    const std::size_t sorted = m_heldKeys.size();
    std::ptrdiff_t inOrder = 0;
    for (int i = 0; i < m_cuts.GetCount(); ++i) {
        void* cut = m_cuts.GetAt(i);
        if (cut == nullptr)
            continue;
        const std::size_t at = static_cast<std::size_t>(i);
        if (at < sorted)
            ++inOrder;
        entries.push_back({ cut, at < sorted ? m_heldKeys[at] : MakeCutKey(static_cast<CShape*>(cut)) });
    }
    const auto before = [](const Entry& a, const Entry& b) { return CutKeyBefore(a.key, b.key); };
    const auto middle = entries.begin() + inOrder;
    std::stable_sort(middle, entries.end(), before);
    std::inplace_merge(entries.begin(), middle, entries.end(), before);
    m_cuts.RemoveAll();
    m_heldKeys.clear();
    m_heldPositions.clear();
    for (const Entry& e : entries) {
        m_heldPositions[e.cut] = m_cuts.GetCount();
        m_cuts.Add(e.cut);
        m_heldKeys.push_back(e.key);
    }
}

void CPlanRegionShape::DropCut(CPlanRegionCutShape* cut)
{
    if (m_cutSortHolds > 0) {
        // Its place is emptied, not closed: closing it would move every cut
        // after it, once for each cut dropped.
        if (auto at = m_heldPositions.find(cut); at != m_heldPositions.end()) {
            m_cuts.SetAt(at->second, nullptr);
            m_heldPositions.erase(at);
            m_cutsUnsorted = true;
        }
    } else {
        m_cuts.Remove(cut);
    }
    DestroyChild(cut);
}

int CPlanRegionShape::GetSeamFlag()
{
    return m_seamFlag;
}

int CPlanRegionShape::IsRollLayout()
{
    if (GetViewFlags()->GetEstimateState() != 1 || m_material == nullptr)
        return 0;
    const int type = m_material->GetType();
    return type == CMaterial::kCarpet || type == CMaterial::kVinyl || type == CMaterial::kLaminate
            || type == CMaterial::kHardwood
        ? 1
        : 0;
}

int CPlanRegionShape::IsTileLayout()
{
    if (GetViewFlags()->GetEstimateState() != 1 || m_material == nullptr)
        return 0;
    const int type = m_material->GetType();
    return type == CMaterial::kTile || type == CMaterial::kHardwood ? 1 : 0;
}

void CPlanRegionShape::InitLayout()
{
    if (m_seams.GetCount() != 0 || m_cuts.GetCount() != 0)
        return;
    if (m_material != nullptr
        && (m_material->GetType() == CMaterial::kLaminate || m_material->GetType() == CMaterial::kHardwood)) {
        AddCut(GetShapeFactory()->CreatePlanRegionCut(this, GetOwner(), this));
        return;
    }
    GetRollStripLayout()->LayoutRegion(this);
}

void CPlanRegionShape::ClearSeams()
{
    // Cleared at every side copy, material and pattern start, of a region
    // holding neither seams nor cuts nearly every time: an empty list is left
    // as it is (what storage a removal left it goes with the next clearing
    // that finds shapes, or with the region).
    if (m_seams.GetCount() != 0)
        DestroyChildren(m_seams);
    m_layoutDirty = 1;
    ClearCuts();
}

void CPlanRegionShape::ClearCuts()
{
    m_markedCutCount = 0;
    for (int i = 0; i < m_cuts.GetCount(); ++i) {
        CPlanRegionCutShape* cut = GetCutAt(i);
        if (cut != nullptr && cut->GetRecordFlag() != 0)
            ++m_markedCutCount;
    }
    if (m_cuts.GetCount() != 0)
        DestroyChildren(m_cuts);
    m_cutsUnsorted = false;
    m_heldKeys.clear();
    m_heldPositions.clear();
}

int CPlanRegionShape::CrossIndex() const
{
    if (m_direction == 0)
        return 0;
    if (m_direction == 1 || m_direction == 8)
        return 1;
    return -1;
}

void CPlanRegionShape::RebuildCuts()
{
    ClearCuts();
    // Everything is computed in the layout frame, where the strips lie along
    // the axes; leaving it turns the new cuts back with the region.
    EnterLayoutFrame();
    CPlanRegionCutShape* whole = GetShapeFactory()->CreatePlanRegionCut(this, GetOwner(), this);
    if (whole == nullptr) {
        LeaveLayoutFrame();
        return;
    }
    if (m_seams.GetCount() == 0 && m_cutSortHolds == 0) {
        // No seam splits anything: the whole region is the one cut, and a
        // list of one is in order. Laminate and hardwood regions, and every
        // region whose material was just set, come here; the sweep and the
        // held sort would only measure the one cut for nothing.
        PlaceCutPattern(whole, 0, 0);
        m_cuts.Add(whole);
        if (m_markedCutCount > 0) {
            whole->SetRecordFlag(1);
            --m_markedCutCount;
        }
        LeaveLayoutFrame();
        return;
    }
    // A region of many strips splits its pieces at every seam: sorting the
    // list at each new piece, or testing every piece at each seam, would cost
    // the square of the strips.
    HoldCutSort();
    PlaceCutPattern(whole, 0, 0);
    AddCut(whole);

    // A seam is found by the points of its own pieces, not by its midpoint:
    // a seam across a notch has its midpoint outside the region and would
    // split nothing. Every seam counts: a region deeper than a hundred roll
    // widths, cut at only the first hundred, would come back from its file
    // with one piece across all the strips after them.
    const int axis = CrossIndex();
    auto collect = [&](int tSeam) {
        std::vector<TslPoint> points;
        for (int i = 0; i < m_seams.GetCount(); ++i) {
            CSeamShape* seam = GetSeamAt(i);
            if (seam == nullptr || seam->IsTSeam() != tSeam)
                continue;
            for (int j = 0; j < seam->GetPieceCount(); ++j) {
                CLineShape* piece = seam->GetPiece(j);
                if (piece != nullptr)
                    points.push_back(GetMiddle(piece->GetHead(), piece->GetTail()));
            }
        }
        if (axis >= 0) {
            std::stable_sort(points.begin(), points.end(),
                [axis](const TslPoint& a, const TslPoint& b) { return axis == 0 ? a.x < b.x : a.y < b.y; });
        }
        return points;
    };
    CCutSweep sweep(axis);
    sweep.Add(whole);
    // The pieces that hold the point, in the order of the cut list.
    const auto holding = [&](TslPoint p) {
        std::vector<CPlanRegionCutShape*> hits = sweep.Holding(p);
        if (hits.size() > 1) {
            SortHeldCuts();
            std::stable_sort(hits.begin(), hits.end(), [this](CPlanRegionCutShape* a, CPlanRegionCutShape* b) {
                return m_heldPositions.at(a) < m_heldPositions.at(b);
            });
        }
        return hits;
    };
    const auto split = [&](CPlanRegionCutShape* cut, TslPoint p, int kind) {
        const int first = m_cuts.GetCount();
        SplitCut(cut, p.x, p.y, kind);
        for (int i = first; i < m_cuts.GetCount(); ++i)
            sweep.Add(static_cast<CPlanRegionCutShape*>(m_cuts.GetAt(i)));
        sweep.Remove(cut);
        DropCut(cut);
    };

    for (const TslPoint& p : collect(0)) {
        for (CPlanRegionCutShape* cut : holding(p))
            split(cut, p, 0);
    }
    SortHeldCuts();
    for (int i = 0; i < m_cuts.GetCount() && m_markedCutCount > 0; ++i) {
        if (CPlanRegionCutShape* cut = GetCutAt(i)) {
            cut->SetRecordFlag(1);
            --m_markedCutCount;
        }
    }
    // The T-seams are taken along the same axis from its start again.
    sweep = CCutSweep(axis);
    for (int i = 0; i < m_cuts.GetCount(); ++i)
        sweep.Add(GetCutAt(i));
    for (const TslPoint& p : collect(1)) {
        const std::vector<CPlanRegionCutShape*> hits = holding(p);
        if (!hits.empty())
            split(hits.front(), p, 1);
    }
    ReleaseCutSort();
    LeaveLayoutFrame();
}

CPlanRegionShape::CutKey CPlanRegionShape::MakeCutKey(CShape* cut)
{
    if (cut == nullptr)
        return {};
    const TslRect r = cut->GetBoundingRect();
    return { GetShapeNetArea(cut), static_cast<double>(static_cast<long long>(r.right - r.left) * (r.bottom - r.top)),
        r.left, r.top };
}

bool CPlanRegionShape::CutKeyBefore(const CutKey& a, const CutKey& b)
{
    if (a.net != b.net)
        return a.net < b.net;
    if (a.box != b.box)
        return a.box < b.box;
    if (a.left != b.left)
        return a.left > b.left;
    return a.top > b.top;
}

void CPlanRegionShape::SortCuts()
{
    if (m_cutSortHolds > 0) {
        // Every cut counts as added since the last read.
        m_heldKeys.clear();
        m_cutsUnsorted = true;
        SortHeldCuts();
        return;
    }
    struct Entry {
        void* cut;
        CutKey key;
    };
    std::vector<Entry> entries;
    for (int i = 0; i < m_cuts.GetCount(); ++i) {
        auto* cut = static_cast<CShape*>(m_cuts.GetAt(i));
        if (cut != nullptr)
            entries.push_back({ cut, MakeCutKey(cut) });
    }
    std::stable_sort(entries.begin(), entries.end(),
        [](const Entry& a, const Entry& b) { return CutKeyBefore(a.key, b.key); });
    m_cuts.RemoveAll();
    for (const Entry& e : entries)
        m_cuts.Add(e.cut);
}

void CPlanRegionShape::PlaceCutPattern(CPlanRegionCutShape* cut, int overrideX, int overrideY)
{
    if (m_material == nullptr || cut == nullptr)
        return;
    const bool known = m_direction == 0 || m_direction == 1 || m_direction == 8;
    const CPatternRepeat* pattern = m_material->GetPatternRepeat();
    const long long rv = known ? pattern->GetVerticalRepeatLength() : 0;
    const long long rh = known ? pattern->GetHorizontalRepeatLength() : 0;
    const long long dv = known ? pattern->GetVerticalDropLength() : 0;
    const long long dh = known ? pattern->GetHorizontalDropLength() : 0;
    const bool vertical = m_direction == 0;

    // Lengthwise goods are placed in the frame turned a quarter (clockwise
    // back) about the cut's centre, where a point (u, v) from the centre lies
    // at (v, -u). That frame is kept relative to the centre and wide: turned
    // about a centre near an end of the coordinate range, the cut and the
    // pattern start would leave the range. Only the cut's bounds matter
    // there, and a quarter turn maps the bounds onto the bounds.
    const TslRect box = NormalisedRect(cut->GetBoundingRect());
    const TslPoint centre = GetRectCentre(box);
    struct WidePoint {
        long long x;
        long long y;
    };
    const auto framed = [&](const TslPoint& p) -> WidePoint {
        if (!vertical)
            return { p.x, p.y };
        return { static_cast<long long>(p.y) - centre.y, static_cast<long long>(centre.x) - p.x };
    };
    const WidePoint a = framed({ box.left, box.top });
    const WidePoint b = framed({ box.right, box.bottom });
    const struct {
        long long left;
        long long top;
    } r { std::min(a.x, b.x), std::min(a.y, b.y) };
    TslPoint start = GetPatternStart();
    if (overrideX != 0 && overrideY != 0 && overrideX != start.x && overrideY != start.y)
        start = { overrideX, overrideY };
    const WidePoint s0 = framed(start);
    long long sx = s0.x;
    long long sy = s0.y;
    if (rv != 0 && rh != 0) {
        if (!vertical) {
            if (dh != 0)
                sy += r.left < s0.x ? -CeilDiv(s0.x - r.left, rv) * dh : FloorDiv(r.left - s0.x, rv) * dh;
            if (dv != 0)
                sx += r.top < s0.y ? -(FloorDiv(s0.y - r.top, rh) + 1) * dv : FloorDiv(r.top - s0.y, rh) * dv;
        } else {
            if (dh != 0)
                sy += r.left < s0.x ? -FloorDiv(s0.x - r.left, rv) * dh
                                    : (FloorDiv(r.left - s0.x, rv) + 1) * dh;
            if (dv != 0) {
                if (r.top < s0.y) {
                    long long k = FloorDiv(s0.y - r.top, rh);
                    if ((s0.y - r.top) % rh == 0)
                        --k;
                    sx -= k * dv;
                } else {
                    sx += CeilDiv(r.top - s0.y, rh) * dv;
                }
            }
        }
    }
    if (rv != 0)
        sx = r.left < sx ? sx - (FloorDiv(sx - r.left, rv) + 1) * rv : sx + FloorDiv(r.left - sx, rv) * rv;
    if (rh != 0)
        sy = r.top < sy ? sy - (FloorDiv(sy - r.top, rh) + 1) * rh : sy + FloorDiv(r.top - sy, rh) * rh;
    // Back from the turned frame: (x, y) there is (centre.x - y, centre.y + x).
    const long long px = vertical ? centre.x - sy : sx;
    const long long py = vertical ? centre.y + sx : sy;
    const TslPoint s { ClampToInt(px), ClampToInt(py) };
    cut->SetPatternPos(s.x, s.y);
}

void CPlanRegionShape::SplitCut(CPlanRegionCutShape* cut, int x, int y, int kind)
{
    const int axis = CrossIndex();
    if (cut == nullptr || axis < 0)
        return;
    const bool horizontal = (axis == 0) == (kind == 1);
    const TslRect r = NormalisedRect(cut->GetBoundingRect());
    if (horizontal) {
        AddCutPieces(cut, { r.left, r.top, r.right, y });
        AddCutPieces(cut, { r.left, y, r.right, r.bottom });
    } else {
        AddCutPieces(cut, { r.left, r.top, x, r.bottom });
        AddCutPieces(cut, { x, r.top, r.right, r.bottom });
    }
}

void CPlanRegionShape::AddCutPieces(CPlanRegionCutShape* cut, const TslRect& rect)
{
    CObjectList* parts = ClipShapeToRect(cut, rect);
    for (int i = 0; parts != nullptr && i < parts->GetCount(); ++i) {
        auto* part = static_cast<CRegionShape*>(parts->GetAt(i));
        if (part == nullptr)
            continue;
        CPlanRegionCutShape* piece = GetShapeFactory()->CreatePlanRegionCut(part, GetOwner(), this);
        if (piece == nullptr)
            continue;
        PlaceCutPattern(piece, 0, 0);
        AddCut(piece);
    }
    DeleteShapeList(parts);
}

double CPlanRegionShape::GetLayoutAngle()
{
    double angle = 0.0;
    CPlanRegionContainer* container = ContainerOf(this);
    return container != nullptr && container->GetLayoutAngle(this, angle) != 0 ? angle : 0.0;
}

CShape* CPlanRegionShape::GetRegionSeamAt(int index)
{
    return GetSeamAt(index);
}

namespace {

// Orders the frame's points by their place in the frame only.
struct FramePointOrder {
    bool operator()(const std::pair<TslPoint, TslPoint>& a, const std::pair<TslPoint, TslPoint>& b) const
    {
        return a.first.x != b.first.x ? a.first.x < b.first.x : a.first.y < b.first.y;
    }
};

// Each line's head and tail, in line order, after the points already there.
void AppendLineEnds(const std::vector<CLineShape*>& lines, std::vector<TslPoint>& points)
{
    points.reserve(points.size() + 2 * lines.size());
    for (CLineShape* line : lines) {
        points.push_back(line->GetHead());
        points.push_back(line->GetTail());
    }
}

} // namespace

void CPlanRegionShape::EnterLayoutFrame()
{
    if (m_inFrame != 0) {
        ++m_frameDepth;
        return;
    }
    m_frameAngle = GetLayoutAngle();
    if (m_frameAngle != 0.0) {
        std::vector<CLineShape*> lines = GetFrameLines();
        std::vector<TslPoint> plan { GetPatternStart() };
        AppendLineEnds(lines, plan);
        m_frameRecord.Clear();
        CRegionShape::KeepTurnState(m_frameRecord);
        RotateLayout(-m_frameAngle, 0, 0);
        std::vector<TslPoint> framed { GetPatternStart() };
        AppendLineEnds(lines, framed);
        m_framePoints.clear();
        for (std::size_t i = 0; i < plan.size(); ++i)
            m_framePoints.emplace_back(framed[i], plan[i]);
        std::sort(m_framePoints.begin(), m_framePoints.end(), FramePointOrder());
    }
    m_inFrame = 1;
}

void CPlanRegionShape::LeaveLayoutFrame()
{
    // The keys are the cuts' shapes in the frame, where they were added.
    SortHeldCuts();
    if (m_inFrame == 0)
        return;
    if (m_frameDepth > 0) {
        --m_frameDepth;
        return;
    }
    if (m_frameAngle != 0.0) {
        std::vector<CLineShape*> lines = GetFrameLines();
        std::vector<TslPoint> framed;
        AppendLineEnds(lines, framed);
        std::vector<CPlanRegionCutShape*> cuts;
        std::vector<TslPoint> patterns;
        for (int i = 0; i < m_cuts.GetCount(); ++i) {
            if (CPlanRegionCutShape* cut = GetCutAt(i)) {
                cuts.push_back(cut);
                patterns.push_back(cut->GetPatternPos());
            }
        }
        TslPoint start = GetPatternStart();
        const TslPoint framedStart = start;
        RotateLayout(m_frameAngle, 0, 0);
        m_frameRecord.StartRestore();
        CRegionShape::KeepTurnState(m_frameRecord);
        m_frameRecord.Clear();
        start = GetPatternStart();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (TslPoint head = framed[2 * i]; SnapToPlan(head))
                lines[i]->SetHead(head.x, head.y);
            if (TslPoint tail = framed[2 * i + 1]; SnapToPlan(tail))
                lines[i]->SetTail(tail.x, tail.y);
        }
        for (std::size_t i = 0; i < cuts.size(); ++i)
            if (TslPoint pattern = patterns[i]; SnapToPlan(pattern))
                cuts[i]->SetPatternPos(pattern.x, pattern.y);
        if (TslPoint snapped = framedStart; SnapToPlan(snapped))
            start = snapped;
        SetPatternStartPoint(start.x, start.y);
        m_framePoints.clear();
        // The held keys were the cuts' shapes in the frame: a cut added
        // under a hold that outlives the frame sorts the whole list again,
        // on the keys it has now.
        if (m_cutSortHolds > 0)
            m_heldKeys.clear();
    }
    m_frameAngle = 0.0;
    m_inFrame = 0;
}

// The lines a turn of the frame moves: the sides of the region and of the
// holes it turns with it, the sides of its cuts and their holes, and its
// seams with their pieces.
std::vector<CLineShape*> CPlanRegionShape::GetFrameLines()
{
    std::vector<CLineShape*> lines;
    auto addSides = [&lines](CShape* shape) {
        auto* polygon = dynamic_cast<CPolygonShape*>(shape);
        for (int i = 0; polygon != nullptr && i < polygon->GetSideCount(); ++i)
            if (CLineShape* side = polygon->GetSideAt(i))
                lines.push_back(side);
    };
    auto addRegion = [&](CRegionShape* region) {
        addSides(region);
        for (int i = 0; i < region->GetHoleCount(); ++i) {
            CShape* hole = region->GetHoleAt(i);
            CShape* parent = hole != nullptr ? hole->GetParent() : nullptr;
            if (parent == region
                || (parent != nullptr
                    && (parent->GetType() == TSL_SHAPE_WINDOW || parent->GetType() == TSL_SHAPE_DOOR)
                    && parent->GetOwner() == region->GetOwner()))
                addSides(hole);
        }
    };
    addRegion(this);
    for (int i = 0; i < m_cuts.GetCount(); ++i)
        if (CPlanRegionCutShape* cut = GetCutAt(i))
            addRegion(cut);
    for (int i = 0; i < m_seams.GetCount(); ++i) {
        CSeamShape* seam = GetSeamAt(i);
        if (seam == nullptr)
            continue;
        lines.push_back(seam);
        for (int j = 0; j < seam->GetPieceCount(); ++j)
            if (CLineShape* piece = seam->GetPiece(j))
                lines.push_back(piece);
    }
    return lines;
}

// A point of the frame that is one the entry into the frame placed goes
// back to where that one was in the plan (true); one whose place two plan
// points share is left to the turn.
bool CPlanRegionShape::SnapToPlan(TslPoint& point) const
{
    const auto [first, last] = std::equal_range(
        m_framePoints.begin(), m_framePoints.end(), std::pair<TslPoint, TslPoint> { point, point }, FramePointOrder());
    if (first == last || std::any_of(first, last, [&](const auto& entry) { return entry.second != first->second; }))
        return false;
    point = first->second;
    return true;
}

void CPlanRegionShape::ToLayoutFrame(TslPoint& point)
{
    const double angle = m_inFrame != 0 ? m_frameAngle : GetLayoutAngle();
    if (angle != 0.0)
        RotatePointsByAngle(0, 0, -angle, &point, 1);
}

void CPlanRegionShape::RotateLayout(double angle, int cx, int cy)
{
    TslPoint start = GetPatternStart();
    RotatePointsByAngle(cx, cy, angle, &start, 1);
    const TslPoint before = GetAbsolutePosition();
    CRegionShape::Rotate(angle, cx, cy);
    const TslPoint after = GetAbsolutePosition();
    // Seam pieces are absolute: they turn about the same centre as the
    // region.
    for (int i = 0; i < m_seams.GetCount(); ++i) {
        if (CSeamShape* seam = GetSeamAt(i))
            seam->Rotate(angle, cx, cy);
    }
    // Cuts are placed relative to the region and have moved with it; their
    // absolute pattern positions are carried along before the cuts turn
    // about the region's new place.
    for (int i = 0; i < m_cuts.GetCount(); ++i) {
        CPlanRegionCutShape* cut = GetCutAt(i);
        if (cut == nullptr)
            continue;
        const TslPoint o = cut->GetPatternPos();
        cut->SetPatternPos(o.x + after.x - before.x, o.y + after.y - before.y);
        cut->Rotate(angle, after.x, after.y);
    }
    SetPatternStartPoint(start.x, start.y);
}

void CPlanRegionShape::OffsetLayout(int dx, int dy)
{
    for (int i = 0; i < m_seams.GetCount(); ++i) {
        CSeamShape* seam = GetSeamAt(i);
        for (int p = 0; seam != nullptr && p < seam->GetPieceCount(); ++p) {
            if (CLineShape* piece = seam->GetPiece(p))
                piece->Offset(dx, dy);
        }
    }
    for (int i = 0; i < m_cuts.GetCount(); ++i) {
        if (CPlanRegionCutShape* cut = GetCutAt(i)) {
            const TslPoint at = cut->GetPatternPos();
            cut->SetPatternPos(at.x + dx, at.y + dy);
        }
    }
}

int CPlanRegionShape::IsPointInAnyCut(int x, int y)
{
    for (int i = 0; i < m_cuts.GetCount(); ++i) {
        if (IsPointInShapeArea(GetCutAt(i), x, y) != 0)
            return 1;
    }
    return 0;
}

// Seam editing.

int CPlanRegionShape::AddTSeamAtPoint(int x, int y)
{
    for (int i = 0; i < m_cuts.GetCount(); ++i) {
        CPlanRegionCutShape* cut = GetCutAt(i);
        if (cut == nullptr || IsPointInShapeArea(cut, x, y) == 0)
            continue;
        SplitCutWithSeam(cut, x, y, 1);
        DropCut(cut);
        return 1;
    }
    return 0;
}

int CPlanRegionShape::AddSeamAtPoint(int x, int y)
{
    // The second pass always splits: the first removed every seam that
    // crossed the new seam line.
    for (int pass = 0; pass < 2; ++pass) {
        CPlanRegionCutShape* found = nullptr;
        for (int i = 0; i < m_cuts.GetCount() && found == nullptr; ++i) {
            CPlanRegionCutShape* cut = GetCutAt(i);
            if (cut != nullptr && IsPointInShapeArea(cut, x, y) != 0)
                found = cut;
        }
        if (found == nullptr)
            return 0;
        if (pass == 0 && RemoveSeamsCrossing(x, y) != 0) {
            RebuildCuts();
            continue;
        }
        SplitCutWithSeam(found, x, y, 0);
        DropCut(found);
        return 1;
    }
    return 0;
}

void CPlanRegionShape::SplitCutWithSeam(CPlanRegionCutShape* cut, int x, int y, int kind)
{
    const int axis = CrossIndex();
    if (cut == nullptr || axis < 0)
        return;
    const bool horizontal = (axis == 0) == (kind == 1);
    const TslRect r = NormalisedRect(cut->GetBoundingRect());
    if (horizontal) {
        AddCutPieces(cut, { r.left, r.top, r.right, y });
        BuildSeam(cut, { Moved(r.left, -5), y }, { Moved(r.right, 5), y }, kind);
        AddCutPieces(cut, { r.left, y, r.right, r.bottom });
    } else {
        AddCutPieces(cut, { r.left, r.top, x, r.bottom });
        BuildSeam(cut, { x, Moved(r.top, -5) }, { x, Moved(r.bottom, 5) }, kind);
        AddCutPieces(cut, { x, r.top, r.right, r.bottom });
    }
}

CSeamShape* CPlanRegionShape::BuildSeam(CShape* shape, TslPoint p1, TslPoint p2, int kind)
{
    if (shape == nullptr)
        return nullptr;
    LengthenAxisParallel(p1, p2, 15);
    std::vector<TslPoint> crossings = GetShapeCrossings(shape, p1, p2);
    if (crossings.size() < 2)
        return nullptr;
    const double dx = p2.x - p1.x;
    const double dy = p2.y - p1.y;
    std::stable_sort(crossings.begin(), crossings.end(), [&](const TslPoint& a, const TslPoint& b) {
        return (a.x - p1.x) * dx + (a.y - p1.y) * dy < (b.x - p1.x) * dx + (b.y - p1.y) * dy;
    });
    CObjectList pieces;
    for (size_t i = 0; i + 1 < crossings.size(); ++i) {
        const TslPoint a = crossings[i];
        const TslPoint b = crossings[i + 1];
        if (a.x == b.x && a.y == b.y)
            continue;
        if (!IsSpanInsideShape(shape, a, b))
            continue;
        // Pieces keep absolute ends and no parent, so that turning the seam
        // turns them once.
        if (CLineShape* line = GetShapeFactory()->CreateLine(a.x, a.y, b.x, b.y, 0.0, GetOwner(), nullptr))
            pieces.Add(line);
    }
    if (pieces.GetCount() == 0)
        return nullptr;
    CSeamShape* seam = GetShapeFactory()->CreateSeam(&pieces, kind, GetOwner(), this);
    if (seam == nullptr) {
        DestroyChildren(pieces);
        return nullptr;
    }
    AddSeam(seam);
    return seam;
}

TslPoint CPlanRegionShape::SeamLineEnd(TslPoint through, bool start)
{
    const TslRect r = NormalisedRect(GetBoundingRect());
    if (m_direction == 0)
        return { through.x, start ? r.top : r.bottom };
    return { start ? r.left : r.right, through.y };
}

int CPlanRegionShape::RemoveSeamsCrossing(int x, int y)
{
    const TslPoint a = SeamLineEnd({ x, y }, true);
    const TslPoint b = SeamLineEnd({ x, y }, false);
    int removed = 0;
    for (int i = m_seams.GetCount() - 1; i >= 0; --i) {
        CSeamShape* seam = GetSeamAt(i);
        if (seam == nullptr || seam->GetPieceCount() == 0)
            continue;
        if (CrossesInsideFirst(seam->GetStart(), seam->GetEnd(), a, b)) {
            DestroySeam(seam);
            removed = 1;
        }
    }
    return removed;
}

int CPlanRegionShape::RemoveCrossingTSeams(CSeamShape* seam)
{
    if (seam == nullptr || seam->IsTSeam() != 0)
        return 0;
    TslPoint k[2] {};
    if (ClipSegmentToRect(NormalisedRect(GetBoundingRect()), seam->GetStart(), seam->GetEnd(), k) != 2)
        return 1;
    for (int i = 0; i < m_seams.GetCount(); ++i) {
        CSeamShape* other = GetSeamAt(i);
        if (other == nullptr || other == seam || other->GetPieceCount() == 0)
            continue;
        // A T-seam standing on the seam ends on it: the crossing lies at the
        // T-seam's end, and strictly inside the seam's clipped line.
        if (CrossesInsideFirst(k[0], k[1], other->GetStart(), other->GetEnd()))
            other->SetData(kTSeamMark);
    }
    for (int i = m_seams.GetCount() - 1; i >= 0; --i) {
        CSeamShape* other = GetSeamAt(i);
        if (other != nullptr && other->GetData() == kTSeamMark)
            DestroySeam(other);
    }
    return 1;
}

std::vector<TslPoint> CPlanRegionShape::GetSeamPositions(CSeamShape* leaveOut, const TslPoint* extra)
{
    std::vector<TslPoint> table;
    const TslRect r = NormalisedRect(GetBoundingRect());
    const int cx = (r.left + r.right) / 2;
    const int cy = (r.top + r.bottom) / 2;
    const int axis = CrossIndex();
    if (axis == 1) {
        table.push_back({ cx, r.top });
        table.push_back({ cx, r.bottom });
    } else if (axis == 0) {
        table.push_back({ r.left, cy });
        table.push_back({ r.right, cy });
    } else {
        table.push_back({ 0, 0 });
        table.push_back({ 0, 0 });
    }
    for (int i = 0; i < m_seams.GetCount() && table.size() < 99; ++i) {
        CSeamShape* seam = GetSeamAt(i);
        if (seam == nullptr || seam == leaveOut || seam->IsTSeam() != 0 || seam->GetPieceCount() == 0)
            continue;
        table.push_back(GetMiddle(seam->GetStart(), seam->GetEnd()));
    }
    if (extra != nullptr)
        table.push_back(*extra);
    if (axis >= 0) {
        std::stable_sort(table.begin(), table.end(),
            [axis](const TslPoint& a, const TslPoint& b) { return axis == 0 ? a.x < b.x : a.y < b.y; });
    }
    return table;
}

int CPlanRegionShape::CanRemoveSeam(CSeamShape* seam)
{
    if (seam == nullptr || seam->IsTSeam() != 0)
        return 1;
    const int axis = CrossIndex();
    if (axis < 0 || m_material == nullptr)
        return 1;
    const int width = m_material->GetWidth();
    const std::vector<TslPoint> table = GetSeamPositions(seam, nullptr);
    for (size_t i = 0; i + 1 < table.size(); ++i) {
        const int gap = axis == 0 ? table[i + 1].x - table[i].x : table[i + 1].y - table[i].y;
        if (gap > width)
            return 0;
    }
    return 1;
}

int CPlanRegionShape::MoveLengthSeam(CSeamShape* seam, TslPoint target)
{
    const int axis = CrossIndex();
    if (seam == nullptr || seam->GetPieceCount() == 0 || axis < 0)
        return 0;
    auto cross = [axis](const TslPoint& p) { return axis == 0 ? p.x : p.y; };
    std::vector<TslPoint> table = GetSeamPositions(seam, nullptr);
    const TslPoint s0 = seam->GetPiece(0)->GetHead();
    const int c0 = cross(s0);
    const int ct = cross(target);
    const bool targetInside = IsPointInShapeArea(this, target.x, target.y) != 0;

    // A seam with T-seams standing on it may not jump over another seam or
    // leave the region.
    for (int i = 0; i < m_seams.GetCount(); ++i) {
        CSeamShape* other = GetSeamAt(i);
        if (other == nullptr || other->IsTSeam() == 0)
            continue;
        for (int j = 0; j < other->GetPieceCount(); ++j) {
            CLineShape* line = other->GetPiece(j);
            if (line == nullptr)
                continue;
            if (std::abs(cross(line->GetHead()) - c0) >= 5 && std::abs(cross(line->GetTail()) - c0) >= 5)
                continue;
            if (!targetInside)
                return 0;
            for (const TslPoint& e : table) {
                const int c = cross(e);
                if ((c > std::min(c0, ct) && c < std::max(c0, ct)))
                    return 0;
            }
        }
    }
    if (PullFollowingSeams(table, s0, target) == 0)
        return 0;
    if (!targetInside) {
        const int width = m_material != nullptr ? m_material->GetWidth() : 0;
        for (size_t i = 0; i + 1 < table.size(); ++i) {
            if (cross(table[i + 1]) - cross(table[i]) > width)
                return 0;
        }
        // A seam dragged out of the region goes.
        DestroySeam(seam);
        return 1;
    }
    DestroySeam(seam);
    CSeamShape* moved = BuildSeam(this, SeamLineEnd(target, true), SeamLineEnd(target, false), 0);
    if (moved != nullptr)
        ReattachTSeams(moved, s0);
    return 1;
}

int CPlanRegionShape::PullFollowingSeams(std::vector<TslPoint>& table, TslPoint s0, TslPoint target)
{
    if (m_material == nullptr)
        return 0;
    const int axis = CrossIndex();
    if (axis < 0)
        return 1;
    auto cross = [axis](const TslPoint& p) { return axis == 0 ? p.x : p.y; };
    const long long width = m_material->GetWidth();
    const bool up = cross(s0) > cross(target);
    const bool targetInside = IsPointInShapeArea(this, target.x, target.y) != 0;
    long long ref = cross(target);
    const int n = static_cast<int>(table.size());
    for (int step = 0; step < n; ++step) {
        const int index = up ? step : n - 1 - step;
        TslPoint& e = table[static_cast<size_t>(index)];
        const long long c = cross(e);
        if (up ? c <= ref : c >= ref)
            continue;
        const long long gap = std::llabs(c - ref);
        if (gap <= width) {
            ref = c;
            continue;
        }
        const bool lastOfWalk = step == n - 1;
        long long position = 0;
        if (lastOfWalk && gap <= width + kOneFoot)
            position = up ? c - kOneFoot : c + kOneFoot;
        else
            position = up ? ref + width : ref - width;
        if (!targetInside)
            return 0;
        TslPoint to = e;
        (axis == 0 ? to.x : to.y) = static_cast<int32_t>(position);
        ReplaceSeam(e, to);
        m_seamsReplaced = true;
        // The boundary stays where it is; a replaced seam has moved.
        if (!lastOfWalk)
            e = to;
        ref = position;
    }
    return 1;
}

void CPlanRegionShape::ReplaceSeam(TslPoint at, TslPoint to)
{
    const int axis = CrossIndex();
    auto cross = [axis](const TslPoint& p) { return axis == 0 ? p.x : p.y; };
    TslPoint old = to;
    for (int i = 0; i < m_seams.GetCount(); ++i) {
        CSeamShape* seam = GetSeamAt(i);
        if (seam == nullptr || seam->IsTSeam() != 0 || seam->GetPieceCount() == 0)
            continue;
        if (cross(seam->GetStart()) == cross(at)) {
            old = seam->GetStart();
            DestroySeam(seam);
            break;
        }
    }
    if (CSeamShape* seam = BuildSeam(this, SeamLineEnd(to, true), SeamLineEnd(to, false), 0))
        ReattachTSeams(seam, old);
}

void CPlanRegionShape::ReattachTSeams(CSeamShape* seam, TslPoint oldPosition)
{
    for (int i = 0; i < m_seams.GetCount(); ++i) {
        CSeamShape* other = GetSeamAt(i);
        if (other == nullptr || other == seam)
            continue;
        SnapTSeam(seam, other, oldPosition);
        ClipTSeamToOutline(other);
    }
}

void CPlanRegionShape::SnapTSeam(CSeamShape* seam, CSeamShape* tSeam, TslPoint oldPosition)
{
    if (seam == nullptr || tSeam == nullptr || tSeam->IsTSeam() == 0 || tSeam->GetPieceCount() == 0)
        return;
    TslPoint k[2] {};
    if (ClipSegmentToRect(NormalisedRect(GetBoundingRect()), seam->GetStart(), seam->GetEnd(), k) != 2)
        return;
    const bool byX = m_direction == 0;
    auto cross = [byX](const TslPoint& p) { return byX ? p.x : p.y; };
    const bool crossesWhole = CrossesInsideFirst(tSeam->GetStart(), tSeam->GetEnd(), k[0], k[1]);
    for (int i = 0; i < tSeam->GetPieceCount(); ++i) {
        CLineShape* line = tSeam->GetPiece(i);
        if (line == nullptr)
            continue;
        const TslPoint head = line->GetHead();
        const TslPoint tail = line->GetTail();
        TslPoint x {};
        if (IntersectSegments(head, tail, k[0], k[1], x) == kCrossNone)
            continue;
        const int dS = std::abs(cross(head) - cross(oldPosition));
        const int dE = std::abs(cross(tail) - cross(oldPosition));
        if (crossesWhole) {
            if (dS < dE)
                line->SetHead(x.x, x.y);
            else
                line->SetTail(x.x, x.y);
        } else if (dS < 4) {
            line->SetHead(x.x, x.y);
        } else if (dE < 4) {
            line->SetTail(x.x, x.y);
        }
    }
}

void CPlanRegionShape::ClipTSeamToOutline(CSeamShape* tSeam)
{
    if (tSeam == nullptr || tSeam->IsTSeam() == 0)
        return;
    for (int i = 0; i < tSeam->GetPieceCount(); ++i) {
        CLineShape* line = tSeam->GetPiece(i);
        if (line == nullptr)
            continue;
        TslPoint a = line->GetHead();
        TslPoint b = line->GetTail();
        LengthenAxisParallel(a, b, 15);
        const std::vector<TslPoint> crossings = GetShapeCrossings(this, a, b);
        if (crossings.size() != 1)
            continue;
        const bool startInside = IsPointInShapeArea(this, a.x, a.y) != 0;
        const bool endInside = IsPointInShapeArea(this, b.x, b.y) != 0;
        if (startInside && !endInside)
            line->SetTail(crossings[0].x, crossings[0].y);
        else if (!startInside && endInside)
            line->SetHead(crossings[0].x, crossings[0].y);
    }
}

int CPlanRegionShape::MoveTSeam(CSeamShape* seam, TslPoint target)
{
    if (IsPointInShapeArea(this, target.x, target.y) == 0) {
        DeleteSeam(seam);
        m_layoutDirty = 1;
        return 1;
    }
    if (IsPointInAnyCut(target.x, target.y) != 0) {
        DeleteSeam(seam);
        AddTSeamAtPoint(target.x, target.y);
        m_layoutDirty = 1;
        return 1;
    }
    return 0;
}

CLineShape* CPlanRegionShape::GetSeamGuideLine(CSeamShape* seam, int x, int y)
{
    if (seam == nullptr || m_seams.Find(seam) < 0)
        return nullptr;
    EnterLayoutFrame();
    const TslRect r = NormalisedRect(GetBoundingRect());
    TslPoint p { x, y };
    ToLayoutFrame(p);
    if (p.x < r.left || p.x >= r.right || p.y < r.top || p.y >= r.bottom) {
        LeaveLayoutFrame();
        return nullptr;
    }
    // Across the direction for a length seam, along it for a T-seam.
    const bool horizontal = (m_direction == 0) != (seam->IsTSeam() != 0);
    TslPoint ends[2] = { horizontal ? TslPoint { r.left, p.y } : TslPoint { p.x, r.top },
        horizontal ? TslPoint { r.right, p.y } : TslPoint { p.x, r.bottom } };
    const double angle = m_inFrame != 0 ? m_frameAngle : 0.0;
    if (angle != 0.0)
        RotatePointsByAngle(0, 0, angle, ends, 2);
    LeaveLayoutFrame();
    static CLineShape* guides[2] = { nullptr, nullptr };
    CLineShape*& guide = guides[seam->IsTSeam() != 0 ? 1 : 0];
    if (guide == nullptr) {
        guide = GetShapeFactory()->CreateLine(
            ends[0].x, ends[0].y, ends[1].x, ends[1].y, 0.0, nullptr, nullptr);
    } else {
        guide->SetPosition(ends[0].x, ends[0].y);
        guide->SetHead(ends[0].x, ends[0].y);
        guide->SetTail(ends[1].x, ends[1].y);
    }
    return guide;
}
