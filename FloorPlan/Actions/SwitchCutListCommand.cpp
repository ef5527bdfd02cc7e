#include "FloorPlan/Actions/SwitchCutListCommand.h"

#include "FloorPlan/Command/CommandManager.h"
#include "FloorPlan/Painter/LabelManager.h"
#include "FloorPlan/State/StateFunctions.h"
#include "FloorPlan/Actions/SwitchCutListDataCommand.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/estimate/LayoutCache.h"
#include "TslModel/estimate/LayoutEstimator.h"
#include "materials/Material.h"

#include <algorithm>
#include <new>
#include <vector>

CCommand* CSwitchCutListCommand::Create(CShapeSet* arguments)
{
    const TslPoint* point = CSwitchCutListDataCommand::PointArgument(arguments);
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
        if (line.material != nullptr && CSwitchCutListDataCommand::Contains(line.area, m_point))
            hit = line.material;
    }
    CLayoutCache* cache = GetLayoutCache();
    if (hit == nullptr || hit == cache->GetCurrentKey())
        return;
    if (cache->SelectLayout(hit) == 0) {
        // The legend lists the tiles of a pattern material by themselves;
        // such a tile is laid out through the pattern material that holds it.
        CModelManager* model = GetModelManager();
        CMaterial* laid = nullptr;
        const int count = model->CollectMaterialsInUse();
        for (int i = 0; i < count; ++i) {
            CMaterial* entry = model->GetMaterialInUseAt(i);
            if (entry == nullptr)
                continue;
            const std::vector<CMaterial*>& tiles = entry->GetComponentMaterials();
            if (entry == hit
                || (entry->GetType() == CMaterial::kTilePattern
                    && std::find(tiles.begin(), tiles.end(), hit) != tiles.end()))
                laid = entry;
        }
        CObjectList* regions = laid != nullptr ? model->GetRegionsOfMaterial(laid) : nullptr;
        if (regions != nullptr)
            GetLayoutEstimator()->EstimateMaterial(regions);
    }
    RepaintActiveView();
}
