#include "TslModel/PlanRegionTestSupport.h"
#include "TslModel/SurfaceTestSupport.h"

#include "TslModel/document/AreaCalculator.h"
#include "TslModel/plan/CeilingShape.h"
#include "TslModel/estimate/EstimateRecord.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/estimate/LayoutCache.h"
#include "TslModel/estimate/LayoutEstimator.h"
#include "TslModel/estimate/ModelLayoutLink.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/shapes/ShapeQueries.h"
#include "TslModel/plan/walls/WallLayer.h"
#include "TslModel/plan/walls/WallLayerManager.h"
#include "TslModel/plan/walls/WallShape.h"
#include "materials/Material.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What lies on one wall of a real room: on its face, on its one bare layer,
// and which plan regions the estimate must then lay out with each material.
struct WallCovering {
    const char* name;
    bool hardwoodOnFace;
    bool hardwoodOnLayer;
    bool carpetOnFace;
    // Expected: the regions of hardwood and of carpet, "face" or "layer".
    std::vector<std::string> hardwoodRegions;
    std::vector<std::string> carpetRegions;
};

class WallCoveringFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_model.AddLayer("Main Floor", 1, 1);
        m_model.SetCurrentLayer(0);
        CornerList corners = CornerList::Rect(40000, 30000);
        room = GetShapeFactory()->CreateRoom(0, 0, &corners.list);
        // A new floor takes the current material; only the wall is laid here.
        room->GetFloor()->GetPlanRegion()->SetMaterial(nullptr);
        m_model.AddRoom(room);
        wall = room->GetWallAt(1);
        face = wall->GetPlanRegion();
        layer = wall->GetLayerManager()->GetLayerAt(0);
    }

    std::vector<std::string> RegionsOf(CMaterial* material)
    {
        std::vector<std::string> names;
        CObjectList* regions = m_model.GetRegionsOfMaterial(material);
        for (int i = 0; i < regions->GetCount(); ++i) {
            auto* region = static_cast<CShape*>(regions->GetAt(i));
            names.push_back(region == face                                    ? "face"
                    : layer != nullptr && layer->GetPlanRegionAt(0) == region ? "layer"
                                                                              : "other");
        }
        return names;
    }

    bool InUse(CMaterial* material)
    {
        const int count = m_model.CollectMaterialsInUse();
        int seen = 0;
        for (int i = 0; i < count; ++i)
            seen += m_model.GetMaterialInUseAt(i) == material ? 1 : 0;
        EXPECT_LE(seen, 1);
        return seen == 1;
    }

    CMaterialPool pool;
    CMaterial& hardwood = pool.Make(4);
    CMaterial& carpet = pool.Make(0);
    CModelManager m_model;
    CRoomShape* room = nullptr;
    CWallShape* wall = nullptr;
    CPlanRegionShape* face = nullptr;
    CWallLayer* layer = nullptr;
};

class WallCoveringTest : public WallCoveringFixture, public ::testing::WithParamInterface<WallCovering> { };

// A material on the face alone is the wall's covering and is laid out once,
// on the face; once a layer carries a material the layers cover the wall and
// the face is not laid out as well.
TEST_P(WallCoveringTest, EachMaterialIsLaidOutOnceWhereItCoversTheWall)
{
    const WallCovering& c = GetParam();
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->GetPlanRegionCount(), 1);
    if (c.hardwoodOnFace)
        face->SetMaterial(&hardwood);
    if (c.carpetOnFace)
        face->SetMaterial(&carpet);
    if (c.hardwoodOnLayer)
        layer->SetMaterial(&hardwood);

    EXPECT_EQ(RegionsOf(&hardwood), c.hardwoodRegions);
    EXPECT_EQ(RegionsOf(&carpet), c.carpetRegions);
    // The material lists and the material tests agree with the estimate.
    EXPECT_EQ(InUse(&hardwood), !c.hardwoodRegions.empty());
    EXPECT_EQ(InUse(&carpet), !c.carpetRegions.empty());
    EXPECT_EQ(RoomUsesMaterialType(room, 4), c.hardwoodRegions.empty() ? 0 : 1);
    EXPECT_EQ(ShapeUsesMaterialType(wall, 4), c.hardwoodRegions.empty() ? 0 : 1);
    EXPECT_EQ(RoomUsesMaterialType(room, 0), c.carpetRegions.empty() ? 0 : 1);
    EXPECT_EQ(ShapeUsesMaterialType(wall, 0), c.carpetRegions.empty() ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Walls, WallCoveringTest,
    ::testing::Values(WallCovering { "Bare", false, false, false, {}, {} },
        WallCovering { "FaceOnly", true, false, false, { "face" }, {} },
        WallCovering { "LayerOnly", false, true, false, { "layer" }, {} },
        WallCovering { "FaceAndLayerAlike", true, true, false, { "layer" }, {} },
        WallCovering { "LayerOverADifferentFace", false, true, true, { "layer" }, {} }),
    [](const ::testing::TestParamInfo<WallCovering>& info) { return std::string(info.param.name); });

// The wall's area is its layers' whatever lies on the face; the seams of a
// face material are the wall's, and a layer's once the layer covers it.
TEST_F(WallCoveringFixture, AFaceMaterialKeepsTheWallAreaAndBringsItsSeams)
{
    CEstimateState estimating { 1 };
    CRollMaterial narrowCarpet { 12000, CMaterial::kCarpet, 3 };
    CAreaCalculator* areas = GetAreaCalculator();
    const double bare = areas->GetWallArea(wall);
    ASSERT_GT(bare, 0.0);
    EXPECT_EQ(areas->GetWallSeamLength(wall), 0);
    face->SetMaterial(&narrowCarpet);
    EXPECT_DOUBLE_EQ(areas->GetWallArea(wall), bare);
    ASSERT_GT(areas->GetSeamLength(face), 0);
    EXPECT_EQ(areas->GetWallSeamLength(wall), areas->GetSeamLength(face));
    layer->SetMaterial(&narrowCarpet);
    EXPECT_EQ(areas->GetWallSeamLength(wall), areas->GetSeamLength(layer->GetPlanRegionAt(0)));
}

// The model's own layout link over the test's model rather than the
// program's one.
class CLinkOverModel : public CModelLayoutLink {
public:
    explicit CLinkOverModel(CModelManager& model)
        : m_model(model)
    {
        SetLayoutModelLink(this);
    }
    ~CLinkOverModel() override { SetLayoutModelLink(nullptr); }

    int GetMaterialInUseCount() override { return m_model.CollectMaterialsInUse(); }
    CMaterial* GetMaterialInUseAt(int index) override { return m_model.GetMaterialInUseAt(index); }
    CObjectList* GetRegionsOfMaterial(CMaterial* material) override
    {
        return m_model.GetRegionsOfMaterial(material);
    }
    int GatherRegionsOfMaterialsInUse() override { return m_model.GatherRegionsOfMaterialsInUse(); }
    CObjectList* TakeGatheredRegions(int index, CMaterial* material) override
    {
        return m_model.TakeGatheredRegions(index, material);
    }
    void DropGatheredRegions() override { m_model.DropGatheredRegions(); }

private:
    CModelManager& m_model;
};

// The estimate lays laminate over the wall once: on the face while it alone
// carries it, on the layer once the layer carries it too.
TEST_F(WallCoveringFixture, TheEstimateCoversTheWallOnce)
{
    CEstimateState estimating { 1 };
    CMaterial laminate;
    laminate.SetType(CMaterial::kLaminate);
    laminate.SetUnit("SF");
    CLinkOverModel link(m_model);
    CLayoutEstimator estimator;
    const double wallArea = GetAreaCalculator()->GetWallArea(wall);
    ASSERT_GT(wallArea, 0.0);

    face->SetMaterial(&laminate);
    estimator.EstimateAll(nullptr);
    CEstimateRecord* record = estimator.GetCache()->FindRecord(&laminate);
    ASSERT_NE(record, nullptr);
    EXPECT_DOUBLE_EQ(record->m_netArea, wallArea);

    layer->SetMaterial(&laminate);
    estimator.EstimateAll(nullptr);
    record = estimator.GetCache()->FindRecord(&laminate);
    ASSERT_NE(record, nullptr);
    EXPECT_DOUBLE_EQ(record->m_netArea, wallArea);
    estimator.GetCache()->RemoveAll();
}

} // namespace
