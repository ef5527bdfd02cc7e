#pragma once

#include "TslModel/estimate/LayoutEngine.h"
#include "TslModel/estimate/ModelLayoutLink.h"
#include "core/ObjectList.h"

#include <vector>

class CMaterial;
class CShape;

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
    // The list above, not the program's model, answers the whole estimate.
    int GatherRegionsOfMaterialsInUse() override { return CLayoutModelLink::GatherRegionsOfMaterialsInUse(); }
    CObjectList* TakeGatheredRegions(int index, CMaterial* material) override
    {
        return CLayoutModelLink::TakeGatheredRegions(index, material);
    }
    void DropGatheredRegions() override { CLayoutModelLink::DropGatheredRegions(); }

    std::vector<CShape*> m_regions;
    CObjectList m_list;
};
