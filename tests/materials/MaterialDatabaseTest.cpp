#include "materials/MaterialDatabase.h"
#include "materials/DefaultDatabases.h"
#include "materials/LineItem.h"
#include "materials/LineItemDatabase.h"
#include "materials/Material.h"
#include "materials/MaterialFactory.h"
#include "materials/TilePattern.h"
#include "materials/TilePatternRegistry.h"

#include <set>

#include <gtest/gtest.h>

namespace {

CMaterial* MakeMaterial(const char* code, int type = CMaterial::kCarpet)
{
    CMaterial* material = GetMaterialFactory()->Create();
    material->SetStyleCode(code);
    material->SetType(type);
    return material;
}

TEST(MaterialDatabase, AddSkipsAnEqualMaterialAndLeavesItToTheCaller)
{
    CMaterialDatabase database;
    CMaterial* first = MakeMaterial("A");
    ASSERT_TRUE(database.Add(first));
    CMaterial* twin = MakeMaterial("A");
    twin->SetUnitPrice(99.0);
    EXPECT_FALSE(database.Add(twin));
    EXPECT_EQ(database.FindEqual(twin), first);
    GetMaterialFactory()->Release(twin);
    EXPECT_FALSE(database.Add(nullptr));
    EXPECT_EQ(database.GetCount(), 1);
}

TEST(MaterialDatabase, AddGivesAnEmptyUnitTheUsualUnitOfItsType)
{
    CMaterialDatabase database;
    CMaterial* carpet = MakeMaterial("C");
    CMaterial* tile = MakeMaterial("T", CMaterial::kTile);
    CMaterial* priced = MakeMaterial("P", CMaterial::kTile);
    priced->SetUnit("EA");
    database.Add(carpet);
    database.Add(tile);
    database.Add(priced);
    EXPECT_EQ(carpet->GetUnit(), "SY");
    EXPECT_EQ(tile->GetUnit(), "SF");
    EXPECT_EQ(priced->GetUnit(), "EA");
}

TEST(MaterialDatabase, IdsStayUniqueWhenAFileRepeatsOne)
{
    CMaterialDatabase database;
    CMaterial* a = MakeMaterial("A");
    CMaterial* b = MakeMaterial("B");
    b->SetId(a->GetId());
    database.Add(a);
    const int32_t idOfA = a->GetId();
    database.Add(b);
    EXPECT_EQ(a->GetId(), idOfA) << "the material already held keeps its id";
    EXPECT_NE(b->GetId(), idOfA);
    EXPECT_EQ(database.FindById(idOfA), a);
    EXPECT_EQ(database.FindById(b->GetId()), b);
    EXPECT_EQ(database.FindById(0), nullptr);
}

TEST(MaterialDatabase, CurrentIndexOutsideTheListMeansNoCurrentMaterial)
{
    CMaterialDatabase database;
    database.Add(MakeMaterial("A"));
    database.Add(MakeMaterial("B"));
    database.SetCurrentIndex(1);
    EXPECT_EQ(database.GetCurrentMaterial(), database.GetAt(1));
    database.SetCurrentIndex(2);
    EXPECT_EQ(database.GetCurrentIndex(), 2) << "one past the last is stored";
    EXPECT_EQ(database.GetCurrentMaterial(), nullptr);
    database.SetCurrentIndex(-1);
    EXPECT_EQ(database.GetCurrentMaterial(), nullptr);
    EXPECT_EQ(database.GetAt(-1), nullptr);
    EXPECT_EQ(database.GetAt(2), nullptr);
}

TEST(MaterialDatabase, RemoveRefusesAUsedMaterialAndFollowsTheCurrentOne)
{
    CMaterialDatabase database;
    CMaterial* a = MakeMaterial("A");
    CMaterial* b = MakeMaterial("B");
    CMaterial* c = MakeMaterial("C");
    database.Add(a);
    database.Add(b);
    database.Add(c);
    database.SetCurrentIndex(2);
    b->AddUser();
    EXPECT_FALSE(database.Remove(b));
    b->RemoveUser();
    EXPECT_TRUE(database.Remove(a));
    EXPECT_EQ(database.GetCurrentMaterial(), c);
    EXPECT_FALSE(database.Remove(a)) << "no longer held";
}

TEST(MaterialDatabase, RemoveRefusesATileMaterialOfAPattern)
{
    CMaterialDatabase database;
    CMaterial* tile = MakeMaterial("T", CMaterial::kTile);
    database.Add(tile);
    CTilePattern* pattern = GetTilePatternRegistry()->CreatePattern("Kept", 1, 1, &tile, 0.0);
    ASSERT_NE(pattern, nullptr);
    EXPECT_FALSE(database.Remove(tile)) << "the pattern would be left pointing at nothing";
    ASSERT_TRUE(GetTilePatternRegistry()->RemovePattern(pattern));
    EXPECT_TRUE(database.Remove(tile));
}

TEST(MaterialDatabase, DefaultsHoldEveryTypeAndStartOnTheFirst)
{
    CMaterialDatabase database;
    database.LoadDefaults();
    std::set<int> types;
    for (int i = 0; i < database.GetCount(); ++i)
        types.insert(database.GetAt(i)->GetType());
    EXPECT_EQ(types, (std::set<int> { 0, 1, 2, 3, 4 }));
    EXPECT_EQ(database.GetCurrentIndex(), 0);
    // A carpet comes with the items it is sold with.
    EXPECT_GT(database.GetAt(0)->GetLineItemCount(), 0);
}

TEST(LineItemDatabase, DefaultsHoldTheUsualItems)
{
    CLineItemDatabase database;
    database.LoadDefaults();
    std::set<std::string> types;
    for (int i = 0; i < database.GetCount(); ++i)
        types.insert(database.GetAt(i)->GetType());
    for (const char* type : { "Padding", "Labor", "Cove Base" })
        EXPECT_EQ(types.count(type), 1u) << type;
    EXPECT_TRUE(database.RemoveAt(0));
    EXPECT_FALSE(database.RemoveAt(database.GetCount()));
}

} // namespace
