#include "dialogs/settings/SysMatLayoutPage.h"

#include "FloorPlan/Command/CommandManager.h"
#include "FloorPlan/Command/ShapeSet.h"
#include "FloorPlan/SizeEntryEdit.h"
#include "widgets/MaterialCombo.h"
#include "core/SystemSetting.h"
#include "core/UnitService.h"
#include "materials/Material.h"
#include "materials/MaterialDatabase.h"
#include "platform/MainFrameRefresh.h"
#include "platform/MessageBox.h"
#include "platform/MessageHelper.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

constexpr unsigned int kSelectMaterialMessageId = 41466u;

struct CSwitch {
    const char* name;
    const char* caption;
    int controlId;
};

const CSwitch kMaterialSwitches[] = { { "useDefault", "Use default material", 1129 },
    { "rollAllocation", "Enable roll allocation calculation for roll materials", 1132 } };
const CSwitch kLayoutSwitches[] = { { "overlap", "Allow cut sheet manual adjustment overlap", 1130 },
    { "autoEstimate", "Reestimate automatically when changes are made", 1199 },
    { "addTSeam", "Add T-seam automatically to reduce waste for roll materials", 1189 },
    { "ignoreDoorArea", "Ignore door's area when modeling and estimating", 1387 },
    { "optimizeTSeam", "Optimize initial T-seam cutting", 1388 },
    { "hardwoodPattern", "Show layout pattern of hardwood and laminate", 1561 },
    { "hideCutLabel", "Hide cut label if cut piece size is smaller than label size", 1560 } };
const CSwitch kResultSwitches[] = { { "showCost", "Show cost and profit info in proposal sheet", 1526 } };

std::string Reformat(const std::string& input, int system, int unit, int keep)
{
    const CSystemSetting* settings = GetSystemSetting();
    int value = 0;
    GetUnitService()->ParseLengthText(input, settings->GetMeasurementSystem(), settings->GetMeasurementUnit(), value);
    std::string text;
    GetUnitService()->FormatLength(text, value, system, unit, keep, 0);
    return text;
}

} // namespace

CSysMatLayoutPage::CSysMatLayoutPage(QWidget* parent)
    : CSettingsPage(QStringLiteral("Material Layout"), parent)
{
    CSystemSetting* settings = GetSystemSetting();
    auto addSwitches = [this](QGroupBox* group, QVBoxLayout* box, const CSwitch* switches, size_t count) {
        for (size_t i = 0; i < count; ++i) {
            auto* check = new QCheckBox(QString::fromLatin1(switches[i].caption), group);
            check->setObjectName(QString::fromLatin1(switches[i].name));
            SetControlId(check, switches[i].controlId);
            box->addWidget(check);
            if (std::string(switches[i].name) != "hardwoodPattern")
                connect(check, &QCheckBox::clicked, this, [this] { SetModified(); });
        }
    };
    auto* materialGroup = new QGroupBox(QStringLiteral("Material Settings"));
    auto* materialBox = new QVBoxLayout(materialGroup);
    addSwitches(materialGroup, materialBox, kMaterialSwitches, 1);
    m_material = new CMaterialCombo(materialGroup);
    m_material->setObjectName(QStringLiteral("defaultMaterial"));
    m_material->FillMaterials();
    auto* materialForm = new QFormLayout;
    materialForm->addRow(QStringLiteral("Default Material:"), m_material);
    materialBox->addLayout(materialForm);
    addSwitches(materialGroup, materialBox, kMaterialSwitches + 1, 1);
    m_rollLength = new QLineEdit(materialGroup);
    m_rollLength->setObjectName(QStringLiteral("rollLength"));
    SetControlId(m_rollLength, 1200);
    auto* rollForm = new QFormLayout;
    rollForm->addRow(QStringLiteral("Default Roll Length:"), m_rollLength);
    materialBox->addLayout(rollForm);
    auto* layoutGroup = new QGroupBox(QStringLiteral("Layout Estimate Settings"));
    auto* layoutBox = new QVBoxLayout(layoutGroup);
    addSwitches(layoutGroup, layoutBox, kLayoutSwitches, std::size(kLayoutSwitches));
    auto* resultGroup = new QGroupBox(QStringLiteral("Estimate Result Setting"));
    auto* resultBox = new QVBoxLayout(resultGroup);
    addSwitches(resultGroup, resultBox, kResultSwitches, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(materialGroup);
    layout->addWidget(layoutGroup);
    layout->addWidget(resultGroup);
    layout->addStretch(1);

    Switch("addTSeam")->setChecked(settings->GetLayoutWithNotSeams() == 0);
    Switch("useDefault")->setChecked(settings->GetUsedDefMaterial() != 0);
    Switch("overlap")->setChecked(settings->GetLayoutOverlap() != 0);
    Switch("ignoreDoorArea")->setChecked(settings->GetIgnoreDoorArea() != 0);
    Switch("showCost")->setChecked(settings->GetShowCostAndProfit() != 0);
    Switch("autoEstimate")->setChecked(settings->GetAutomaticEstimate() != 0);
    Switch("optimizeTSeam")->setChecked(settings->GetOptimizeTSeam() != 0);
    Switch("rollAllocation")->setChecked(settings->GetEnableRollAllocation() != 0);
    Switch("hideCutLabel")->setChecked(settings->GetHideCutLabelForPieceSize() != 0);
    Switch("hardwoodPattern")->setChecked(settings->GetDrawRandomPattern() != 0);
    m_rollLength->setText(QString::fromStdString(Reformat(
        settings->GetDefaultRollLength(), settings->GetMeasurementSystem(), settings->GetMeasurementUnit(), 0)));
    connect(m_rollLength, &QLineEdit::textEdited, this, [this] { SetModified(); });
    connect(m_material, QOverload<int>::of(&QComboBox::activated), this, [this] { SetModified(); });
    connect(Switch("useDefault"), &QCheckBox::clicked, this, [this](bool on) { m_material->setEnabled(on); });
    SelectDefaultMaterial();
}

QCheckBox* CSysMatLayoutPage::Switch(const char* name) const
{
    return findChild<QCheckBox*>(QString::fromLatin1(name));
}

void CSysMatLayoutPage::SelectDefaultMaterial()
{
    CSystemSetting* settings = GetSystemSetting();
    const CMaterialDatabase* database = GetMaterialDatabase();
    const int count = database->GetCount();
    const auto* material = dynamic_cast<const CMaterial*>(settings->GetDefaultMaterial());
    const bool use = GetUseDefaultMaterialFlag() != 0;
    m_defaultMaterialId = use && material != nullptr ? material->GetId() : count;
    if (!use) {
        m_material->setEnabled(false);
        return;
    }
    if (m_defaultMaterialId == count) {
        m_material->setCurrentIndex(count);
        return;
    }
    m_material->setCurrentIndex(-1);
    for (int i = 0; i < count; ++i) {
        const CMaterial* entry = m_material->GetItemMaterial(i);
        if (entry == nullptr)
            break;
        if (entry->GetId() == m_defaultMaterialId) {
            m_material->setCurrentIndex(i);
            break;
        }
    }
}

bool CSysMatLayoutPage::OnKillActive()
{
    if (GetUseDefaultMaterialFlag() != 0) {
        if (m_material->currentIndex() < 0) {
            GetMessageHelper()->Warning(kSelectMaterialMessageId, MB_OK, Window());
            return false;
        }
        const CMaterial* chosen = m_material->GetSelectedMaterial();
        m_defaultMaterialId = chosen != nullptr ? chosen->GetId() : 0;
    }
    return true;
}

void CSysMatLayoutPage::ConvertRollLength(int system, int unit)
{
    m_rollLength->setText(QString::fromStdString(Reformat(m_rollLength->text().toStdString(), system, unit, 1)));
}

std::string CSysMatLayoutPage::GetDefaultRollLengthText()
{
    const CSystemSetting* settings = GetSystemSetting();
    std::string text = m_rollLength->text().toStdString();
    std::string completed = text;
    CompleteFeetInchText(completed);
    text = Reformat(completed, settings->GetMeasurementSystem(), settings->GetMeasurementUnit(), 0);
    m_rollLength->setText(QString::fromStdString(text));
    return text;
}

void CSysMatLayoutPage::StoreIgnoreDoorArea(int value)
{
    CSystemSetting* settings = GetSystemSetting();
    if (settings->GetIgnoreDoorArea() != value) {
        CShapeSet arguments;
        arguments.Add(value);
        GetCommandManager()->ExecuteByName("Reset All Door State", &arguments, 0);
    }
    settings->SetIgnoreDoorArea(value);
}

bool CSysMatLayoutPage::OnApply()
{
    SaveToSettings();
    SetModified(false);
    return true;
}

void CSysMatLayoutPage::SaveToSettings()
{
    CSystemSetting* s = GetSystemSetting();
    s->SetUsedDefMaterial(GetUseDefaultMaterialFlag());
    if (GetUseDefaultMaterialFlag() != 0) {
        CMaterial* chosen = m_material->GetSelectedMaterial();
        s->SetDefaultMaterial(chosen);
        CMaterialDatabase* database = GetMaterialDatabase();
        int index = -1;
        for (int i = 0; chosen != nullptr && i < database->GetCount(); ++i)
            if (database->GetAt(i) == chosen)
                index = i;
        database->SetCurrentIndex(index);
    }
    if (CMainFrameRefresh* frame = MainFrameRefreshSlot::Get())
        frame->FillMaterialCombo();
    s->SetLayoutOverlap(GetOverlapFlag());
    s->SetLayoutWithNotSeams(GetAddTSeamFlag() != 0 ? 0 : 1);
    s->SetEnableRollAllocation(GetRollAllocationFlag());
    s->SetDefaultRollLength(GetDefaultRollLengthText());
    s->SetAutomaticEstimate(GetAutoEstimateFlag());
    s->SetOptimizeTSeam(GetOptimizeTSeamFlag());
    StoreIgnoreDoorArea(GetIgnoreDoorAreaFlag());
    s->SetShowCostAndProfit(GetShowCostFlag());
    s->SetHideCutLabelForPieceSize(GetHideCutLabelFlag());
    s->SetDrawRandomPattern(GetHardwoodPatternFlag());
}

int CSysMatLayoutPage::GetUseDefaultMaterialFlag() const { return Switch("useDefault")->isChecked() ? 1 : 0; }
int CSysMatLayoutPage::GetOverlapFlag() const { return Switch("overlap")->isChecked() ? 1 : 0; }
int CSysMatLayoutPage::GetAddTSeamFlag() const { return Switch("addTSeam")->isChecked() ? 1 : 0; }
int CSysMatLayoutPage::GetRollAllocationFlag() const { return Switch("rollAllocation")->isChecked() ? 1 : 0; }
int CSysMatLayoutPage::GetAutoEstimateFlag() const { return Switch("autoEstimate")->isChecked() ? 1 : 0; }
int CSysMatLayoutPage::GetIgnoreDoorAreaFlag() const { return Switch("ignoreDoorArea")->isChecked() ? 1 : 0; }
int CSysMatLayoutPage::GetShowCostFlag() const { return Switch("showCost")->isChecked() ? 1 : 0; }
int CSysMatLayoutPage::GetHideCutLabelFlag() const { return Switch("hideCutLabel")->isChecked() ? 1 : 0; }
int CSysMatLayoutPage::GetOptimizeTSeamFlag() const { return Switch("optimizeTSeam")->isChecked() ? 1 : 0; }
int CSysMatLayoutPage::GetHardwoodPatternFlag() const { return Switch("hardwoodPattern")->isChecked() ? 1 : 0; }
