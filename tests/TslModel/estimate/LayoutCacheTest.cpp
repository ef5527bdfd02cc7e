#include "TslModel/estimate/LayoutCache.h"
#include "TslModel/TestShapes.h"
#include "TslModel/estimate/EstimateRecord.h"
#include "core/ObjectList.h"
#include "materials/LineItem.h"
#include "materials/LineItemQuantity.h"
#include "materials/Material.h"

#include <gtest/gtest.h>

namespace {

CObjectList* Layout(CEstimateRecord* record, std::vector<CShape*> pieces = {})
{
    CObjectList* list = CreateObjectList();
    list->Add(record);
    for (CShape* piece : pieces)
        list->Add(piece);
    return list;
}

CEstimateRecord* Record(CMaterial* material, double gross = 0.0)
{
    auto* record = new CEstimateRecord;
    record->m_material = material;
    record->m_grossQuantity = gross;
    return record;
}

TEST(LayoutCacheTest, ReplacesTheMaterialsLayoutAndFreesItsPieces)
{
    CMaterial carpet;
    CMaterial tile;
    CTestShape first;
    CTestShape second;
    CLayoutCache cache;
    EXPECT_EQ(cache.GetCount(), 0);
    EXPECT_EQ(cache.GetAt(0), nullptr);
    EXPECT_EQ(cache.GetCurrentKey(), nullptr);

    cache.AddLayout(Layout(Record(&carpet, 1.0), { &first }));
    cache.AddLayout(Layout(Record(&tile, 2.0)));
    EXPECT_EQ(cache.GetCurrentKey(), &tile);
    EXPECT_EQ(cache.GetLayoutCount(), 2);

    cache.AddLayout(Layout(Record(&carpet, 3.0), { &second }));
    EXPECT_EQ(first.m_destroyed, 1);
    EXPECT_EQ(second.m_destroyed, 0);
    EXPECT_EQ(cache.GetLayoutCount(), 2);
    EXPECT_EQ(cache.GetCurrentKey(), &carpet);
    ASSERT_EQ(cache.GetCount(), 2);
    EXPECT_EQ(static_cast<CEstimateRecord*>(cache.GetAt(0))->m_grossQuantity, 3.0);
    EXPECT_EQ(cache.GetAt(1), &second);

    ASSERT_EQ(cache.SelectLayout(&tile), 1);
    EXPECT_EQ(cache.GetCount(), 1);
    CMaterial unknown;
    EXPECT_EQ(cache.SelectLayout(&unknown), 0);
    EXPECT_EQ(cache.GetCurrentKey(), &tile);

    cache.RemoveAll();
    EXPECT_EQ(second.m_destroyed, 1);
    EXPECT_EQ(cache.GetCount(), 0);
}

TEST(LayoutCacheTest, KeepsARecordThatTheNewLayoutReuses)
{
    CMaterial tile;
    CLayoutCache cache;
    CEstimateRecord* record = Record(&tile, 5.0);
    cache.AddLayout(Layout(record));
    // The pattern estimate hands a tile material's record over to a new list.
    cache.AddLayout(Layout(record));
    ASSERT_EQ(cache.GetLayoutCount(), 1);
    EXPECT_EQ(cache.GetCurrentRecord(), record);
    EXPECT_EQ(record->m_grossQuantity, 5.0);
}

TEST(LayoutCacheTest, IsTheSourceOfTheLineItemMeasures)
{
    CMaterial carpet;
    CLineItem item;
    item.SetUnit("SF");
    item.SetAutoCalc(1);
    {
        CLayoutCache cache;
        EXPECT_EQ(CalcLineItemQuantity(&item), 0.0);
        cache.AddLayout(Layout(Record(&carpet, 9290304.0 * 12.0)));
        EXPECT_GT(CalcLineItemQuantity(&item), 0.0);
    }
    EXPECT_EQ(CalcLineItemQuantity(&item), 0.0) << "a freed cache is no longer asked";
}

} // namespace
