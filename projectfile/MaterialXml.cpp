#include "projectfile/MaterialXml.h"

#include "materials/LineItem.h"
#include "materials/LineItemFactory.h"
#include "materials/Material.h"
#include "materials/MaterialDatabase.h"
#include "materials/MaterialFactory.h"
#include "materials/PatternRepeat.h"
#include "projectfile/ChildNodes.h"
#include "projectfile/LineItemXml.h"
#include "projectfile/MaterialIds.h"
#include "projectfile/XmlValues.h"
#include "projectfile/xml/TagList.h"
#include "projectfile/xml/XMLFormatList.h"

#include <memory>

namespace {

constexpr const char* kTypeNames[]
    = { "tslMTCarpet", "tslMTVinyl", "tslMTTile", "tslMTLaminate", "tslMTHardwood" };

// A material from the factory that goes back to it when the holder ends.
struct FactoryMaterial {
    FactoryMaterial()
        : material(GetMaterialFactory()->Create())
    {
    }
    ~FactoryMaterial() { GetMaterialFactory()->Release(material); }
    FactoryMaterial(const FactoryMaterial&) = delete;
    FactoryMaterial& operator=(const FactoryMaterial&) = delete;
    CMaterial* Take()
    {
        CMaterial* taken = material;
        material = nullptr;
        return taken;
    }
    CMaterial* material;
};

} // namespace

CAttrString MaterialTypeToName(int type)
{
    return NameFromTable(kTypeNames, type);
}

int NameToMaterialType(const CAttrString& name)
{
    return ValueFromTable(kTypeNames, name);
}

CTagList* WriteMaterialListXml(CMaterialDatabase* database)
{
    if (!database)
        return nullptr;
    return WriteSectionGuarded([&] {
        auto node = std::make_unique<CTagList>(CAttrString("material"));
        for (int i = 0; i < database->GetCount(); ++i) {
            const CMaterial* material = database->GetAt(i);
            // The sections written before this one may refer to a material
            // that no shape counts as a user (a border's strip holds its own
            // from the file): every material the file refers to is written.
            if (!material || !(material->IsUsed() || HasMaterialId(material)))
                continue;
            std::unique_ptr<CTagList> item(WriteMaterialXml(material));
            item->SetName("item");
            node->AddChildNode(item.release());
        }
        return node.release();
    });
}

void ReadMaterialListXml(CMaterialDatabase* database, const CTagList* node)
{
    if (!database)
        return;
    // Ids mean something only within one file: nothing of an earlier read may
    // answer for this one, even when this section has no items.
    MaterialIdMap().clear();
    if (!node || !node->GetChildList())
        return;
    for (const CTagList* item : ChildrenNamed(node, "item"))
        ReadMaterialEntryXml(item);
}

CTagList* WriteMaterialXml(const CMaterial* material)
{
    if (!material)
        return nullptr;
    auto node = std::make_unique<CTagList>(CAttrString("material"));
    node->SetAttribute("id", CAttrString(MaterialToId(material)));
    node->SetAttribute("type", MaterialTypeToName(material->GetType()));
    node->SetAttribute("type_name", material->GetTypeName());
    node->SetAttribute("style_code", material->GetStyleCode());
    node->SetAttribute("style_name", material->GetStyleName());
    node->SetAttribute("unit", material->GetUnit());
    node->SetAttribute("unit_cost", CAttrString::FromFloat(static_cast<float>(material->GetUnitCost()), 4));
    node->SetAttribute("unit_price", CAttrString::FromFloat(static_cast<float>(material->GetUnitPrice()), 4));
    node->SetAttribute("manufacturer", material->GetManufacturer());
    node->SetAttribute("display_color", CAttrString::FromColor(material->GetDisplayColor()));
    node->SetAttribute("color_code", material->GetColorCode());
    node->SetAttribute(
        "max_t_seam_count", CAttrString(static_cast<std::int32_t>(material->GetMaxTSeamCount())));
    node->SetAttribute("width", material->GetWidthText());
    node->SetAttribute("length", material->GetLengthText());
    node->SetAttribute("cut_margin_string", material->GetCutMarginText());
    node->SetAttribute("waste_margin", CAttrString::FromFloat(material->GetWasteMargin(), 6));
    node->SetAttribute("sfbox", CAttrString::FromFloat(material->GetSfBox(), 6));
    node->SetAttribute("grout_string", material->GetGroutText());
    node->AddChildNode(WritePatternXml(material->GetPatternRepeat()));
    for (int i = 0; i < material->GetLineItemCount(); ++i)
        node->AddChildNode(WriteLineItemXml(material->GetLineItem(i)));
    return node.release();
}

void ReadMaterialXml(CMaterial* material, const CTagList* node)
{
    if (!material || !node)
        return;
    if (const auto seams = IntIfInteger(node->GetAttribute("max_t_seam_count")))
        material->SetMaxTSeamCount(*seams);
    material->SetStyleCode(node->GetAttribute("style_code").str());
    material->SetStyleName(node->GetAttribute("style_name").str());
    material->SetType(NameToMaterialType(node->GetAttribute("type")));
    material->SetUnit(node->GetAttribute("unit").str());
    material->SetManufacturer(node->GetAttribute("manufacturer").str());
    // Type, unit and width come before the prices: a price is converted by
    // the unit it is for, and roll goods by their width.
    material->SetWidthText(node->GetAttribute("width").str());
    material->SetLengthText(node->GetAttribute("length").str());
    if (const auto price = FloatIfNumber(node->GetAttribute("unit_price")))
        material->SetUnitPrice(*price);
    if (const auto cost = FloatIfNumber(node->GetAttribute("unit_cost")))
        material->SetUnitCost(*cost);
    const CAttrString colour = node->GetAttribute("display_color");
    if (colour.IsColor())
        material->SetDisplayColor(colour.ToColor());
    material->SetColorCode(node->GetAttribute("color_code").str());
    material->SetCutMarginText(node->GetAttribute("cut_margin_string").str());
    if (const auto waste = FloatIfNumber(node->GetAttribute("waste_margin")))
        material->SetWasteMargin(*waste);
    material->SetSfBox(ToFloatUnchecked(node->GetAttribute("sfbox")));
    material->SetGroutText(node->GetAttribute("grout_string").str());

    if (const CTagList* pattern = node->FindChild("pattern"))
        ReadPatternXml(material->GetPatternRepeat(), pattern);
    for (const CTagList* child : ChildrenNamed(node, "line_item")) {
        CLineItem* item = GetLineItemFactory()->Create();
        ReadLineItemXml(item, child);
        material->AddLineItem(item);
    }
}

CMaterial* ReadMaterialEntryXml(const CTagList* node)
{
    if (!node)
        return nullptr;
    const std::int32_t id = node->GetAttribute("id").ToInt();
    MaterialIdTable& map = MaterialIdMap();
    if (const auto it = map.find(id); it != map.end())
        return it->second;

    CMaterialDatabase* database = GetMaterialDatabase();
    // Reading is the same for every comparison, so the element is read once.
    FactoryMaterial described;
    ReadMaterialXml(described.material, node);
    for (int i = 0; i < database->GetCount(); ++i) {
        CMaterial* held = database->GetAt(i);
        if (held && held->IsEqual(described.material)) {
            map[id] = held;
            return held;
        }
    }

    CMaterial* added = described.Take();
    if (!database->Add(added)) {
        // The database found it equal after preparing it: the held one
        // answers, and the new record goes back.
        CMaterial* held = database->FindEqual(added);
        GetMaterialFactory()->Release(added);
        if (held)
            map[id] = held;
        return held;
    }
    map[id] = added;
    return added;
}

bool MaterialMatchesXml(const CTagList* node, const CMaterial* material)
{
    if (!node || !material)
        return false;
    FactoryMaterial described;
    ReadMaterialXml(described.material, node);
    return material->IsEqual(described.material);
}

CTagList* WritePatternXml(const CPatternRepeat* repeat)
{
    if (!repeat)
        return nullptr;
    auto node = std::make_unique<CTagList>(CAttrString("pattern"));
    node->SetAttribute("vertical_repeat", repeat->GetVerticalRepeat());
    node->SetAttribute("horizontal_repeat", repeat->GetHorizontalRepeat());
    node->SetAttribute("vertical_drop", repeat->GetVerticalDrop());
    node->SetAttribute("horizontal_drop", repeat->GetHorizontalDrop());
    node->SetAttribute("display_color", CAttrString::FromColor(repeat->GetPatternColor()));
    return node.release();
}

void ReadPatternXml(CPatternRepeat* repeat, const CTagList* node)
{
    if (!repeat || !node)
        return;
    repeat->SetVerticalRepeat(node->GetAttribute("vertical_repeat").str());
    repeat->SetHorizontalRepeat(node->GetAttribute("horizontal_repeat").str());
    repeat->SetVerticalDrop(node->GetAttribute("vertical_drop").str());
    repeat->SetHorizontalDrop(node->GetAttribute("horizontal_drop").str());
    const CAttrString colour = node->GetAttribute("display_color");
    if (colour.IsColor())
        repeat->SetPatternColor(colour.ToColor());
}
