#include "widgets/LineItemCombo.h"
#include "widgets/MaterialCombo.h"
#include "materials/LineItem.h"
#include "materials/LineItemDatabase.h"
#include "materials/Material.h"
#include "materials/MaterialDatabase.h"
#include "materials/TilePattern.h"
#include "platform/qt/QtImageFactory.h"

#include <gtest/gtest.h>

namespace {

// Empty databases and the desktop's images for the swatches.
class DatabaseCombos : public testing::Test {
protected:
    void SetUp() override
    {
        ImageFactorySlot::Install(&m_images);
        GetMaterialDatabase()->RemoveAll();
        GetLineItemDatabase()->RemoveAll();
    }

    void TearDown() override
    {
        GetMaterialDatabase()->RemoveAll();
        GetLineItemDatabase()->RemoveAll();
        ImageFactorySlot::Install(nullptr);
    }

    static CMaterial* AddMaterial(const std::string& style)
    {
        auto* material = new CMaterial;
        material->SetStyleName(style);
        material->SetStyleCode(style);
        EXPECT_TRUE(GetMaterialDatabase()->Add(material));
        return material;
    }

    static CLineItem* AddLineItem(const std::string& type, const std::string& code)
    {
        auto* item = new CLineItem;
        item->SetType(type);
        item->SetStyleCode(code);
        GetLineItemDatabase()->Add(item);
        return item;
    }

    CQtImageFactory m_images;
};

TEST_F(DatabaseCombos, EmptyDatabasesListOnlyTheNoneEntry)
{
    CMaterialCombo materials;
    ASSERT_EQ(materials.count(), 1);
    EXPECT_EQ(materials.currentText(), QStringLiteral("No Material"));
    EXPECT_EQ(materials.GetSelectedMaterial(), nullptr);

    CLineItemCombo items;
    ASSERT_EQ(items.count(), 1);
    EXPECT_EQ(items.currentText(), QStringLiteral("No Line Item"));
}

TEST_F(DatabaseCombos, MaterialsShowTheirDescriptionSwatchAndTheCurrentOne)
{
    CMaterial* first = AddMaterial("Berber");
    CMaterial* second = AddMaterial("Saxony");
    second->SetDisplayColor(TslRgb(10, 20, 30));
    GetMaterialDatabase()->SetCurrentIndex(1);
    CMaterialCombo combo;
    ASSERT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(0), QString::fromStdString(first->GetDescription()) + QLatin1Char(' '));
    EXPECT_EQ(combo.itemText(2), QStringLiteral("No Material"));
    EXPECT_EQ(combo.GetSelectedMaterial(), second);
    const QImage swatch = combo.itemIcon(1).pixmap(16, 16).toImage();
    EXPECT_EQ(swatch.pixel(2, 2), qRgb(10, 20, 30));

    combo.SelectMaterial(nullptr);
    EXPECT_EQ(combo.currentIndex(), 2);
    combo.SelectMaterial(first);
    EXPECT_EQ(combo.GetSelectedMaterial(), first);
}

TEST_F(DatabaseCombos, ATilePatternMaterialIsAppendedOnce)
{
    AddMaterial("Berber");
    CTilePattern pattern;
    CTilePattern unnamed;
    pattern.SetName("Basket weave");
    CMaterial patterned;
    patterned.SetTilePattern(&pattern);
    CMaterial other;
    other.SetTilePattern(&unnamed);

    CMaterialCombo combo;
    combo.SelectMaterial(&patterned);
    combo.SelectMaterial(&patterned);
    ASSERT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(2), QStringLiteral("Basket weave"));
    EXPECT_EQ(combo.GetSelectedMaterial(), &patterned);
    combo.SelectMaterial(&other);
    EXPECT_EQ(combo.currentText(), QStringLiteral("Defined Tile Pattern "));
    EXPECT_EQ(combo.FindItemData(&patterned), 2);
    EXPECT_EQ(combo.FindItemData(nullptr), 1);
}

TEST_F(DatabaseCombos, MaterialListFollowsTheDatabase)
{
    CMaterial* kept = AddMaterial("Berber");
    CMaterial* removed = AddMaterial("Saxony");
    CMaterialCombo combo;
    combo.SelectMaterial(removed);
    ASSERT_TRUE(GetMaterialDatabase()->Remove(removed));
    // The removed material is never handed out again.
    EXPECT_EQ(combo.GetSelectedMaterial(), kept);
    EXPECT_EQ(combo.count(), 2);

    CMaterial* added = AddMaterial("Plush");
    combo.SelectMaterial(added);
    EXPECT_EQ(combo.GetSelectedMaterial(), added);
    added->SetStyleName("Plush Deluxe");
    combo.SelectMaterial(kept);
    EXPECT_EQ(combo.itemText(1), QString::fromStdString(added->GetDescription()) + QLatin1Char(' '));
    EXPECT_EQ(combo.GetSelectedMaterial(), kept);
}

TEST_F(DatabaseCombos, LineItemsShowTypeAndCodeAndSelectTheFirst)
{
    CLineItem* pad = AddLineItem("Padding", "P-8");
    CLineItem* labor = AddLineItem("Labor", "L1");
    CLineItemCombo combo;
    ASSERT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("Padding P-8"));
    EXPECT_EQ(combo.GetSelectedLineItem(), pad);
    combo.SelectLineItem(nullptr);
    EXPECT_EQ(combo.currentText(), QStringLiteral("No Line Item"));
    combo.SelectLineItem(labor);
    CLineItem stranger;
    combo.SelectLineItem(&stranger);
    EXPECT_EQ(combo.GetSelectedLineItem(), labor);

    ASSERT_TRUE(GetLineItemDatabase()->RemoveAt(1));
    EXPECT_EQ(combo.GetSelectedLineItem(), pad);
    EXPECT_EQ(combo.count(), 2);
}

} // namespace
