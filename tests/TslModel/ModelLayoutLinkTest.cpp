#include "TslModel/ModelLayoutLink.h"
#include "PlanRegionTestSupport.h"
#include "TslModel/EstimateRecord.h"
#include "TslModel/LayoutCache.h"
#include "TslModel/LayoutEstimator.h"

#include <gtest/gtest.h>

namespace {

// The model's link with the model trio answered from a list of plan regions,
// so that real plan regions, seams and cut pieces go through the estimate.
class CRegionListLink : public CModelLayoutLink {
public:
    CRegionListLink() { SetLayoutModelLink(this); }
    ~CRegionListLink() override { SetLayoutModelLink(nullptr); }

    int GetMaterialInUseCount() override { return m_regions.empty() ? 0 : 1; }
    CMaterial* GetMaterialInUseAt(int) override { return GetRegionMaterial(m_regions[0]); }
    CObjectList* GetRegionsOfMaterial(CMaterial*) override
    {
        m_list.RemoveAll();
        for (CShape* region : m_regions)
            m_list.Add(region);
        return &m_list;
    }

    std::vector<CShape*> m_regions;
    CObjectList m_list;
};

TEST(ModelLayoutLinkTest, CarpetOverARealPlanRegionWithALengthSeamAndATSeam)
{
    CEstimateState shown(1);
    CRollMaterial carpet(36576);
    CPlanRegionShape* region = MakePlanRect(0, 0, 60000, 50000);
    region->SetMaterial(&carpet);
    CRegionListLink link;
    link.m_regions.push_back(region);

    CLayoutEstimator estimator;
    estimator.EstimateAll(nullptr);
    CLayoutCache* cache = estimator.GetCache();
    ASSERT_EQ(cache->GetCurrentKey(), &carpet);
    ASSERT_EQ(cache->GetCount(), 4);
    CEstimateRecord* record = cache->GetCurrentRecord();
    EXPECT_DOUBLE_EQ(record->m_netArea, 3.0e9);
    EXPECT_EQ(record->m_seamLength, 60000 + 13424);
    // The full-width drop, then the two T-seam pieces side by side across
    // the roll in the next column.
    EXPECT_EQ(record->m_usedRollLength, 90001);
    EXPECT_DOUBLE_EQ(record->m_grossQuantity, 36576.0 * 90001);
    for (int i = 1; i < cache->GetCount(); ++i) {
        auto* piece = static_cast<CShape*>(cache->GetAt(i));
        EXPECT_EQ(link.GetLane(piece), 1);
        EXPECT_NE(piece, region->GetCutAt(i - 1)) << "the diagram lays copies";
    }
    // The region's own cuts stay where they were.
    EXPECT_EQ(CutRects(region).front(), (TslRect { 0, 0, 60000, 36576 }));
    cache->RemoveAll();
    region->Destroy();
}

} // namespace
