#include "FloorPlan/Actions/EstimateCommands.h"

#include "TslModel/document/ModelManager.h"
#include "TslModel/document/ModelMove.h"
#include "TslModel/document/ViewFlags.h"
#include "TslModel/estimate/EstimateRecord.h"
#include "TslModel/estimate/LayoutCache.h"
#include "TslModel/estimate/LayoutEstimator.h"
#include "TslModel/notify/ChangeNotifier.h"
#include "TslModel/notify/PlanChangeChannel.h"
#include "TslModel/plan/BorderShape.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "core/ObjectList.h"
#include "materials/Material.h"
#include "projectfile/AppUtil.h"
#include "projectfile/ProjectState.h"

#include <unordered_set>
#include <utility>
#include <vector>

namespace {

bool IsRollGood(const CMaterial* material)
{
    return material != nullptr
        && (material->GetType() == CMaterial::kCarpet || material->GetType() == CMaterial::kVinyl);
}

bool IsBoardGood(const CMaterial* material)
{
    return material != nullptr
        && (material->GetType() == CMaterial::kLaminate || material->GetType() == CMaterial::kHardwood);
}

// Holds the hub's deliveries back for the length of one command, so that the
// estimator does not re-estimate each region as its direction is written.
class CHeldNotifications {
public:
    CHeldNotifications()
    {
        SetProjectModified(1);
        GetChangeNotifier()->SetHoldNotifications(0);
    }
    ~CHeldNotifications() { GetChangeNotifier()->SetHoldNotifications(1); }
    CHeldNotifications(const CHeldNotifications&) = delete;
    CHeldNotifications& operator=(const CHeldNotifications&) = delete;
};

// Copied out of the model's list, which the next CollectMaterialsInUse
// anywhere rebuilds.
std::vector<CMaterial*> MaterialsInUse(CModelManager* model)
{
    const int count = model->CollectMaterialsInUse();
    std::vector<CMaterial*> materials;
    for (int i = 0; i < count; ++i)
        materials.push_back(model->GetMaterialInUseAt(i));
    return materials;
}

} // namespace

CEstimateCommands::CEstimateCommands(std::function<void()> invalidate)
    : m_invalidate(std::move(invalidate))
{
    GetChangeNotifier()->GetPlanChannel()->AddListener(this);
}

CEstimateCommands::~CEstimateCommands()
{
    if (CChangeNotifier* hub = CChangeNotifier::GetIfAlive())
        hub->GetPlanChannel()->RemoveListener(this);
}

bool CEstimateCommands::Handles(int commandId) const
{
    switch (commandId) {
    case kCmdEstimateOptimal:
    case kCmdEstimateHorizontalLayout:
    case kCmdEstimateHorizontalCut:
    case kCmdEstimateVerticalLayout:
    case kCmdEstimateVerticalCut:
    case kCmdSwitchEstimateMode:
    case kCmdShowEstimateData:
        return true;
    default:
        return false;
    }
}

bool CEstimateCommands::Run(int commandId)
{
    switch (commandId) {
    case kCmdEstimateOptimal:
        EstimateOptimally();
        return true;
    case kCmdEstimateHorizontalLayout:
    case kCmdEstimateHorizontalCut:
        m_directionFlag = 1;
        EstimateInDirection(1);
        return true;
    case kCmdEstimateVerticalLayout:
    case kCmdEstimateVerticalCut:
        m_directionFlag = 0;
        EstimateInDirection(2);
        return true;
    case kCmdSwitchEstimateMode:
        SwitchMode();
        return true;
    case kCmdShowEstimateData:
        ToggleEstimateData();
        return true;
    default:
        return false;
    }
}

bool CEstimateCommands::IsEnabled(int commandId) const
{
    switch (commandId) {
    case kCmdSwitchEstimateMode:
        return CanSwitchMode();
    case kCmdShowEstimateData:
        return GetViewFlags()->GetEstimateState() == 1;
    default:
        return Handles(commandId) && CanEstimate();
    }
}

bool CEstimateCommands::IsChecked(int commandId) const
{
    if (commandId != kCmdShowEstimateData || GetViewFlags()->GetEstimateState() != 1)
        return false;
    const CEstimateRecord* record = GetLayoutCache()->GetCurrentRecord();
    return record != nullptr && record->m_carriedOver != 0;
}

bool CEstimateCommands::CanEstimate() const
{
    CModelManager* model = GetModelManager();
    const int areas = model->GetShapeCountOfType(TSL_SHAPE_ROOM, nullptr)
        + model->GetShapeCountOfType(TSL_SHAPE_ROOMGROUP, nullptr)
        + model->GetShapeCountOfType(TSL_SHAPE_STAIRWAY, nullptr);
    return areas > 0 && HasMaterialsInUse();
}

bool CEstimateCommands::HasMaterialsInUse() const
{
    if (!m_materialsKnown) {
        m_materialsInUse = GetModelManager()->CollectMaterialsInUse() > 0;
        m_materialsKnown = true;
    }
    return m_materialsInUse;
}

bool CEstimateCommands::CanSwitchMode() const
{
    if (GetViewFlags()->GetEstimateState() == 1)
        return true;
    return HasMaterialsInUse() && GetLayoutCache()->GetCurrentKey() != nullptr;
}

void CEstimateCommands::PrepareDirections(CMaterial* material)
{
    CModelManager* model = GetModelManager();
    if (material != nullptr) {
        PrepareRegions(model->GetRegionsOfMaterial(material));
        return;
    }
    for (CMaterial* used : MaterialsInUse(model))
        PrepareRegions(model->GetRegionsOfMaterial(used));
}

void CEstimateCommands::PrepareRegions(CObjectList* regions)
{
    if (regions == nullptr)
        return;
    std::unordered_set<CBorderShape*> bordersDone;
    for (int i = 0; i < regions->GetCount(); ++i) {
        auto* region = static_cast<CPlanRegionShape*>(regions->GetAt(i));
        CShape* parent = region != nullptr ? region->GetParent() : nullptr;
        if (parent == nullptr)
            continue;
        const CMaterial* material = region->GetMaterial();
        bool floorLike = false;
        bool wallLike = false;
        switch (parent->GetType()) {
        case TSL_SHAPE_FLOOR:
        case TSL_SHAPE_CEILING:
            floorLike = true;
            break;
        case TSL_SHAPE_WALL:
        case TSL_SHAPE_WALLLAYER:
            wallLike = true;
            break;
        case TSL_SHAPE_BORDER: {
            auto* border = dynamic_cast<CBorderShape*>(parent);
            if (border == nullptr)
                break;
            if (border->GetCutStyle() == 0) {
                floorLike = true;
            } else if (bordersDone.insert(border).second) {
                // Set from the direction, never flipped: preparing twice
                // (as the optimal estimate does) must not leave the border
                // laid the other way.
                border->SetCutStyle(m_directionFlag == 1 ? 1 : 2);
            }
            break;
        }
        default:
            break;
        }
        // A floor at a free angle keeps it, however it is set.
        auto* floor = parent->GetType() == TSL_SHAPE_FLOOR ? dynamic_cast<CFloorShape*>(parent) : nullptr;
        if (floor != nullptr && floor->GetDirection() != 0 && floor->GetDirection() != 1)
            floor = nullptr;
        if (floorLike && IsRollGood(material) && floor != nullptr && !m_fixDirections)
            floor->LayDirection(m_directionFlag);
        else if (floorLike && IsRollGood(material))
            region->SetDirection(m_directionFlag);
        else if ((floorLike || wallLike) && (IsBoardGood(material) || IsRollGood(material)))
            region->SetDirection(region->GetDirection());
    }
}

int CEstimateCommands::EstimateRegionsOf(CMaterial* material, int direction)
{
    CObjectList* regions = material != nullptr ? GetModelManager()->GetRegionsOfMaterial(material) : nullptr;
    if (regions == nullptr || regions->GetCount() == 0)
        return 0;
    GetLayoutEstimator()->EstimateAll(regions, direction);
    const CEstimateRecord* record = GetLayoutCache()->GetCurrentRecord();
    return record != nullptr ? record->m_usedRollLength : 0;
}

void CEstimateCommands::EstimateInDirection(int direction)
{
    {
        CHeldNotifications held;
        CLayoutCache* cache = GetLayoutCache();
        CViewFlags* flags = GetViewFlags();
        if (flags->GetEstimateState() == 1) {
            if (cache->GetCurrentKey() != nullptr)
                PrepareDirections(cache->GetCurrentKey());
        } else {
            flags->SetEstimateState(1);
            PrepareDirections(nullptr);
        }
        CModelManager* model = GetModelManager();
        CMaterial* material = cache->GetCurrentKey();
        CObjectList* regions = material != nullptr ? model->GetRegionsOfMaterial(material) : nullptr;
        if (regions == nullptr || regions->GetCount() == 0 || flags->GetEstimateState() != 1)
            material = model->CollectMaterialsInUse() > 0 ? model->GetMaterialInUseAt(0) : nullptr;
        EstimateRegionsOf(material, direction);
        MovePlanToPositive();
    }
    m_invalidate();
}

void CEstimateCommands::EstimateOptimallyOne(CMaterial* material)
{
    PrepareDirections(material);
    const int horizontal = EstimateRegionsOf(material, 1);
    m_directionFlag = m_directionFlag ? 0 : 1;
    PrepareDirections(material);
    const int vertical = EstimateRegionsOf(material, 2);
    // A tie keeps the vertical layout.
    if (horizontal < vertical) {
        m_directionFlag = m_directionFlag ? 0 : 1;
        PrepareDirections(material);
        EstimateRegionsOf(material, 1);
    }
}

void CEstimateCommands::EstimateOptimally()
{
    {
        CHeldNotifications held;
        m_fixDirections = false;
        CViewFlags* flags = GetViewFlags();
        if (flags->GetEstimateState() != 1) {
            flags->SetEstimateState(1);
            for (CMaterial* material : MaterialsInUse(GetModelManager())) {
                EstimateOptimallyOne(material);
                m_directionFlag = 1;
            }
        } else {
            CMaterial* current = GetLayoutCache()->GetCurrentKey();
            if (IsRollGood(current))
                EstimateOptimallyOne(current);
        }
        m_fixDirections = true;
        MovePlanToPositive();
    }
    m_invalidate();
}

void CEstimateCommands::SwitchMode()
{
    CViewFlags* flags = GetViewFlags();
    if (flags->GetEstimateState() == 1) {
        flags->SetEstimateState(0);
    } else {
        CHeldNotifications held;
        flags->SetEstimateState(1);
        CModelManager* model = GetModelManager();
        for (CMaterial* material : MaterialsInUse(model)) {
            CObjectList* regions = model->GetRegionsOfMaterial(material);
            if (regions == nullptr || regions->GetCount() == 0)
                continue;
            for (int i = 0; i < regions->GetCount(); ++i) {
                auto* region = static_cast<CPlanRegionShape*>(regions->GetAt(i));
                // A region without seams of its own is laid afresh.
                if (region != nullptr && region->GetSeamCount() <= 1)
                    region->SetMaterial(region->GetMaterial());
            }
            GetLayoutEstimator()->EstimateMaterial(regions);
            MovePlanToPositive();
        }
    }
    m_invalidate();
}

void CEstimateCommands::ToggleEstimateData()
{
    CEstimateRecord* record = GetLayoutCache()->GetCurrentRecord();
    if (record == nullptr)
        return;
    record->m_carriedOver = record->m_carriedOver ? 0 : 1;
    m_invalidate();
}

void CEstimateCommands::MovePlanToPositive()
{
    TslRect extent {};
    if (GetAppUtil()->GetPlanExtent(extent) != 0 && (extent.left < 0 || extent.top < 0))
        ShiftModelToPositive(GetModelManager(), extent);
}
