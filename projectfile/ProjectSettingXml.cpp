#include "projectfile/ProjectSettingXml.h"

#include "TslModel/ViewFlags.h"
#include "core/TslException.h"
#include "core/ViewMapperBase.h"
#include "platform/MainFrameRefresh.h"
#include "projectfile/xml/TagList.h"
#include "projectfile/xml/XMLFormatList.h"

#include <memory>

namespace {

constexpr const char* kMeasurementSystems[] = { "tslMSDefault", "tslMSMetric", "tslMSUS" };
constexpr const char* kPlanModes[] = { "tslPMModeling", "tslPMEstimation" };

CAttrString Flag(int value)
{
    return CAttrString(static_cast<std::int32_t>(value));
}

const CTagList* Child(const CTagList* node, const char* name)
{
    return node->GetChildList()->FindByName(name, 0);
}

template <typename Setter>
void ReadFlag(const CTagList* node, const char* name, CViewFlags* flags, Setter setter)
{
    const CTagList* child = Child(node, name);
    if (child && child->Value().IsInteger())
        (flags->*setter)(child->Value().ToInt());
}

} // namespace

CAttrString MeasurementSystemToName(int system)
{
    if (system < 0 || system >= static_cast<int>(std::size(kMeasurementSystems)))
        return CAttrString();
    return CAttrString(kMeasurementSystems[system]);
}

int NameToMeasurementSystem(const CAttrString& name)
{
    for (int system = 0; system < static_cast<int>(std::size(kMeasurementSystems)); ++system) {
        if (name == kMeasurementSystems[system])
            return system;
    }
    return 0;
}

CAttrString PlanModeToName(int mode)
{
    if (mode < 0 || mode >= static_cast<int>(std::size(kPlanModes)))
        return CAttrString();
    return CAttrString(kPlanModes[mode]);
}

int NameToPlanMode(const CAttrString& name)
{
    return name == kPlanModes[1] ? 1 : 0;
}

CTagList* WriteProjectSettingXml(CViewFlags* flags)
{
    if (!flags)
        return nullptr;
    try {
        auto node = std::make_unique<CTagList>(CAttrString("projectsetting"));
        node->AddChild("displaygrid", Flag(flags->GetShowGrid()));
        node->AddChild("displaylabeling", Flag(flags->GetShowLabels()));
        node->AddChild("displaydimension", Flag(flags->GetShowDimensions()));
        node->AddChild("displaycutlink", Flag(flags->GetShowCutLinks()));
        node->AddChild("displaywall", Flag(flags->GetShowWalls()));
        node->AddChild("displayceiling", Flag(flags->GetShowCeilings()));
        node->AddChild("displayborder", Flag(flags->GetShowBorders()));
        node->AddChild("displaybkgimage", Flag(flags->GetShowBackgroundImage()));
        node->AddChild("measurementsystem", MeasurementSystemToName(flags->GetMeasurementSystem()));
        node->AddChild("planmode", PlanModeToName(flags->GetEstimateState()));
        node->AddChild("displayestimatesondiagram", Flag(flags->GetShowEstimatesOnDiagram()));
        node->AddChild("displaywallsection", Flag(flags->GetShowWallSections()));
        CViewMapperBase* mapper = GetInstalledViewMapper();
        node->AddChild("scale", CAttrString::FromDouble(mapper ? mapper->GetZoom() : 1.0));
        return node.release();
    } catch (const std::exception& failure) {
        RecordTslException(kTslKindNoClass, &failure);
        return nullptr;
    } catch (...) {
        return nullptr;
    }
}

void ReadProjectSettingXml(CViewFlags* flags, const CTagList* node)
{
    if (!flags || !node || !node->GetChildList())
        return;
    ReadFlag(node, "displaylabeling", flags, &CViewFlags::SetShowLabels);
    ReadFlag(node, "displaydimension", flags, &CViewFlags::SetShowDimensions);
    ReadFlag(node, "displaycutlink", flags, &CViewFlags::SetShowCutLinks);
    ReadFlag(node, "displaywall", flags, &CViewFlags::SetShowWalls);
    ReadFlag(node, "displayceiling", flags, &CViewFlags::SetShowCeilings);
    if (const CTagList* system = Child(node, "measurementsystem"))
        flags->SetMeasurementSystem(NameToMeasurementSystem(system->Value()));
    if (const CTagList* mode = Child(node, "planmode"))
        flags->SetEstimateState(NameToPlanMode(mode->Value()));
    ReadFlag(node, "displaywallsection", flags, &CViewFlags::SetShowWallSections);

    const CTagList* scale = Child(node, "scale");
    if (scale && scale->Value().IsNumber()) {
        // The view refuses a zoom of 0 or less; the zoom box is refreshed
        // either way.
        if (CViewMapperBase* mapper = GetInstalledViewMapper())
            mapper->SetZoom(static_cast<float>(scale->Value().ToDoubleUnchecked()));
        if (CMainFrameRefresh* frame = MainFrameRefreshSlot::Get())
            frame->UpdateZoomCombo();
    }
}
