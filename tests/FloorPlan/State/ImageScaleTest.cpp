#include "FloorPlan/Dialogs/AngleDimScaleDlg.h"
#include "FloorPlan/Dialogs/ImageScaleSettingsDlg.h"
#include "FloorPlan/Dialogs/ImageScaleTarget.h"
#include "FloorPlan/State/PlanSimulation.h"
#include "FloorPlan/State/ReferenceLineState.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/plan/BackgroundImage.h"
#include "core/SystemSetting.h"
#include "support/FakeMessageBox.h"
#include "support/ScriptedDialogRunner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace {

class CRecordingScaleTarget : public CImageScaleTarget {
public:
    CRecordingScaleTarget() { SetImageScaleTarget(this); }
    ~CRecordingScaleTarget() override { SetImageScaleTarget(nullptr); }

    void ScaleSelectedImages(uint32_t newLength, int32_t referenceLength) override
    {
        scales.emplace_back(newLength, referenceLength);
    }
    void TurnSelectedImages(double degrees) override { turns.push_back(degrees); }

    std::vector<std::pair<uint32_t, int32_t>> scales;
    std::vector<double> turns;
};

// Millimetres on display while the test runs.
class CMetricSettings {
public:
    explicit CMetricSettings(int system = 1)
        : m_system(GetSystemSetting()->GetMeasurementSystem())
        , m_unit(GetSystemSetting()->GetMeasurementUnit())
    {
        GetSystemSetting()->SetMeasurementSystem(system);
        GetSystemSetting()->SetMeasurementUnit(system == 1 ? 13 : 1);
    }
    ~CMetricSettings()
    {
        GetSystemSetting()->SetMeasurementSystem(m_system);
        GetSystemSetting()->SetMeasurementUnit(m_unit);
    }

private:
    int m_system;
    int m_unit;
};

struct ScaleCase {
    const char* name;
    int system;
    const char* scale;
    uint32_t sent;
};

const ScaleCase kScales[] = {
    { "QuarterInch", 2, "1/4", 635000 },
    { "ThreeSixteenths", 2, "3/16", 846666 },
    { "OneToAHundred", 1, "1/100", 15875000 },
};

class ImageScaleSettings : public ::testing::TestWithParam<ScaleCase> { };

TEST_P(ImageScaleSettings, AScaleFromTheListScalesTheSelectedImagesAtOnce)
{
    const CMetricSettings units(GetParam().system);
    CRecordingScaleTarget target;
    CImageScaleSettingsDlg dialog;
    auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("scaleCombo"));
    ASSERT_FALSE(combo->isEnabled()) << "two points is the default";
    dialog.findChild<QRadioButton*>(QStringLiteral("pickScale"))->setChecked(true);
    ASSERT_TRUE(combo->isEnabled());
    combo->setCurrentIndex(combo->findText(QString::fromLatin1(GetParam().scale)));
    dialog.findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    ASSERT_EQ(target.scales.size(), 1u);
    EXPECT_EQ(target.scales[0], (std::pair<uint32_t, int32_t> { GetParam().sent, 1000000 }));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

INSTANTIATE_TEST_SUITE_P(Scales, ImageScaleSettings, ::testing::ValuesIn(kScales),
    [](const ::testing::TestParamInfo<ScaleCase>& info) { return info.param.name; });

class ReferenceLineTest : public ::testing::Test {
protected:
    CMetricSettings m_units;
    CFakeMessageBox m_boxes;
    CRecordingScaleTarget m_target;
    CScriptedDialogRunner m_dialogs;
    CPlanSimulation m_plan;
};

TEST_F(ReferenceLineTest, ALineOfAThousandUnitsTypedAs3048ScalesBy3048OverAThousand)
{
    m_dialogs.Then([](QDialog& dialog) {
        auto* size = dialog.findChild<QLineEdit*>(QStringLiteral("sizeEdit"));
        EXPECT_EQ(size->text().toStdString(), "100MM") << "the drawn length to start from";
        size->setText(QStringLiteral("304.8"));
        dialog.findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    });
    m_plan.Command(kCmdSetImageScale);
    ASSERT_EQ(m_plan.ActiveState(), GetReferenceLineState());
    m_plan.Click({ 8000, 8000 });
    m_plan.Hover({ 9000, 8000 });
    m_plan.Click({ 9000, 8000 });
    EXPECT_TRUE(m_plan.InSelectState()) << "the tool ends with the dialog";
    ASSERT_EQ(m_target.scales.size(), 1u);
    EXPECT_EQ(m_target.scales[0], (std::pair<uint32_t, int32_t> { 3048, 1000 }));
    EXPECT_TRUE(m_target.turns.empty()) << "the angle only when asked";
}

TEST_F(ReferenceLineTest, TwoClicksOnOnePointAreRefusedAndTheToolWaitsForANewLine)
{
    m_plan.Command(kCmdSetImageScale);
    m_plan.Click({ 8000, 8000 });
    m_plan.Click({ 8000, 8000 });
    EXPECT_EQ(m_plan.ActiveState(), GetReferenceLineState());
    EXPECT_EQ(GetReferenceLineState()->IsStarted(), 0);
    ASSERT_EQ(m_boxes.GetShown().size(), 1u);
    EXPECT_TRUE(m_target.scales.empty());
}

TEST_F(ReferenceLineTest, ATypedSizeOfZeroIsRefusedAndTheDialogStays)
{
    bool stayed = false;
    m_dialogs.Then([&](QDialog& dialog) {
        dialog.findChild<QLineEdit*>(QStringLiteral("sizeEdit"))->setText(QStringLiteral("0"));
        dialog.findChild<QCheckBox*>(QStringLiteral("adjustAngle"))->setChecked(true);
        dialog.findChild<QPushButton*>(QStringLiteral("okButton"))->click();
        stayed = dialog.result() != QDialog::Accepted;
        dialog.reject();
    });
    m_plan.Command(kCmdSetImageScale);
    m_plan.Click({ 8000, 8000 });
    m_plan.Click({ 9000, 9000 });
    EXPECT_TRUE(stayed);
    ASSERT_EQ(m_boxes.GetShown().size(), 1u);
    EXPECT_EQ(m_boxes.GetShown()[0].text, "Please input the correct value!");
    EXPECT_TRUE(m_target.scales.empty());
    EXPECT_TRUE(m_target.turns.empty());
    EXPECT_TRUE(m_plan.InSelectState()) << "Cancel ends the tool without a change";
}

// The program's own target: the tool scales and turns the selected image.
TEST(ReferenceLineOnImages, ALineOverTheSelectedImageScalesAndTurnsIt)
{
    CMetricSettings units;
    CFakeMessageBox boxes;
    CScriptedDialogRunner dialogs;
    CPlanSimulation plan;
    auto* image = new CBackgroundImage();
    ASSERT_TRUE(image->SetImage("/tmp/scan.png", "scan.png", 100, 100, 0, 0));
    GetModelManager()->AddBackgroundImage(image);
    GetModelManager()->Select(image);
    dialogs.Then([](QDialog& dialog) {
        dialog.findChild<QLineEdit*>(QStringLiteral("sizeEdit"))->setText(QStringLiteral("304.8"));
        dialog.findChild<QCheckBox*>(QStringLiteral("adjustAngle"))->setChecked(true);
        dialog.findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    });
    plan.Command(kCmdSetImageScale);
    plan.Click({ 8000, 8000 });
    plan.Hover({ 8000, 9000 });
    plan.Click({ 8000, 9000 });
    EXPECT_DOUBLE_EQ(image->GetScale(), 3.048);
    EXPECT_NEAR(std::abs(std::sin(image->GetAngle())), 1.0, 1e-9) << "a quarter turn";
    GetModelManager()->ClearModel();
}

} // namespace
