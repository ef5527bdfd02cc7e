#pragma once

#include "projectfile/PlanSource.h"

class CLayoutCache;
class CModelManager;

// The plan source over the program's model and its layout cache: labels of
// every room and stairway (room groups' rooms included), the extents of each
// kind of top-level shape, and the current layout's material and estimate.
// Both are borrowed and may be null, which reads as an empty plan or no
// estimate. Reads only; the model and the cache are never changed.
class CModelPlanSource : public CPlanSource {
public:
    CModelPlanSource(CModelManager* model, CLayoutCache* cache);

    void GetLabelsInUse(std::vector<std::string>& out) override;
    TslRect GetExtent() override;
    void GetKindExtents(TslPlanKindExtents& out) override;
    const CMaterialBase* GetCurrentMaterial() override;
    bool GetCurrentEstimate(TslLegendEstimate& out) override;
    CModelManager* GetModel() override { return m_model; }

private:
    CModelManager* m_model = nullptr;
    CLayoutCache* m_cache = nullptr;
};

// Installs, once, the plan source over GetModelManager() and
// GetLayoutCache(); called where the program starts.
void InstallModelPlanSource();
