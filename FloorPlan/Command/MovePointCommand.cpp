#include "FloorPlan/Command/MovePointCommand.h"

#include "FloorPlan/Command/CommandSupport.h"
#include "FloorPlan/Command/HoleOwners.h"
#include "FloorPlan/Command/HoleRecutter.h"
#include "FloorPlan/Command/ShapeSet.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/shapes/ShapeTypes.h"

#include <new>

CCommand* CMovePointCommand::Create(CShapeSet* arguments)
{
    if (arguments == nullptr)
        return nullptr;
    auto* command = new (std::nothrow)
        CMovePointCommand(static_cast<int>(arguments->GetAt(0)), static_cast<int>(arguments->GetAt(1)));
    if (command == nullptr)
        return nullptr;
    for (int i = 2; i + 1 < arguments->GetCount(); i += 2)
        command->AddSide(
            reinterpret_cast<CLineShape*>(arguments->GetAt(i + 1)), static_cast<int>(arguments->GetAt(i)));
    return command;
}

CMovePointCommand::CMovePointCommand(int x, int y)
    : m_new { x, y }
{
}

CMovePointCommand::~CMovePointCommand() = default;

void CMovePointCommand::RefreshWalls()
{
    if (!m_recutter || m_sides.empty())
        return;
    std::vector<CLineShape*> sides;
    for (CSide& s : m_sides)
        sides.push_back(s.side);
    m_recutter->RefreshWalls(sides.data(), static_cast<int>(sides.size()));
}

void CMovePointCommand::AddSide(CLineShape* side, int endFlag)
{
    if (side != nullptr)
        m_sides.push_back({ side, side->GetArcHeight(), endFlag });
}

void CMovePointCommand::Execute()
{
    for (CSide& s : m_sides) {
        if (s.endFlag == 0) {
            m_old = s.side->GetTail();
            s.side->SetTail(m_new.x, m_new.y);
        } else {
            m_old = s.side->GetHead();
            s.side->SetHead(m_new.x, m_new.y);
        }
        m_snapshot.Store(s.side);
    }
    if (m_sides.empty())
        return;
    // A rule draws its arrowheads from its line's ends; on a redo nothing
    // else would set them again.
    if (CShape* owner = m_sides.back().side->GetOwner();
        owner != nullptr && owner->GetType() == TSL_SHAPE_RULE)
        owner->NotifyChanged();
    CShape* outline = m_sides.front().side->GetParent();
    CShape* above = outline != nullptr ? outline->GetParent() : nullptr;
    if (above == nullptr)
        m_recutter.reset();
    else if (above->GetType() == TSL_SHAPE_HOLE)
        ApplyFreshRecutter(m_recutter, above, above);
    else
        ApplyFreshRecutter(m_recutter, FindHoleOrFloor(outline), outline);
    RefreshWalls();
}

void CMovePointCommand::Undo()
{
    if (m_recutter)
        m_recutter->UndoCut();
    for (CSide& s : m_sides) {
        if (s.endFlag == 0)
            s.side->SetTail(m_old.x, m_old.y);
        else
            s.side->SetHead(m_old.x, m_old.y);
        s.side->SetArcHeight(s.arcHeight);
        m_snapshot.Store(s.side);
    }
    if (m_sides.empty())
        return;
    CShape* owner = m_sides.back().side->GetOwner();
    if (owner != nullptr)
        RefreshOwner(owner);
    if (m_recutter)
        m_recutter->RedoCut();
    RefreshWalls();
}

void CMovePointCommand::RefreshOwner(CShape* owner)
{
    if (owner->GetType() == TSL_SHAPE_ROOM) {
        // The room's edit handles stand on the old corner; dropping the
        // selection of the room and its parts frees them.
        CModelManager* model = GetModelManager();
        for (CShape* selected : GetSelectedShapes()) {
            if (selected == owner || selected->GetOwner() == owner || IsAncestor(owner, selected) != 0)
                model->Deselect(selected);
        }
        // Floor and ceiling are rebuilt on their next use, from the corner
        // as it now stands.
        if (auto* room = dynamic_cast<CRoomShape*>(owner)) {
            room->SetFloorUpdatePending(1);
            room->SetCeilingUpdatePending(1);
            room->SetSpareFlag(0);
        }
        owner->NotifyChanged();
    } else if (owner->GetType() == TSL_SHAPE_RULE) {
        owner->NotifyChanged();
    }
}
