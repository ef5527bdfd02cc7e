#include "FloorPlan/Dialogs/WallLayerTable.h"

#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/walls/WallLayer.h"
#include "TslModel/plan/walls/WallLayerManager.h"
#include "TslModel/plan/walls/WallShape.h"
#include "TslModel/shapes/ShapeTypes.h"

#include <algorithm>

namespace {

bool IsHorizontal(int mode)
{
    return mode == kWallLayerFromFloor || mode == kWallLayerFromCeiling;
}

} // namespace

CWallLayerTable::Entry* CWallLayerTable::Find(CShape* key)
{
    for (size_t i = 0; i < m_keys.size(); ++i)
        if (m_keys[i] == key)
            return &m_entries[i];
    return nullptr;
}

const CWallLayerTable::Entry* CWallLayerTable::Find(CShape* key) const
{
    return const_cast<CWallLayerTable*>(this)->Find(key);
}

void CWallLayerTable::LoadWalls(CShape* const* shapes, int count)
{
    for (int i = 0; shapes != nullptr && i < count; ++i) {
        CShape* shape = shapes[i];
        if (shape == nullptr || shape->GetType() != TSL_SHAPE_WALL || HasWall(shape))
            continue;
        auto* wall = dynamic_cast<CWallShape*>(shape);
        CWallLayerManager* manager = wall != nullptr ? wall->GetLayerManager() : nullptr;
        if (manager == nullptr)
            continue;
        Entry entry;
        entry.mode = manager->GetAnchor();
        for (int k = 0; k < manager->GetCount(); ++k)
            if (CWallLayer* layer = manager->GetLayerAt(k))
                entry.layers.push_back({ layer->GetHeight(), layer->GetMaterial() });
        if (entry.layers.empty())
            entry.layers.push_back({});
        m_keys.push_back(shape);
        m_entries.push_back(std::move(entry));
    }
    if (m_keys.size() >= 2 && !HasWall(kAllSelected)) {
        Entry all = m_entries.front();
        m_keys.push_back(kAllSelected);
        m_entries.push_back(std::move(all));
    }
}

CShape* CWallLayerTable::GetWallAt(int index) const
{
    return index >= 0 && index < GetWallCount() ? m_keys[static_cast<size_t>(index)] : nullptr;
}

std::vector<CWallShape*> CWallLayerTable::GetWalls() const
{
    std::vector<CWallShape*> walls;
    for (CShape* key : m_keys)
        if (key != kAllSelected)
            walls.push_back(dynamic_cast<CWallShape*>(key));
    return walls;
}

bool CWallLayerTable::GetWallRect(CShape* key, TslRect& rect) const
{
    if (!HasWall(key))
        return false;
    rect = { 0, 0, 0, 0 };
    for (CShape* wallKey : m_keys) {
        if (wallKey == kAllSelected || (key != kAllSelected && wallKey != key))
            continue;
        auto* wall = dynamic_cast<CWallShape*>(wallKey);
        rect.right = std::max(rect.right, GetWallLayerSpan(kWallLayerFromLeft, wall));
        rect.bottom = std::max(rect.bottom, GetWallLayerSpan(kWallLayerFromFloor, wall));
    }
    return true;
}

int CWallLayerTable::GetWallExtent(CShape* key, int mode) const
{
    TslRect rect {};
    if (!GetWallRect(key, rect))
        return 0;
    return IsHorizontal(mode) ? rect.bottom - rect.top : rect.right - rect.left;
}

int CWallLayerTable::GetCutMode(CShape* key) const
{
    const Entry* entry = Find(key);
    return entry != nullptr ? entry->mode : 0;
}

void CWallLayerTable::SetCutMode(CShape* key, int mode)
{
    Entry* entry = Find(key);
    if (entry == nullptr)
        return;
    const bool reset = IsHorizontal(entry->mode) != IsHorizontal(mode);
    entry->mode = mode;
    if (reset)
        ResetSizes(key, *entry);
}

int CWallLayerTable::GetLayerCount(CShape* key) const
{
    const Entry* entry = Find(key);
    return entry != nullptr ? static_cast<int>(entry->layers.size()) : 1;
}

bool CWallLayerTable::SetLayerCount(CShape* key, int count)
{
    Entry* entry = Find(key);
    if (entry == nullptr || count < 1)
        return false;
    entry->layers.resize(static_cast<size_t>(count));
    ResetSizes(key, *entry);
    return true;
}

void CWallLayerTable::ResetSizes(CShape* key, Entry& entry) const
{
    const int count = static_cast<int>(entry.layers.size());
    if (count == 0)
        return;
    const int extent = GetWallExtent(key, entry.mode);
    const int share = extent / count;
    for (Layer& layer : entry.layers)
        layer.size = share;
    // The remainder goes to the last layer, so the layers cover the wall.
    entry.layers.back().size = extent - share * (count - 1);
}

int CWallLayerTable::GetLayerSize(CShape* key, int index) const
{
    const Entry* entry = Find(key);
    if (entry == nullptr || index < 0 || index >= static_cast<int>(entry->layers.size()))
        return 0;
    return entry->layers[static_cast<size_t>(index)].size;
}

CMaterial* CWallLayerTable::GetLayerMaterial(CShape* key, int index) const
{
    const Entry* entry = Find(key);
    if (entry == nullptr || index < 0 || index >= static_cast<int>(entry->layers.size()))
        return nullptr;
    return entry->layers[static_cast<size_t>(index)].material;
}

void CWallLayerTable::SetLayerMaterial(CShape* key, int index, CMaterial* material)
{
    Entry* entry = Find(key);
    if (entry == nullptr || index < 0 || index >= static_cast<int>(entry->layers.size()))
        return;
    entry->layers[static_cast<size_t>(index)].material = material;
}

bool CWallLayerTable::SetLayerSize(CShape* key, int index, int size)
{
    Entry* entry = Find(key);
    const int count = entry != nullptr ? static_cast<int>(entry->layers.size()) : 0;
    if (entry == nullptr || index < 0 || index >= count || count == 1)
        return false;
    const int partner = index == count - 1 ? index - 1 : index + 1;
    Layer& layer = entry->layers[static_cast<size_t>(index)];
    Layer& neighbour = entry->layers[static_cast<size_t>(partner)];
    const long long rest = static_cast<long long>(neighbour.size) - size + layer.size;
    if (rest < 1)
        return false;
    neighbour.size = static_cast<int>(rest);
    layer.size = size;
    return true;
}

std::vector<CWallLayerTable::Layer> CWallLayerTable::GetLayers(CShape* key) const
{
    const Entry* entry = Find(key);
    return entry != nullptr ? entry->layers : std::vector<Layer> {};
}

bool CWallLayerTable::GetWallName(CShape* key, std::string& name) const
{
    if (key == kAllSelected) {
        name = "All Selected";
        return true;
    }
    auto* wall = dynamic_cast<CWallShape*>(key);
    auto* room = wall != nullptr ? dynamic_cast<CRoomShape*>(wall->GetOwner()) : nullptr;
    if (room == nullptr)
        return false;
    for (int i = 0; i < room->GetWallCount(); ++i) {
        if (room->GetWallAt(i) == wall) {
            name = room->GetName() + "_Wall_#" + std::to_string(i + 1);
            return true;
        }
    }
    return false;
}

std::string CWallLayerTable::GetLayerName(int index)
{
    return "Layer_" + std::to_string(index + 1);
}

void CWallLayerTable::ApplyAllSelected()
{
    const Entry* all = Find(kAllSelected);
    if (all == nullptr)
        return;
    const Entry source = *all;
    const int count = static_cast<int>(source.layers.size());
    for (CShape* key : m_keys) {
        if (key == kAllSelected)
            continue;
        SetLayerCount(key, count);
        SetCutMode(key, source.mode);
        for (int i = 0; i < count; ++i) {
            if (i < count - 1)
                SetLayerSize(key, i, source.layers[static_cast<size_t>(i)].size);
            SetLayerMaterial(key, i, source.layers[static_cast<size_t>(i)].material);
        }
    }
}
