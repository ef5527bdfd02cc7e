#include "FloorPlan/Command/MoveSideCommand.h"

#include "FloorPlan/Command/HoleOwners.h"
#include "FloorPlan/Command/HoleRecutter.h"
#include "FloorPlan/Command/ShapeSet.h"
#include "TslModel/shapes/LineShape.h"

#include <new>

CCommand* CMoveSideCommand::Create(CShapeSet* arguments)
{
    if (arguments == nullptr)
        return nullptr;
    auto* command = new (std::nothrow) CMoveSideCommand;
    if (command == nullptr)
        return nullptr;
    for (int i = 0; i < arguments->GetCount(); i += 5) {
        command->AddSide(static_cast<int>(arguments->GetAt(i)), static_cast<int>(arguments->GetAt(i + 1)),
            reinterpret_cast<CLineShape*>(arguments->GetAt(i + 2)),
            reinterpret_cast<CLineShape*>(arguments->GetAt(i + 3)),
            reinterpret_cast<CLineShape*>(arguments->GetAt(i + 4)));
    }
    return command;
}

CMoveSideCommand::CMoveSideCommand() = default;

CMoveSideCommand::~CMoveSideCommand() = default;

void CMoveSideCommand::RefreshWalls()
{
    if (!m_recutter)
        return;
    std::vector<CLineShape*> sides;
    for (CMoved& m : m_sides) {
        for (CLineShape* side : { m.previous, m.side, m.next }) {
            if (side != nullptr)
                sides.push_back(side);
        }
    }
    if (!sides.empty())
        m_recutter->RefreshWalls(sides.data(), static_cast<int>(sides.size()));
}

void CMoveSideCommand::AddSide(int dx, int dy, CLineShape* side, CLineShape* previous, CLineShape* next)
{
    if (side == nullptr)
        return;
    CMoved m { side, previous, next, {}, dx, dy };
    m.arcHeights[0] = side->GetArcHeight();
    m.arcHeights[1] = previous != nullptr ? previous->GetArcHeight() : 0.0;
    m.arcHeights[2] = next != nullptr ? next->GetArcHeight() : 0.0;
    m_sides.push_back(m);
}

bool CMoveSideCommand::Unchanged(const CMoved& m) const
{
    return m_snapshot.IsUnchanged(m.side) && m_snapshot.IsUnchanged(m.previous)
        && m_snapshot.IsUnchanged(m.next);
}

void CMoveSideCommand::Shift(CMoved& m, int dx, int dy, bool restoreNeighbourArcs)
{
    const TslPoint head = m.side->GetHead();
    const TslPoint tail = m.side->GetTail();
    const TslPoint newHead { head.x + dx, head.y + dy };
    const TslPoint newTail { tail.x + dx, tail.y + dy };
    m.side->SetHead(newHead.x, newHead.y);
    m.side->SetTail(newTail.x, newTail.y);
    m.side->SetArcHeight(m.arcHeights[0]);
    if (m.previous != nullptr) {
        m.previous->SetTail(newHead.x, newHead.y);
        if (restoreNeighbourArcs)
            m.previous->SetArcHeight(m.arcHeights[1]);
    }
    if (m.next != nullptr) {
        m.next->SetHead(newTail.x, newTail.y);
        if (restoreNeighbourArcs)
            m.next->SetArcHeight(m.arcHeights[2]);
    }
    m_snapshot.Store(m.side);
    m_snapshot.Store(m.previous);
    m_snapshot.Store(m.next);
}

void CMoveSideCommand::Execute()
{
    for (CMoved& m : m_sides) {
        if (!Unchanged(m)) {
            m_valid = 0;
            return;
        }
        Shift(m, m.dx, m.dy, false);
    }
    if (m_sides.empty())
        return;
    CLineShape* last = m_sides.back().side;
    ApplyFreshRecutter(m_recutter, FindHoleOrFloor(last), last);
    RefreshWalls();
}

void CMoveSideCommand::Undo()
{
    if (m_recutter)
        m_recutter->UndoCut();
    for (CMoved& m : m_sides) {
        if (!Unchanged(m)) {
            m_valid = 0;
            return;
        }
        Shift(m, -m.dx, -m.dy, true);
    }
    if (m_recutter)
        m_recutter->RedoCut();
    RefreshWalls();
}
