#include "FloorPlan/SwitchCutListDataCommand.h"

#include "FloorPlan/Command/ShapeSet.h"
#include "FloorPlan/Painter/LabelManager.h"
#include "FloorPlan/State/StateFunctions.h"
#include "TslModel/estimate/LayoutCache.h"
#include "TslModel/estimate/LayoutEstimator.h"

#include <new>

CCommand* CSwitchCutListDataCommand::Create(CShapeSet* arguments)
{
    if (arguments == nullptr || arguments->GetCount() < 1)
        return nullptr;
    const auto* point = reinterpret_cast<const TslPoint*>(arguments->GetAt(0));
    return point != nullptr ? new (std::nothrow) CSwitchCutListDataCommand(*point) : nullptr;
}

void CSwitchCutListDataCommand::Execute()
{
    if (GetLayoutCache()->GetCurrentKey() == nullptr)
        return;
    CLabelManager* labels = GetLabelManager();
    const TslRect& box = labels->m_cutListRect;
    if (m_point.x < box.left || m_point.x >= box.right || m_point.y < box.top || m_point.y >= box.bottom)
        return;
    labels->SetCutListMode(labels->GetCutListMode() == 0 ? 1 : 0);
    labels->CountCuts();
    RepaintActiveView();
}
