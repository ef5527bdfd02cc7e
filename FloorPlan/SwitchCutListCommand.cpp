#include "FloorPlan/SwitchCutListCommand.h"

#include "FloorPlan/Command/CommandManager.h"
#include "FloorPlan/Command/ShapeSet.h"
#include "FloorPlan/Painter/LabelManager.h"
#include "FloorPlan/State/StateFunctions.h"
#include "FloorPlan/SwitchCutListDataCommand.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/estimate/LayoutCache.h"
#include "TslModel/estimate/LayoutEstimator.h"

#include <new>

namespace {

bool Contains(const TslRect& rect, const TslPoint& point)
{
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

} // namespace

CCommand* CSwitchCutListCommand::Create(CShapeSet* arguments)
{
    if (arguments == nullptr || arguments->GetCount() < 1)
        return nullptr;
    const auto* point = reinterpret_cast<const TslPoint*>(arguments->GetAt(0));
    return point != nullptr ? new (std::nothrow) CSwitchCutListCommand(*point) : nullptr;
}

void CSwitchCutListCommand::Register()
{
    GetCommandManager()->RegisterCommand("Switch CutList", &CSwitchCutListCommand::Create);
    GetCommandManager()->RegisterCommand("Switch CutList Data", &CSwitchCutListDataCommand::Create);
}

void CSwitchCutListCommand::Execute()
{
    CMaterial* hit = nullptr;
    for (const CLabelManager::MaterialArea& line : GetLabelManager()->m_materialAreas) {
        if (line.material != nullptr && Contains(line.area, m_point))
            hit = line.material;
    }
    CLayoutCache* cache = GetLayoutCache();
    if (hit == nullptr || hit == cache->GetCurrentKey())
        return;
    if (cache->SelectLayout(hit) == 0) {
        CModelManager* model = GetModelManager();
        const int count = model->CollectMaterialsInUse();
        for (int i = 0; i < count; ++i) {
            if (model->GetMaterialInUseAt(i) != hit)
                continue;
            if (CObjectList* regions = model->GetRegionsOfMaterial(hit))
                GetLayoutEstimator()->EstimateMaterial(regions);
            break;
        }
    }
    RepaintActiveView();
}
