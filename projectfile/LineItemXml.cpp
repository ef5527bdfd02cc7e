#include "projectfile/LineItemXml.h"

#include "materials/LineItem.h"
#include "projectfile/XmlValues.h"
#include "projectfile/xml/TagList.h"

#include <memory>

CTagList* WriteLineItemXml(const CLineItem* item)
{
    if (!item)
        return nullptr;
    auto node = std::make_unique<CTagList>();
    node->SetName("line_item");
    node->SetAttribute("type", item->GetType());
    node->SetAttribute("style_code", item->GetStyleCode());
    node->SetAttribute("style_name", item->GetStyleName());
    node->SetAttribute("color_code", item->GetColorCode());
    node->SetAttribute("manual_input", item->GetAutoCalc() == 0 ? "1" : "0");
    node->SetAttribute("unit", item->GetUnit());
    node->SetAttribute("unit_cost", CAttrString::FromFloat(item->GetUnitCost(), 4));
    node->SetAttribute("unit_price", CAttrString::FromFloat(item->GetUnitPrice(), 4));
    node->SetAttribute("calc_method", item->GetCalcMethod());
    node->SetAttribute("sfbox", CAttrString::FromFloat(item->GetSfBox(), 6));
    node->SetAttribute("waste_margin", CAttrString::FromFloat(item->GetWasteMargin(), 6));
    return node.release();
}

void ReadLineItemXml(CLineItem* item, const CTagList* node)
{
    if (!item || !node)
        return;
    item->SetType(node->GetAttribute("type").str());
    item->SetStyleCode(node->GetAttribute("style_code").str());
    item->SetStyleName(node->GetAttribute("style_name").str());
    item->SetColorCode(node->GetAttribute("color_code").str());
    if (const auto manualInput = IntIfInteger(node->GetAttribute("manual_input")))
        item->SetAutoCalc(*manualInput == 0 ? 1 : 0);
    item->SetUnit(node->GetAttribute("unit").str());
    if (const auto cost = FloatIfNumber(node->GetAttribute("unit_cost")))
        item->SetUnitCost(*cost);
    if (const auto price = FloatIfNumber(node->GetAttribute("unit_price")))
        item->SetUnitPrice(*price);
    item->SetCalcMethod(node->GetAttribute("calc_method").str());
    item->SetSfBox(ToFloatUnchecked(node->GetAttribute("sfbox")));
    item->SetWasteMargin(ToFloatUnchecked(node->GetAttribute("waste_margin")));
}
