#include "FloorPlan/Command/MoveHoleCommand.h"

#include "FloorPlan/Command/HoleOwners.h"
#include "FloorPlan/Command/ShapeSet.h"
#include "FloorPlan/Command/SingleHoleRecutter.h"
#include "TslModel/shapes/Shape.h"
#include "core/WorldTypes.h"

#include <new>

CCommand* CMoveHoleCommand::Create(CShapeSet* arguments)
{
    if (arguments == nullptr)
        return nullptr;
    auto* hole = reinterpret_cast<CShape*>(arguments->GetAt(0));
    const auto* offset = reinterpret_cast<const TslPoint*>(arguments->GetAt(1));
    if (hole == nullptr || offset == nullptr)
        return nullptr;
    return new (std::nothrow) CMoveHoleCommand(hole, offset->x, offset->y);
}

CMoveHoleCommand::CMoveHoleCommand(CShape* hole, int dx, int dy)
    : m_hole(hole)
    , m_dx(dx)
    , m_dy(dy)
    , m_recutter(std::make_unique<CSingleHoleRecutter>())
{
}

CMoveHoleCommand::~CMoveHoleCommand() = default;

void CMoveHoleCommand::Execute()
{
    m_hole->Offset(m_dx, m_dy);
    // The re-cutter hands the hole from its earlier "Add Hole" to a new one;
    // the earlier one knows the hole is not its own any more.
    m_recutter->Apply(m_hole);
    RefreshHoleOwner(m_hole->GetParent());
    m_undone = 0;
}

void CMoveHoleCommand::Undo()
{
    if (m_valid == 0)
        return;
    m_recutter->UndoCut();
    m_hole->Offset(-m_dx, -m_dy);
    m_recutter->RedoCut();
    RefreshHoleOwner(m_hole->GetParent());
    m_undone = 1;
}
