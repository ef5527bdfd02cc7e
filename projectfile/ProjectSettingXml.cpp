#include "projectfile/ProjectSettingXml.h"

#include "TslModel/document/ViewFlags.h"
#include "core/ViewMapperBase.h"
#include "platform/MainFrameRefresh.h"
#include "projectfile/XmlValues.h"
#include "projectfile/xml/TagList.h"

#include <memory>

namespace {

constexpr const char* kMeasurementSystems[] = { "tslMSDefault", "tslMSMetric", "tslMSUS" };
constexpr const char* kPlanModes[] = { "tslPMModeling", "tslPMEstimation" };

CAttrString Flag(int value)
{
    return CAttrString(static_cast<std::int32_t>(value));
}

template <typename Setter>
void ReadFlag(const CTagList* node, const char* name, CViewFlags* flags, Setter setter)
{
    const CTagList* child = node->FindChild(name);
    if (child && child->Value().IsInteger())
        (flags->*setter)(child->Value().ToInt());
}

} // namespace

CAttrString MeasurementSystemToName(int system)
{
    return NameFromTable(kMeasurementSystems, system);
}

int NameToMeasurementSystem(const CAttrString& name)
{
    return ValueFromTable(kMeasurementSystems, name);
}

CAttrString PlanModeToName(int mode)
{
    return NameFromTable(kPlanModes, mode);
}

int NameToPlanMode(const CAttrString& name)
{
    return ValueFromTable(kPlanModes, name);
}

CTagList* WriteProjectSettingXml(CViewFlags* flags)
{
    if (!flags)
        return nullptr;
    return WriteSectionGuarded([&] {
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
    });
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
    if (const CTagList* system = node->FindChild("measurementsystem"))
        flags->SetMeasurementSystem(NameToMeasurementSystem(system->Value()));
    if (const CTagList* mode = node->FindChild("planmode"))
        flags->SetEstimateState(NameToPlanMode(mode->Value()));
    ReadFlag(node, "displaywallsection", flags, &CViewFlags::SetShowWallSections);

    const CTagList* scale = node->FindChild("scale");
    if (scale && scale->Value().IsNumber()) {
        // The view refuses a zoom of 0 or less; the zoom box is refreshed
        // either way.
        if (CViewMapperBase* mapper = GetInstalledViewMapper())
            mapper->SetZoom(ToFloatUnchecked(scale->Value()));
        if (CMainFrameRefresh* frame = MainFrameRefreshSlot::Get())
            frame->UpdateZoomCombo();
    }
}
