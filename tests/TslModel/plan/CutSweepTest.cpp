#include "TslModel/PlanRegionTestSupport.h"

#include "TslModel/plan/CutSweep.h"
#include "TslModel/plan/PlanRegionCutShape.h"
#include "TslModel/plan/ShapeFactory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Three strips side by side along x, sharing their long edges.
class CutSweepTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_region = MakePlanRect(0, 0, 100000, 100000);
        for (const TslRect& r : { TslRect { 0, 0, 1000, 5000 }, TslRect { 1000, 0, 2000, 5000 },
                 TslRect { 2000, 0, 3000, 5000 } }) {
            CRegionShape* source = MakeRegion(r);
            m_cuts.push_back(GetShapeFactory()->CreatePlanRegionCut(source, nullptr, m_region));
            source->Destroy();
        }
    }
    void TearDown() override
    {
        for (CPlanRegionCutShape* cut : m_cuts)
            cut->Destroy();
        m_region->Destroy();
    }

    // The indexes of the pieces holding the point, in index order.
    std::vector<int> Holding(CCutSweep& sweep, TslPoint p)
    {
        std::vector<int> at;
        for (CPlanRegionCutShape* cut : sweep.Holding(p))
            at.push_back(static_cast<int>(std::find(m_cuts.begin(), m_cuts.end(), cut) - m_cuts.begin()));
        std::sort(at.begin(), at.end());
        return at;
    }

    CPlanRegionShape* m_region = nullptr;
    std::vector<CPlanRegionCutShape*> m_cuts;
};

TEST_F(CutSweepTest, EachPointFindsThePiecesHoldingItWhateverItsOrder)
{
    struct Case {
        int axis;
        std::vector<TslPoint> points;
        std::vector<std::vector<int>> holding;
    };
    const std::vector<Case> cases {
        // Ascending along x: inside one strip, on the edge two strips share,
        // beyond all of them.
        { 0, { { 500, 100 }, { 1000, 100 }, { 2500, 4000 }, { 3500, 100 } }, { { 0 }, { 0, 1 }, { 2 }, {} } },
        // A point before the last one asked for still finds its piece.
        { 0, { { 2500, 100 }, { 500, 100 }, { 2999, 100 } }, { { 2 }, { 0 }, { 2 } } },
        // Along y every strip straddles each point; off the strips' height none.
        { 1, { { 1500, 100 }, { 2500, 4900 }, { 2500, 6000 } }, { { 1 }, { 2 }, {} } },
        // No axis: every piece is tested.
        { -1, { { 2500, 100 }, { 500, 100 } }, { { 2 }, { 0 } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.axis);
        CCutSweep sweep(c.axis);
        for (CPlanRegionCutShape* cut : m_cuts)
            sweep.Add(cut);
        for (std::size_t i = 0; i < c.points.size(); ++i)
            EXPECT_EQ(Holding(sweep, c.points[i]), c.holding[i]) << i;
    }
}

TEST_F(CutSweepTest, APieceTakenOutOrAddedLaterCountsFromThen)
{
    CCutSweep sweep(0);
    sweep.Add(m_cuts[0]);
    sweep.Add(m_cuts[1]);
    EXPECT_EQ(Holding(sweep, { 1000, 100 }), (std::vector<int> { 0, 1 }));
    sweep.Remove(m_cuts[0]);
    sweep.Add(m_cuts[2]);
    EXPECT_EQ(Holding(sweep, { 1000, 100 }), (std::vector<int> { 1 }));
    EXPECT_EQ(Holding(sweep, { 2000, 100 }), (std::vector<int> { 1, 2 }));
}

} // namespace
