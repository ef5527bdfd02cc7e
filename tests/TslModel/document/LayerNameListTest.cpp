#include "TslModel/document/LayerNameList.h"
#include "core/StringTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The model's layers as the list drives them.
class CFakeLayerModel : public CLayerModel {
public:
    struct CLayer {
        std::string name;
        int visible;
        int enabled;
        int shapes = 0;
    };

    void AddLayer(const std::string& name, int visible, int enabled) override
    {
        m_layers.push_back({ name, visible, enabled });
    }
    int SetCurrentLayer(int index) override
    {
        if (index < 0 || index >= static_cast<int>(m_layers.size()))
            return 0;
        m_current = index;
        return 1;
    }
    int RemoveLayer(const std::string& name) override
    {
        for (size_t i = 0; i < m_layers.size(); ++i) {
            if (m_layers[i].name != name)
                continue;
            if (static_cast<int>(i) == m_current)
                return 0;
            m_layers.erase(m_layers.begin() + static_cast<std::ptrdiff_t>(i));
            if (static_cast<int>(i) < m_current)
                --m_current;
            return 1;
        }
        return 0;
    }
    int CountLayerShapes(const std::string& name) override
    {
        int count = 0;
        for (const CLayer& layer : m_layers) {
            if (layer.name == name)
                count += layer.shapes;
        }
        return count;
    }
    void UpdateLayer(int index, const std::string& name, int visible, int enabled) override
    {
        m_layers[static_cast<size_t>(index)].name = name;
        m_layers[static_cast<size_t>(index)].visible = visible;
        m_layers[static_cast<size_t>(index)].enabled = enabled;
    }

    std::vector<CLayer> m_layers;
    int m_current = -1;
};

class LayerNameListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_list.SetLayerModel(&m_model);
        m_list.SetModifiedMarker([this] { ++m_modified; });
    }

    CLayerNameList m_list;
    CFakeLayerModel m_model;
    int m_modified = 0;
    const std::string m_mainFloor = GetTslString(41500);
};

TEST_F(LayerNameListTest, ANewListIsEmptyWithoutACurrentFloor)
{
    EXPECT_EQ(m_list.GetCount(), 0);
    EXPECT_EQ(m_list.GetCurrentName(), "");
    EXPECT_EQ(m_list.GetCurrentIndex(), -1);
    std::string name = "unchanged";
    int visible = 7;
    EXPECT_EQ(m_list.GetAt(-1, &name, &visible, nullptr), 0);
    EXPECT_EQ(m_list.GetAt(0, &name, &visible, nullptr), 0);
    EXPECT_EQ(name, "unchanged");
    EXPECT_EQ(visible, 7);
}

TEST_F(LayerNameListTest, AddingANameTwiceKeepsOneFloor)
{
    EXPECT_EQ(m_mainFloor, "Main Floor");
    EXPECT_EQ(m_list.AddLayer(m_mainFloor, 1, 0), 1);
    EXPECT_EQ(m_list.AddLayer(m_mainFloor, 1, 1), 0);
    EXPECT_EQ(m_list.GetCount(), 1);
    ASSERT_EQ(m_model.m_layers.size(), 1u);
    EXPECT_EQ(m_model.m_layers[0].visible, 1);
    EXPECT_EQ(m_model.m_layers[0].enabled, 0);
    EXPECT_EQ(m_modified, 1);
    // Added, not made current.
    EXPECT_EQ(m_model.m_current, -1);
    EXPECT_EQ(m_list.GetCurrentName(), "");

    // Names are compared byte for byte.
    EXPECT_EQ(m_list.AddLayer("main floor", 1, 1), 1);
    std::string name;
    int visible = 0;
    int enabled = 0;
    EXPECT_EQ(m_list.GetAt(1, &name, &visible, &enabled), 1);
    EXPECT_EQ(name, "main floor");
    EXPECT_EQ(enabled, 1);
}

TEST_F(LayerNameListTest, SelectingFindsTheNameAndMakesTheModelLayerCurrent)
{
    m_list.AddLayer(m_mainFloor, 1, 1);
    m_list.AddLayer("Basement", 1, 1);
    EXPECT_EQ(m_list.SelectLayer("Basement"), 1);
    EXPECT_EQ(m_list.GetCurrentName(), "Basement");
    EXPECT_EQ(m_model.m_current, 1);

    EXPECT_EQ(m_list.SelectLayer("Attic"), 0);
    EXPECT_EQ(m_list.GetCurrentIndex(), 1);
    EXPECT_EQ(m_model.m_current, 1);
}

TEST_F(LayerNameListTest, RemovingKeepsTheCurrentFloorNamed)
{
    m_list.AddLayer(m_mainFloor, 1, 1);
    m_list.AddLayer("Basement", 1, 1);
    m_list.AddLayer("Attic", 1, 1);
    m_list.SelectLayer("Attic");

    // An earlier floor goes: the current floor is still the attic.
    EXPECT_EQ(m_list.RemoveLayer("Basement"), 1);
    EXPECT_EQ(m_list.GetCurrentName(), "Attic");
    EXPECT_EQ(m_model.m_layers.size(), 2u);
    EXPECT_EQ(m_model.m_layers[static_cast<size_t>(m_model.m_current)].name, "Attic");

    // The current floor's name goes from the list; the model refuses to drop
    // its current layer, and the index stays.
    EXPECT_EQ(m_list.RemoveLayer("Attic"), 1);
    EXPECT_EQ(m_list.GetCount(), 1);
    EXPECT_EQ(m_list.GetCurrentIndex(), 1);
    EXPECT_EQ(m_list.GetCurrentName(), "");
    EXPECT_EQ(m_model.m_layers.size(), 2u);

    EXPECT_EQ(m_list.RemoveLayer("Attic"), 0);
}

TEST_F(LayerNameListTest, RenamingUpdatesTheModelLayerAndRefusesATakenName)
{
    m_list.AddLayer(m_mainFloor, 1, 1);
    m_list.AddLayer("Basement", 1, 1);
    const int before = m_modified;
    m_list.SetAt(1, "Cellar", 0, 1);
    EXPECT_EQ(m_model.m_layers[1].name, "Cellar");
    EXPECT_EQ(m_model.m_layers[1].visible, 0);
    EXPECT_EQ(m_model.m_layers[1].enabled, 1);
    EXPECT_EQ(m_modified, before + 1);

    m_list.SetAt(1, m_mainFloor, 1, 1);
    m_list.SetAt(5, "Nowhere", 1, 1);
    std::string name;
    m_list.GetAt(1, &name, nullptr, nullptr);
    EXPECT_EQ(name, "Cellar");
    EXPECT_EQ(m_modified, before + 1);
}

TEST_F(LayerNameListTest, CountsShapesOverEveryLayerOfTheName)
{
    m_list.AddLayer(m_mainFloor, 1, 1);
    m_model.m_layers[0].shapes = 3;
    EXPECT_EQ(m_list.CountShapes(m_mainFloor), 3);
    EXPECT_EQ(m_list.CountShapes("Basement"), 0);

    int refreshed = 0;
    m_list.SetLayerTabsRefresher([&refreshed] { ++refreshed; });
    m_list.RefreshLayerTabs();
    EXPECT_EQ(refreshed, 1);
}

} // namespace
