#include "projectfile/TileEditorXml.h"

#include "materials/Material.h"
#include "materials/MaterialDatabase.h"
#include "materials/MaterialFactory.h"
#include "materials/TilePattern.h"
#include "materials/TilePatternRegistry.h"
#include "projectfile/ChildNodes.h"
#include "projectfile/DamagedFiles.h"
#include "projectfile/MaterialIds.h"
#include "projectfile/XmlValues.h"
#include "projectfile/xml/TagList.h"
#include "projectfile/xml/XMLFormatList.h"
#include "projectfile/xml/XMLReader.h"
#include "projectfile/xml/XMLWriter.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

struct TilePatternMaps {
    // Read: pattern id of the file -> the pattern made for it.
    std::unordered_map<std::int32_t, CTilePattern*> patternsById;
    // Written: patterns already written in full, and the ids given out.
    std::unordered_set<const CTilePattern*> written;
    std::unordered_map<const CTilePattern*, std::int32_t> writtenIds;
};

TilePatternMaps& Maps()
{
    static TilePatternMaps maps;
    return maps;
}

std::int32_t PatternFileId(const CTilePattern* pattern)
{
    auto& ids = Maps().writtenIds;
    const auto [it, added] = ids.try_emplace(pattern, static_cast<std::int32_t>(ids.size() + 1));
    return it->second;
}

std::int32_t TileMaterialId(const CMaterial* material, int settingsFile)
{
    if (!material)
        return 0;
    return settingsFile ? material->GetId() : MaterialToId(material);
}

CMaterial* ResolveTileMaterial(const CTagList* idNode, int settingsFile)
{
    const CAttrString text = idNode ? idNode->Value() : CAttrString();
    if (settingsFile)
        return GetMaterialDatabase()->FindById(text.ToInt());
    return IdToMaterial(text);
}

CTagList* WriteFreeGridXml(const CTilePattern& pattern)
{
    auto grid = std::make_unique<CTagList>(CAttrString("free_grid"));
    grid->SetAttribute("hrepeatx", CAttrString(pattern.GetFreeHorizontalRepeat().x));
    grid->SetAttribute("hrepeaty", CAttrString(pattern.GetFreeHorizontalRepeat().y));
    grid->SetAttribute("vrepeatx", CAttrString(pattern.GetFreeVerticalRepeat().x));
    grid->SetAttribute("vrepeaty", CAttrString(pattern.GetFreeVerticalRepeat().y));
    for (const TslFreeTile& placed : pattern.GetFreeTiles()) {
        auto tile = std::make_unique<CTagList>(CAttrString("tile"));
        tile->SetAttribute("slot", CAttrString(static_cast<std::int32_t>(placed.materialSlot)));
        tile->SetAttribute("x", CAttrString(placed.position.x));
        tile->SetAttribute("y", CAttrString(placed.position.y));
        tile->SetAttribute("turned", CAttrString(static_cast<std::int32_t>(placed.turned ? 1 : 0)));
        grid->AddChildNode(tile.release());
    }
    return grid.release();
}

[[noreturn]] void ThrowDamagedPattern(const std::string& name, const std::string& reason)
{
    throw std::runtime_error(std::string("Tile pattern \"").append(name).append("\" is damaged: ").append(reason));
}

// A free grid's numbers must all be there: a tile without its place is not
// something to guess.
std::int32_t RequiredInt(const CTagList* node, const char* attribute, const std::string& name)
{
    const CAttrString text = node->GetAttribute(attribute);
    if (text.IsEmpty() || !text.IsInteger())
        ThrowDamagedPattern(name,
            std::string("\"").append(attribute).append("\" of ").append(node->Name().str()).append(
                text.IsEmpty() ? " is missing." : " is not a whole number."));
    return text.ToInt();
}

CTilePattern* ReadFreePattern(const CTagList* item, CTilePatternRegistry* registry,
    const std::vector<CMaterial*>& materials, const std::string& name, double angle)
{
    const CTagList* grid = item->FindChild("free_grid");
    if (!grid)
        ThrowDamagedPattern(name, "its free grid is missing.");
    const TslPoint horizontal { RequiredInt(grid, "hrepeatx", name), RequiredInt(grid, "hrepeaty", name) };
    const TslPoint vertical { RequiredInt(grid, "vrepeatx", name), RequiredInt(grid, "vrepeaty", name) };
    std::vector<TslFreeTile> tiles;
    for (const CTagList* tile : ChildrenNamed(grid, "tile")) {
        TslFreeTile placed;
        placed.materialSlot = RequiredInt(tile, "slot", name);
        placed.position = { RequiredInt(tile, "x", name), RequiredInt(tile, "y", name) };
        const std::int32_t turned = RequiredInt(tile, "turned", name);
        if (turned != 0 && turned != 1)
            ThrowDamagedPattern(name, "\"turned\" of tile is neither 0 nor 1.");
        placed.turned = turned == 1;
        tiles.push_back(placed);
    }
    if (static_cast<int>(tiles.size()) > kMaxFreeTiles)
        ThrowDamagedPattern(name, "it holds too many tiles.");
    for (const TslFreeTile& placed : tiles)
        if (placed.materialSlot < 0 || placed.materialSlot >= static_cast<int>(materials.size()))
            ThrowDamagedPattern(name, "a tile names a material the pattern does not list.");
    std::string reason;
    CTilePattern* pattern
        = registry->CreateFreePattern(name, materials, tiles, horizontal, vertical, angle, &reason);
    if (!pattern)
        ThrowDamagedPattern(name, reason);
    return pattern;
}

} // namespace

void ClearTilePatternMaps()
{
    TilePatternMaterialMap().clear();
    Maps().patternsById.clear();
    Maps().written.clear();
    Maps().writtenIds.clear();
}

CTagList* WriteTileEditorXml(CTilePatternRegistry* registry, int settingsFile)
{
    if (!registry)
        return nullptr;
    return WriteSectionGuarded([&] {
        Maps().written.clear();
        Maps().writtenIds.clear();
        auto node = std::make_unique<CTagList>(CAttrString("tile_editor"));
        node->AddChildNode(WriteTilePatternMapXml(registry, settingsFile));
        return node.release();
    });
}

CTagList* WriteTilePatternMapXml(CTilePatternRegistry* registry, int settingsFile)
{
    if (!registry)
        return nullptr;
    auto node = std::make_unique<CTagList>(CAttrString("tile_pattern_map"));
    for (int i = 0; i < registry->GetPatternCount(1); ++i) {
        const CTilePattern* pattern = registry->GetPattern(i, 1);
        node->AddChildNode(WriteTilePatternItemXml(pattern, settingsFile, std::string()));
        Maps().written.insert(pattern);
    }
    if (!settingsFile) {
        for (int j = 0; j < registry->GetPatternMaterialCount(); ++j) {
            const CMaterial* material = registry->GetPatternMaterial(j);
            if (!material || !material->IsUsed())
                continue;
            node->AddChildNode(WriteTilePatternItemXml(
                material->GetTilePattern(), 0, CAttrString(MaterialToId(material)).str()));
        }
    }
    return node.release();
}

CTagList* WriteTilePatternItemXml(
    const CTilePattern* pattern, int settingsFile, const std::string& materialId)
{
    if (!pattern)
        return nullptr;
    auto item = std::make_unique<CTagList>(CAttrString("item"));
    item->SetAttribute("materialid", materialId);
    item->SetAttribute("tpid", CAttrString(PatternFileId(pattern)));
    if (Maps().written.count(pattern))
        return item.release();

    std::string name;
    pattern->GetName(name);
    item->SetAttribute("pattern_name", name);
    item->SetAttribute("pattern_id", CAttrString(static_cast<std::int32_t>(pattern->GetLayoutId())));
    item->SetAttribute("rotateangle", CAttrString::FromDouble(pattern->GetRotateAngle(), 6));
    auto materials = std::make_unique<CTagList>(CAttrString("materialid"));
    for (int i = 0; i < pattern->GetMaterialCount(); ++i)
        materials->AddChild("id", CAttrString(TileMaterialId(pattern->GetMaterial(i), settingsFile)));
    item->AddChildNode(materials.release());
    if (pattern->IsFreeLayout())
        item->AddChildNode(WriteFreeGridXml(*pattern));
    return item.release();
}

void ReadTileEditorXml(CTilePatternRegistry* registry, const CTagList* node, int settingsFile)
{
    if (!registry)
        return;
    // Emptied even without a node: the material map must never hand out a
    // pattern material of an earlier file.
    ClearTilePatternMaps();
    if (!node)
        return;
    ReadTilePatternMapXml(node->FindChild("tile_pattern_map"), registry, settingsFile);
}

void ReadTilePatternMapXml(const CTagList* node, CTilePatternRegistry* registry, int settingsFile)
{
    if (!node || !registry || !node->FindChild("item"))
        return;
    for (const CTagList* item : ChildrenNamed(node, "item")) {
        const std::int32_t materialId = item->GetAttribute("materialid").ToInt();
        const std::int32_t tpid = item->GetAttribute("tpid").ToInt();

        auto& patterns = Maps().patternsById;
        if (patterns.find(tpid) == patterns.end()) {
            std::vector<CMaterial*> materials;
            if (const CTagList* ids = item->FindChild("materialid")) {
                for (const CTagList* id : ChildrenNamed(ids, "id")) {
                    CMaterial* material = ResolveTileMaterial(id, settingsFile);
                    // A tile that is gone makes the pattern meaningless; the
                    // rest of the map is dropped with it.
                    if (!material)
                        return;
                    materials.push_back(material);
                }
            }
            const int layoutId = item->GetAttribute("pattern_id").ToInt();
            const double angle = item->GetAttribute("rotateangle").ToDouble();
            const std::string name = item->GetAttribute("pattern_name").str();
            patterns[tpid] = layoutId == kFreeTileLayoutId
                ? ReadFreePattern(item, registry, materials, name, angle)
                : registry->CreatePattern(
                    name, layoutId, static_cast<int>(materials.size()), materials.data(), angle);
        }

        CTilePattern* pattern = patterns[tpid];
        MaterialIdTable& patternMaterials = TilePatternMaterialMap();
        if (materialId != 0 && pattern && patternMaterials.find(materialId) == patternMaterials.end()) {
            CMaterial* material = GetMaterialFactory()->Create();
            material->SetTilePattern(pattern);
            registry->AddPatternMaterial(material);
            patternMaterials[materialId] = material;
        }
    }
}

bool LoadTilePatternFile(const std::string& path)
{
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        return false;
    try {
        CXMLFormatList document;
        CXMLReader reader(path, document);
        const CTagList* project = document.FindByName("project");
        if (!project || !project->GetChildList()) {
            NoteDamagedFile(path, "no tile patterns in the file");
            return false;
        }
        ReadTileEditorXml(GetTilePatternRegistry(), project->FindChild("tile_editor"), 1);
        return true;
    } catch (const std::exception& caught) {
        NoteDamagedFile(path, caught.what());
        return false;
    }
}

void SaveTilePatternFile(const std::string& path)
{
    SetAsideDamagedFile(path);
    CTagList* section = WriteTileEditorXml(GetTilePatternRegistry(), 1);
    // Without the section the file would lose the user's whole library.
    if (!section)
        throw std::runtime_error("the tile patterns could not be written");
    CXMLFormatList document;
    document.AddTail(section);
    CXMLWriter writer(path);
    writer.WriteDocument(document, true);
}
