#pragma once

#include "TslModel/RegionTestSupport.h"

#include "TslModel/plan/PlanRegionCutShape.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/plan/SeamShape.h"
#include "TslModel/document/ViewFlags.h"
#include "materials/Material.h"

#include <algorithm>
#include <vector>

// A roll material whose width is given in world units.
class CRollMaterial : public CMaterial {
public:
    CRollMaterial(int width, int type = kCarpet, int tSeams = 3)
        : m_rollWidth(width)
    {
        SetType(type);
        SetMaxTSeamCount(tSeams);
    }
    int GetWidth() const override { return m_rollWidth; }

private:
    int m_rollWidth;
};

// Puts the estimate state back after a test.
class CEstimateState {
public:
    explicit CEstimateState(int state)
        : m_previous(GetViewFlags()->GetEstimateState())
    {
        GetViewFlags()->SetEstimateState(state);
    }
    ~CEstimateState() { GetViewFlags()->SetEstimateState(m_previous); }

private:
    int m_previous;
};

inline CPlanRegionShape* MakePlanRegion(const std::vector<TslPoint>& points)
{
    CPolygonShape* polygon = MakePolygon(points);
    CPlanRegionShape* region = GetShapeFactory()->CreatePlanRegion(polygon, nullptr, nullptr);
    polygon->Destroy();
    return region;
}

inline CPlanRegionShape* MakePlanRect(int left, int top, int right, int bottom)
{
    return MakePlanRegion({ { left, top }, { right, top }, { right, bottom }, { left, bottom } });
}

inline std::vector<TslRect> CutRects(CPlanRegionShape* region)
{
    std::vector<TslRect> rects;
    for (int i = 0; i < region->TransformCuts(0, 0.0, 0, 0, 0, 0); ++i)
        rects.push_back(region->GetCutAt(i)->GetBoundingRect());
    std::sort(rects.begin(), rects.end(),
        [](const TslRect& a, const TslRect& b) { return a.top != b.top ? a.top < b.top : a.left < b.left; });
    return rects;
}

// The cross coordinates (y for direction 1) of the length seams, ascending.
inline std::vector<int> LengthSeamYs(CPlanRegionShape* region)
{
    std::vector<int> ys;
    for (int i = 0; i < region->GetSeamCount(); ++i) {
        CSeamShape* seam = region->GetSeamAt(i);
        if (seam->IsTSeam() == 0)
            ys.push_back(seam->GetHead().y);
    }
    std::sort(ys.begin(), ys.end());
    return ys;
}
