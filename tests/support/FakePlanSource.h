#pragma once

#include "projectfile/PlanSource.h"

#include <string>
#include <vector>

// A plan and estimate given by public fields; installs itself for its
// lifetime.
class CFakePlanSource : public CPlanSource {
public:
    std::vector<std::string> labels;
    TslRect extent;
    TslPlanKindExtents kinds;
    const CMaterialBase* currentMaterial = nullptr;
    bool hasEstimate = false;
    TslLegendEstimate estimate;

    CFakePlanSource()
        : m_previous(PlanSourceSlot::Get())
    {
        PlanSourceSlot::Install(this);
    }
    ~CFakePlanSource() { PlanSourceSlot::Install(m_previous); }
    CFakePlanSource(const CFakePlanSource&) = delete;
    CFakePlanSource& operator=(const CFakePlanSource&) = delete;

    void GetLabelsInUse(std::vector<std::string>& out) override { out = labels; }
    TslRect GetExtent() override { return extent; }
    void GetKindExtents(TslPlanKindExtents& out) override { out = kinds; }
    const CMaterialBase* GetCurrentMaterial() override { return currentMaterial; }
    bool GetCurrentEstimate(TslLegendEstimate& out) override
    {
        if (hasEstimate) {
            out = estimate;
        }
        return hasEstimate;
    }

private:
    CPlanSource* m_previous = nullptr;
};
