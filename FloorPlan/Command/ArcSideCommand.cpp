#include "FloorPlan/Command/ArcSideCommand.h"

#include "FloorPlan/Command/ShapeSet.h"
#include "TslModel/LineShape.h"

#include <new>

CCommand* CArcSideCommand::Create(CShapeSet* arguments)
{
    if (arguments == nullptr)
        return nullptr;
    auto* side = reinterpret_cast<CLineShape*>(arguments->GetAt(0));
    const auto* height = reinterpret_cast<const double*>(arguments->GetAt(1));
    if (side == nullptr || height == nullptr)
        return nullptr;
    return new (std::nothrow) CArcSideCommand(side, *height);
}

CArcSideCommand::CArcSideCommand(CLineShape* side, double arcHeight)
    : m_side(side)
    , m_newHeight(arcHeight)
    , m_oldHeight(side->GetArcHeight())
{
}

void CArcSideCommand::Execute()
{
    m_side->SetArcHeight(m_newHeight);
}

void CArcSideCommand::Undo()
{
    m_side->SetArcHeight(m_oldHeight);
}
