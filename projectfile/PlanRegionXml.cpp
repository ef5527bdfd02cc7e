#include "projectfile/PlanRegionXml.h"

#include "TslModel/document/AreaCalculator.h"
#include "TslModel/plan/PlanRegionContainer.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/shapes/ShapeCast.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "projectfile/AttributeBatch.h"
#include "projectfile/MaterialIds.h"
#include "projectfile/ModelingXml.h"
#include "projectfile/xml/TagList.h"

namespace {

constexpr const char* kDirections[] = { "tslDirVert", "tslDirHorz", "tslDir45", "tslDir90", "tslDir135",
    "tslDir180", "tslDir225", "tslDir315", "tslDirOther" };
constexpr int kDirectionCount = static_cast<int>(sizeof(kDirections) / sizeof(kDirections[0]));

} // namespace

CAttrString DirectionToName(int direction)
{
    return direction >= 0 && direction < kDirectionCount ? CAttrString(kDirections[direction])
                                                         : CAttrString();
}

int NameToDirection(std::string_view name)
{
    for (int i = 0; i < kDirectionCount; ++i)
        if (name == kDirections[i])
            return i;
    return 0;
}

namespace {

template <typename Target> void PutPlanRegionAttributes(CPlanRegionShape* region, Target* target)
{
    if (!region || !target)
        return;
    CAttributeBatch attributes(target);
    attributes.Add("direction", DirectionToName(region->GetDirection()));
    attributes.AddInt("max_t_seam_count", static_cast<std::int32_t>(region->GetMaxTSeamCount()));
    attributes.AddPoint("patternstartposition", region->GetPatternStart());
    attributes.AddInt("seamlength", static_cast<std::int32_t>(GetAreaCalculator()->GetSeamLength(region)));
    attributes.AddInt("id", MaterialToId(region->GetMaterial()));
    attributes.SetOnNode();
}

} // namespace

void WritePlanRegionAttributes(CPlanRegionShape* region, CTagList* node)
{
    PutPlanRegionAttributes(region, node);
}

void WritePlanRegionAttributes(CPlanRegionShape* region, CElementText* text)
{
    PutPlanRegionAttributes(region, text);
}

namespace {

// Whether a region given a new pattern start would lay out nothing that
// stays: one that lays no goods out now, whose element saved no layout,
// has what the start lays out cleared by its reader. Only in the plan's own
// frame (the layout turns a region to its frame and back, which moves the
// corners by their rounding) and off a stairway (whose layout may change its
// steps per break).
bool LayoutIsDropped(CPlanRegionShape* region, bool savedWithLayout)
{
    if (savedWithLayout || region->IsRollLayout() != 0 || region->GetLayoutAngle() != 0.0)
        return false;
    CShape* owner = region->GetOwner();
    return !owner || owner->GetType() != TSL_SHAPE_STAIRWAY;
}

void SetReadPatternStart(CPlanRegionShape* region, TslPoint start, bool savedWithLayout)
{
    if (!LayoutIsDropped(region, savedWithLayout)) {
        region->SetPatternStart(start.x, start.y);
    } else {
        region->SetPatternStartPoint(start.x, start.y);
        region->ClearSeams();
    }
}

} // namespace

void ReadPlanRegionAttributes(CPlanRegionShape* region, const CTagList* node, bool savedWithLayout)
{
    if (!region || !node)
        return;
    // The pattern start set below clears the seams and cuts the material
    // would lay out now.
    const CAttrString id = node->GetAttribute("id");
    if (!id.IsEmpty() && id.IsInteger())
        region->SetMaterialWithoutCuts(IdToMaterial(id));
    // Where the container holds the direction (a border, a floor, a wall
    // layer), its own saved direction, read before its regions, is the one:
    // a region saved with another would otherwise turn the whole container.
    // A container at a free angle (8) leaves the code to its regions.
    auto* container = ShapeCast<CPlanRegionContainer>(region->GetParent());
    const int held = container ? container->GetLayoutDirection() : CPlanRegionContainer::kOwnDirection;
    if (held == CPlanRegionContainer::kOwnDirection || held == 8)
        region->SetDirection(NameToDirection(node->AttributeText("direction")));
    // An unreadable start is the region's own, set as any start read: left
    // out, it left the region as its material had laid it, and the start
    // saved from that laid it out otherwise at the next open.
    TslPoint start {};
    if (!TextToPoint(node->AttributeText("patternstartposition"), &start))
        start = region->GetPatternStart();
    SetReadPatternStart(region, start, savedWithLayout);
    const std::string_view maxTSeams = node->AttributeText("max_t_seam_count");
    std::int32_t count = 0;
    if (!maxTSeams.empty() && CAttrString::ReadInteger(maxTSeams, &count))
        region->SetMaxTSeamCount(count);
}

void ReadUnsavedPlanRegionStart(CPlanRegionShape* region)
{
    if (region)
        SetReadPatternStart(region, region->GetPatternStart(), false);
}
