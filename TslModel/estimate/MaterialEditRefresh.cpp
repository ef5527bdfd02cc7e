#include "TslModel/estimate/MaterialEditRefresh.h"

#include "TslModel/document/ViewFlags.h"
#include "TslModel/estimate/LayoutEngine.h"
#include "TslModel/estimate/LayoutEstimator.h"
#include "TslModel/notify/ChangeNotifier.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "core/ObjectList.h"
#include "materials/Material.h"
#include "materials/PatternRepeat.h"
#include "materials/TilePattern.h"
#include "materials/TilePatternRegistry.h"

#include <algorithm>

namespace {

bool LayoutValuesDiffer(const CMaterial& a, const CMaterial& b)
{
    const CPatternRepeat* ra = a.GetPatternRepeat();
    const CPatternRepeat* rb = b.GetPatternRepeat();
    return a.GetType() != b.GetType() || a.GetWidth() != b.GetWidth() || a.GetLength() != b.GetLength()
        || a.GetMaxTSeamCount() != b.GetMaxTSeamCount()
        || ra->GetVerticalRepeatLength() != rb->GetVerticalRepeatLength()
        || ra->GetHorizontalRepeatLength() != rb->GetHorizontalRepeatLength()
        || ra->GetVerticalDropLength() != rb->GetVerticalDropLength()
        || ra->GetHorizontalDropLength() != rb->GetHorizontalDropLength();
}

bool LaysMaterial(const CTilePattern* pattern, const CMaterial* material)
{
    const std::vector<CMaterial*>& materials = pattern->GetMaterials();
    return std::find(materials.begin(), materials.end(), material) != materials.end();
}

} // namespace

std::vector<std::string> RefreshAfterMaterialEdit(CMaterial* material, const CMaterial& before)
{
    std::vector<std::string> misfits;
    if (material == nullptr)
        return misfits;
    const bool layoutChanged = LayoutValuesDiffer(*material, before);

    // The materials whose areas lay the edited one: itself, and every
    // pattern material made from a pattern that lays it as a tile.
    std::vector<CMaterial*> carriers { material };
    CTilePatternRegistry* registry = GetTilePatternRegistry();
    for (int named = 0; named < 2; ++named) {
        for (int i = 0; i < registry->GetPatternCount(named); ++i) {
            CTilePattern* pattern = registry->GetPattern(i, named);
            if (!LaysMaterial(pattern, material))
                continue;
            pattern->Rebuild();
            if (!pattern->CheckFreeLayout().empty())
                misfits.push_back(pattern->GetNameText());
        }
    }
    for (int j = 0; j < registry->GetPatternMaterialCount(); ++j) {
        CMaterial* patternMaterial = registry->GetPatternMaterial(j);
        if (patternMaterial->GetTilePattern() && LaysMaterial(patternMaterial->GetTilePattern(), material))
            carriers.push_back(patternMaterial);
    }

    CLayoutModelLink* link = GetLayoutModelLink();
    if (layoutChanged && link != nullptr) {
        for (CMaterial* carrier : carriers) {
            // The model's region list is shared and replaced by every call.
            std::vector<CPlanRegionShape*> regions;
            if (CObjectList* list = link->GetRegionsOfMaterial(carrier))
                for (int i = 0; i < list->GetCount(); ++i)
                    if (auto* region = dynamic_cast<CPlanRegionShape*>(static_cast<CShape*>(list->GetAt(i))))
                        regions.push_back(region);
            // Setting the same material lays seams and cuts out again from
            // the material's new values. The estimate below covers these
            // regions: their reports must not take it off display again.
            CChangeNotifier* hub = GetChangeNotifier();
            const bool onDisplay = GetViewFlags()->GetEstimateState() != 0;
            const int delivery = onDisplay ? hub->SetHoldNotifications(0) : 1;
            for (CPlanRegionShape* region : regions)
                region->SetMaterial(carrier);
            if (onDisplay)
                hub->SetHoldNotifications(delivery);
        }
    }

    if (GetViewFlags()->GetEstimateState() != 0) {
        CLayoutEstimator* estimator = GetLayoutEstimator();
        estimator->GetTileSummaries().clear();
        estimator->EstimateAll(nullptr);
        GetLayoutEditorLink()->RepaintActiveView();
    }
    return misfits;
}
