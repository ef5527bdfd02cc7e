#include "materials/LineItemFactory.h"

#include "materials/LineItem.h"

CLineItem* CLineItemFactory::Create()
{
    auto* item = new CLineItem();
    item->SetUnit("SF");
    item->SetStoredUnitCost(1.0);
    item->SetStoredUnitPrice(1.0);
    item->SetWasteMargin(0.0);
    item->SetAutoCalc(0);
    item->SetCalcMethod("Material Usage Area");
    return item;
}

void CLineItemFactory::Release(CLineItem* item)
{
    delete item;
}

CLineItemFactory* GetLineItemFactory()
{
    static CLineItemFactory factory;
    return &factory;
}
