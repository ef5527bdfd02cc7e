#include "projectfile/MaterialIds.h"

#include "projectfile/TileEditorXml.h"

namespace {

struct WrittenIds {
    std::unordered_map<const CMaterial*, std::int32_t> ids;
    std::int32_t next = 1;
};

WrittenIds& Written()
{
    static WrittenIds written;
    return written;
}

} // namespace

std::int32_t MaterialToId(const CMaterial* material)
{
    if (!material)
        return 0;
    WrittenIds& written = Written();
    const auto [it, added] = written.ids.try_emplace(material, written.next);
    if (added)
        ++written.next;
    return it->second;
}

bool HasMaterialId(const CMaterial* material)
{
    return material && Written().ids.count(material) != 0;
}

void ResetMaterialToId()
{
    Written().ids.clear();
    Written().next = 1;
}

MaterialIdTable& MaterialIdMap()
{
    static MaterialIdTable map;
    return map;
}

MaterialIdTable& TilePatternMaterialMap()
{
    static MaterialIdTable map;
    return map;
}

CMaterial* LookupTilePatternMaterial(const CAttrString& idText)
{
    if (!idText.IsInteger())
        return nullptr;
    const auto it = TilePatternMaterialMap().find(idText.ToInt());
    return it == TilePatternMaterialMap().end() ? nullptr : it->second;
}

CMaterial* IdToMaterial(const CAttrString& idText)
{
    if (!idText.IsInteger())
        return nullptr;
    const std::int32_t id = idText.ToInt();
    if (CMaterial* patternMaterial = LookupTilePatternMaterial(idText))
        return patternMaterial;
    const auto it = MaterialIdMap().find(id);
    return it == MaterialIdMap().end() ? nullptr : it->second;
}

void ClearProjectFileIdMaps()
{
    MaterialIdMap().clear();
    ClearTilePatternMaps();
}
