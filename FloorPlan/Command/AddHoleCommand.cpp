#include "FloorPlan/Command/AddHoleCommand.h"

#include "FloorPlan/Command/CommandManager.h"
#include "FloorPlan/Command/HoleOwners.h"
#include "FloorPlan/Command/ShapeSet.h"
#include "TslModel/notify/ChangeNotifier.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/shapes/HoleCutter.h"
#include "TslModel/plan/HoleShape.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/shapes/PolygonShape.h"
#include "TslModel/shapes/RegionShape.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/shapes/ShapeBooleans.h"
#include "TslModel/plan/ShapeFactory.h"
#include "TslModel/shapes/ShapeTypes.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace {

CPolygonShape* OutlineOf(CShape* shape)
{
    if (auto* hole = dynamic_cast<CHoleShape*>(shape))
        return hole->GetOutline();
    return dynamic_cast<CPolygonShape*>(shape);
}

// ClassifyShapeOverlap on regions made from the two outlines.
int Classify(CPolygonShape* a, CPolygonShape* b)
{
    if (a == nullptr || b == nullptr)
        return 2;
    CRegionShape* ra = GetShapeFactory()->CreateRegion(a, nullptr, nullptr);
    CRegionShape* rb = GetShapeFactory()->CreateRegion(b, nullptr, nullptr);
    const int relation = ra != nullptr && rb != nullptr ? ClassifyShapeOverlap(ra, rb) : 2;
    if (ra != nullptr)
        ra->Destroy();
    if (rb != nullptr)
        rb->Destroy();
    return relation;
}

double Distance(TslPoint a, TslPoint b)
{
    return std::hypot(static_cast<double>(a.x - b.x), static_cast<double>(a.y - b.y));
}

} // namespace

CCommand* CAddHoleCommand::Create(CShapeSet* arguments)
{
    if (arguments == nullptr)
        return nullptr;
    return new (std::nothrow) CAddHoleCommand(
        reinterpret_cast<CShape*>(arguments->GetAt(0)), reinterpret_cast<CShape*>(arguments->GetAt(1)));
}

CAddHoleCommand::CAddHoleCommand(CShape* target, CShape* hole)
    : m_target(target)
    , m_hole(hole)
{
    if (m_target == nullptr || m_hole == nullptr)
        return;
    if (CPolygonShape* outline = HoleOutline())
        m_savedOutline = GetShapeFactory()->CopyPolygon(outline, nullptr, nullptr);
    m_cutter = std::make_unique<CHoleCutter>();
}

CAddHoleCommand::~CAddHoleCommand()
{
    // Decided from the command's own record, never by asking the owner,
    // which may be gone by the time the history is dropped.
    if (m_hole != nullptr && m_holeInOwner == 0)
        m_hole->Destroy();
    for (CShape* absorbed : m_absorbed)
        absorbed->Destroy();
    for (CShape* orphan : m_orphans)
        orphan->Destroy();
    if (m_notched != 0 && m_cutter) {
        auto inList = [](const std::vector<CSideCopy>& list, CLineShape* side) {
            return std::any_of(
                list.begin(), list.end(), [side](const CSideCopy& c) { return c.side == side; });
        };
        // Done, the sides the cut took out are the command's; undone, the
        // sides it made.
        const std::vector<CSideCopy>& out = m_undone == 0 ? m_before : m_after;
        const std::vector<CSideCopy>& in = m_undone == 0 ? m_after : m_before;
        for (const CSideCopy& copy : out) {
            if (!inList(in, copy.side))
                m_cutter->RemoveShape(copy.side);
        }
    }
    if (m_savedOutline != nullptr)
        m_savedOutline->Destroy();
}

CPolygonShape* CAddHoleCommand::HoleOutline()
{
    return OutlineOf(m_hole);
}

CPolygonShape* CAddHoleCommand::FloorOutline()
{
    auto* floor = dynamic_cast<CFloorShape*>(m_target);
    return floor != nullptr ? floor->GetFloorRegion() : nullptr;
}

void CAddHoleCommand::RestoreHoleOutline()
{
    CPolygonShape* outline = HoleOutline();
    if (outline == nullptr || m_savedOutline == nullptr)
        return;
    outline->CopySidesFrom(m_savedOutline);
    outline->SetCircle(m_savedOutline->IsCircle());
    m_hole->NotifyChanged();
}

bool CAddHoleCommand::Merge()
{
    m_orphans.insert(m_orphans.end(), m_absorbed.begin(), m_absorbed.end());
    m_absorbed.clear();
    CPolygonShape* outline = HoleOutline();
    if (outline == nullptr)
        return false;
    for (CShape* existing : GetOwnerHoles(m_target)) {
        if (existing == nullptr || existing == m_hole)
            continue;
        CPolygonShape* other = OutlineOf(existing);
        const int relation = Classify(outline, other);
        if (relation == 2)
            continue;
        if (relation == 1) {
            m_absorbed.clear();
            return false;
        }
        CRegionShape* a = GetShapeFactory()->CreateRegion(outline, nullptr, nullptr);
        CRegionShape* b = GetShapeFactory()->CreateRegion(other, nullptr, nullptr);
        CObjectList* united = a != nullptr && b != nullptr ? BooleanOpShapes(a, b, 3) : nullptr;
        const bool single = united != nullptr && united->GetCount() == 1;
        if (single) {
            outline->CopySidesFrom(static_cast<CPolygonShape*>(united->GetAt(0)));
            outline->SetCircle(0);
            m_absorbed.push_back(existing);
        }
        DeleteShapeList(united);
        if (a != nullptr)
            a->Destroy();
        if (b != nullptr)
            b->Destroy();
        if (!single) {
            // The holes recorded so far stay with the owner.
            m_absorbed.clear();
            return false;
        }
    }
    if (!m_absorbed.empty())
        m_hole->NotifyChanged();
    return true;
}

void CAddHoleCommand::PutAbsorbedBack()
{
    for (CShape* absorbed : m_absorbed)
        AddHoleTo(m_target, absorbed);
    m_absorbed.clear();
}

void CAddHoleCommand::Execute()
{
    if (m_target == nullptr || m_hole == nullptr)
        return;
    const int type = m_target->GetType();
    if (type == TSL_SHAPE_FLOOR) {
        ExecuteOnFloor();
    } else if (type == TSL_SHAPE_WALL || type == TSL_SHAPE_CEILING) {
        if (!Merge()) {
            RestoreHoleOutline();
            m_succeeded = 0;
        } else {
            for (CShape* absorbed : m_absorbed)
                RemoveHoleFrom(m_target, absorbed);
            m_succeeded = AddHoleTo(m_target, m_hole);
            if (m_succeeded == 0) {
                // Refused: the absorbed holes go back, so that a dropped
                // command leaves the owner as it was.
                PutAbsorbedBack();
                RestoreHoleOutline();
            }
            m_holeInOwner = m_succeeded;
        }
        RefreshHoleOwner(m_target);
    } else {
        m_succeeded = 0;
    }
    m_undone = 0;
}

std::vector<CAddHoleCommand::CSideCopy> CAddHoleCommand::RecordSides()
{
    std::vector<CSideCopy> sides;
    CPolygonShape* outline = FloorOutline();
    if (outline == nullptr)
        return sides;
    for (int i = 0; i < outline->GetSideCount(); ++i) {
        CLineShape* side = outline->GetSideAt(i);
        if (side != nullptr)
            sides.push_back({ side, side->GetHead(), side->GetTail(), side->GetArcHeight(), side->GetParent(),
                side->GetOwner() });
    }
    return sides;
}

void CAddHoleCommand::RebuildWalls(const std::vector<CSideCopy>& reference)
{
    CPolygonShape* outline = FloorOutline();
    auto* room = dynamic_cast<CRoomShape*>(m_target->GetOwner());
    if (outline == nullptr || room == nullptr)
        return;
    std::vector<CLineShape*> changed;
    for (int i = 0; i < outline->GetSideCount(); ++i) {
        CLineShape* side = outline->GetSideAt(i);
        if (side == nullptr)
            continue;
        auto found = std::find_if(
            reference.begin(), reference.end(), [side](const CSideCopy& c) { return c.side == side; });
        if (found == reference.end() || Distance(side->GetHead(), found->head) >= 0.9995
            || Distance(side->GetTail(), found->tail) >= 0.9995)
            changed.push_back(side);
    }
    if (!changed.empty())
        room->UpdateWalls(changed.data(), static_cast<int>(changed.size()));
}

void CAddHoleCommand::FinishEarlierCut()
{
    // A redo cuts again with a cutter of its own; the sides the earlier cut
    // made are out of the outline after its undo and are freed here.
    if (m_notched == 0)
        return;
    // Still in place (its undo was refused), the earlier cut's sides are the
    // outline's: only the records go.
    if (m_undone != 0) {
        for (const CSideCopy& copy : m_after) {
            const bool kept = std::any_of(m_before.begin(), m_before.end(),
                [&copy](const CSideCopy& c) { return c.side == copy.side; });
            if (!kept)
                m_cutter->RemoveShape(copy.side);
        }
    }
    m_cutter = std::make_unique<CHoleCutter>();
    m_before.clear();
    m_after.clear();
    m_notched = 0;
}

void CAddHoleCommand::ExecuteOnFloor()
{
    auto* floor = static_cast<CFloorShape*>(m_target);
    if (!Merge()) {
        RestoreHoleOutline();
        m_succeeded = 0;
        m_undone = 0;
        return;
    }
    for (CShape* absorbed : m_absorbed)
        RemoveHoleFrom(floor, absorbed);
    // Whether or not this run notches the outline again, the sides an undone
    // earlier cut made are nobody else's.
    FinishEarlierCut();
    CPolygonShape* outline = FloorOutline();
    const int relation = Classify(HoleOutline(), outline);
    m_holeInOwner = 0;
    if (relation == 1) {
        m_holeInOwner = floor->AddHole(m_hole);
    } else if (relation == 0) {
        m_before = RecordSides();
        m_savedCircle = outline->IsCircle();
        if (m_cutter->SetShapes(outline, HoleOutline()) == 1) {
            outline->SetCircle(0);
            m_notched = 1;
        }
        m_after = RecordSides();
        floor->NotifyChanged();
        floor->Refresh();
        RebuildWalls(m_before);
    } else {
        floor->NotifyChanged();
        floor->Refresh();
        RebuildWalls({});
    }
    m_succeeded = 1;
    floor->NotifyChanged();
}

void CAddHoleCommand::Undo()
{
    if (m_succeeded == 0 || m_target == nullptr || m_hole == nullptr)
        return;
    const int type = m_target->GetType();
    if (type == TSL_SHAPE_FLOOR) {
        UndoOnFloor();
    } else {
        std::vector<CShape*> current = GetOwnerHoles(m_target);
        CObjectList others;
        for (CShape* h : current) {
            if (h != m_hole)
                others.Add(h);
        }
        for (CShape* absorbed : m_absorbed) {
            if (OverlapsAnyShape(&others, absorbed, m_hole))
                return;
        }
        if (RemoveHoleFrom(m_target, m_hole) != 0)
            m_holeInOwner = 0;
        RestoreHoleOutline();
        RefreshHoleOwner(m_target);
        PutAbsorbedBack();
        RefreshHoleOwner(m_target);
    }
    m_undone = 1;
}

void CAddHoleCommand::UndoOnFloor()
{
    auto* floor = static_cast<CFloorShape*>(m_target);
    CPolygonShape* outline = FloorOutline();
    bool unchangedSinceCut
        = m_notched != 0 && outline != nullptr && outline->GetSideCount() == static_cast<int>(m_after.size());
    for (int i = 0; unchangedSinceCut && i < outline->GetSideCount(); ++i) {
        CLineShape* side = outline->GetSideAt(i);
        unchangedSinceCut = std::any_of(
            m_after.begin(), m_after.end(), [side](const CSideCopy& c) { return c.side == side; });
    }
    if (unchangedSinceCut) {
        while (outline->GetSideCount() > 0)
            outline->RemoveSideAt(outline->GetSideCount() - 1);
        for (const CSideCopy& copy : m_before) {
            outline->InsertSideAt(outline->GetSideCount(), copy.side);
            copy.side->SetParent(copy.parent);
            copy.side->SetOwner(copy.owner);
            copy.side->SetHead(copy.head.x, copy.head.y);
            copy.side->SetTail(copy.tail.x, copy.tail.y);
            copy.side->SetArcHeight(copy.arcHeight);
        }
        RebuildWalls(m_after);
        outline->SetCircle(m_savedCircle);
        floor->NotifyChanged();
        floor->Refresh();
        PutAbsorbedBack();
        // The cut's own sides are out of the outline now and the room has
        // let go of their walls, with their doors and holes; a redo cuts
        // afresh. Edits made after the cut that are waiting to be redone may
        // name those sides and walls, so their redo history ends here.
        const bool sidesLeft = std::any_of(m_after.begin(), m_after.end(), [this](const CSideCopy& made) {
            return std::none_of(m_before.begin(), m_before.end(),
                [&made](const CSideCopy& c) { return c.side == made.side; });
        });
        if (sidesLeft)
            GetCommandManager()->ClearRedo();
    } else {
        CObjectList others;
        for (CShape* h : GetOwnerHoles(floor)) {
            if (h != m_hole)
                others.Add(h);
        }
        for (CShape* absorbed : m_absorbed) {
            if (OverlapsAnyShape(&others, absorbed, m_hole)) {
                m_succeeded = 0;
                return;
            }
        }
        if (floor->RemoveHole(m_hole) != 0)
            m_holeInOwner = 0;
        RestoreHoleOutline();
        PutAbsorbedBack();
        floor->NotifyChanged();
        // The outline was changed since the cut and keeps what the cut made:
        // those sides are the outline's now, not this command's to free.
        m_before.clear();
        m_after.clear();
        m_notched = 0;
    }
    if (CShape* region = floor->GetPlanRegion())
        GetChangeNotifier()->Notify(region, 64, 1);
    m_undone = 1;
}
