#include "FloorPlan/Actions/SwitchCutListDataCommand.h"

#include "FloorPlan/Command/ShapeSet.h"
#include "FloorPlan/Painter/LabelManager.h"
#include "FloorPlan/State/StateFunctions.h"
#include "TslModel/estimate/LayoutCache.h"
#include "TslModel/estimate/LayoutEstimator.h"

#include <new>

const TslPoint* CSwitchCutListDataCommand::PointArgument(CShapeSet* arguments)
{
    if (arguments == nullptr || arguments->GetCount() < 1)
        return nullptr;
    return reinterpret_cast<const TslPoint*>(arguments->GetAt(0));
}

bool CSwitchCutListDataCommand::Contains(const TslRect& rect, const TslPoint& point)
{
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

CCommand* CSwitchCutListDataCommand::Create(CShapeSet* arguments)
{
    const TslPoint* point = PointArgument(arguments);
    return point != nullptr ? new (std::nothrow) CSwitchCutListDataCommand(*point) : nullptr;
}

void CSwitchCutListDataCommand::Execute()
{
    if (GetLayoutCache()->GetCurrentKey() == nullptr)
        return;
    CLabelManager* labels = GetLabelManager();
    if (!Contains(labels->m_cutListRect, m_point))
        return;
    labels->SetCutListMode(labels->GetCutListMode() == 0 ? 1 : 0);
    labels->CountCuts();
    RepaintActiveView();
}
