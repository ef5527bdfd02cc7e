#include "FloorPlan/Command/SetWallLayersCommand.h"

#include "FloorPlan/Command/CommandManager.h"
#include "FloorPlan/Command/CommandSupport.h"
#include "TslModel/plan/walls/WallLayer.h"
#include "TslModel/plan/walls/WallLayerManager.h"
#include "TslModel/plan/walls/WallShape.h"
#include "TslModel/shapes/ShapeTypes.h"

#include <algorithm>
#include <new>

CWallLayerSettings CWallLayerSettings::Read(CWallShape* wall)
{
    CWallLayerSettings settings;
    CWallLayerManager* manager = wall != nullptr ? wall->GetLayerManager() : nullptr;
    if (manager == nullptr) {
        settings.layers.resize(1);
        return settings;
    }
    settings.anchor = manager->GetAnchor();
    for (int i = 0; i < manager->GetCount(); ++i) {
        if (CWallLayer* layer = manager->GetLayerAt(i))
            settings.layers.push_back(
                { layer->GetHeight(), layer->GetMaterial(), layer->GetDirection(), layer->GetEstimationDirection() });
    }
    return settings;
}

void CWallLayerSettings::Apply(CWallShape* wall) const
{
    CWallLayerManager* manager = wall != nullptr ? wall->GetLayerManager() : nullptr;
    if (manager == nullptr || layers.empty())
        return;
    manager->SetAnchor(anchor);
    const int count = static_cast<int>(layers.size());
    if (manager->GetCount() != count || manager->GetRequestedCount() != count)
        manager->SetCount(count);
    for (int i = 0; i < count && i < manager->GetCount(); ++i) {
        CWallLayer* layer = manager->GetLayerAt(i);
        if (layer == nullptr)
            continue;
        const Layer& values = layers[static_cast<size_t>(i)];
        layer->SetHeight(values.size);
        layer->SetMaterial(values.material);
        layer->SetDirection(values.direction);
        layer->SetEstimationDirection(values.angle);
    }
    // The wall restacks its layers over its face and cuts its openings out
    // of them again.
    wall->NotifyChanged();
}

CSetWallLayersCommand::CSetWallLayersCommand(std::string name, std::vector<CWallShape*> walls,
    std::vector<CWallLayerSettings> before, std::vector<CWallLayerSettings> after)
    : m_name(std::move(name))
    , m_walls(std::move(walls))
    , m_before(std::move(before))
    , m_after(std::move(after))
{
}

void CSetWallLayersCommand::Execute()
{
    for (size_t i = 0; i < m_walls.size() && i < m_after.size(); ++i)
        m_after[i].Apply(m_walls[i]);
}

void CSetWallLayersCommand::Undo()
{
    for (size_t i = 0; i < m_walls.size() && i < m_before.size(); ++i)
        m_before[i].Apply(m_walls[i]);
}

int DeleteSelectedWallLayers()
{
    std::vector<CWallShape*> walls;
    for (CShape* shape : GetSelectedShapes()) {
        if (shape->GetType() != TSL_SHAPE_WALLLAYER)
            continue;
        auto* wall = dynamic_cast<CWallShape*>(shape->GetParent());
        if (wall != nullptr && wall->GetLayerManager() != nullptr
            && std::find(walls.begin(), walls.end(), wall) == walls.end())
            walls.push_back(wall);
    }
    if (walls.empty())
        return 0;
    std::vector<CWallLayerSettings> before;
    std::vector<CWallLayerSettings> after;
    for (CWallShape* wall : walls) {
        before.push_back(CWallLayerSettings::Read(wall));
        CWallLayerSettings one;
        one.anchor = before.back().anchor;
        one.layers.push_back({ GetWallLayerSpan(one.anchor, wall), nullptr, 1, 0.0 });
        after.push_back(std::move(one));
    }
    const int count = static_cast<int>(walls.size());
    auto* command = new (std::nothrow)
        CSetWallLayersCommand("Delete Wall Layer", std::move(walls), std::move(before), std::move(after));
    if (command == nullptr)
        return 0;
    GetCommandManager()->Execute(command, 0);
    return count;
}
