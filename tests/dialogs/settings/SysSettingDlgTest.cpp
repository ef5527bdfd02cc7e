#include "dialogs/settings/MeasurePage.h"
#include "dialogs/settings/SysDefRoomSizePage.h"
#include "dialogs/settings/SysFontPage.h"
#include "dialogs/settings/SysMatLayoutPage.h"
#include "dialogs/settings/SysProjectDirPage.h"
#include "dialogs/settings/SysSettingDlg.h"
#include "dialogs/settings/UserInfoPage.h"

#include "FloorPlan/Command/Command.h"
#include "FloorPlan/Command/CommandManager.h"
#include "FloorPlan/Command/ShapeSet.h"
#include "core/FontDesc.h"
#include "core/SystemSetting.h"
#include "projectfile/SystemSettingXml.h"
#include "support/FakeMessageBox.h"
#include "support/ScriptedDialogRunner.h"
#include "support/TempFolder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// Keeps the settings the tests change and puts them back.
class SystemSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CSystemSetting* s = GetSystemSetting();
        m_system = s->GetMeasurementSystem();
        m_unit = s->GetMeasurementUnit();
        m_grid = s->GetGridScale();
        m_tax = s->GetTaxRate();
        m_noTSeams = s->GetLayoutWithNotSeams();
        m_ignoreDoors = s->GetIgnoreDoorArea();
        m_labelSize = s->GetLabelFont()->GetPointSize();
    }
    void TearDown() override
    {
        CSystemSetting* s = GetSystemSetting();
        s->SetMeasurementSystem(m_system);
        s->SetMeasurementUnit(m_unit);
        s->SetGridScale(m_grid);
        s->SetTaxRate(QString::asprintf("%.4f", static_cast<double>(m_tax)).toStdString());
        s->SetLayoutWithNotSeams(m_noTSeams);
        s->SetIgnoreDoorArea(m_ignoreDoors);
        s->GetLabelFont()->SetPointSize(m_labelSize);
    }
    // Opens the sheet, lets the step work on it, then presses OK.
    int RunSheet(std::function<void(CSysSettingDlg&)> step)
    {
        CSysSettingDlg sheet;
        runner.Then([&](QDialog& d) {
            step(static_cast<CSysSettingDlg&>(d));
            d.accept();
        });
        return sheet.DoModal();
    }

    CScriptedDialogRunner runner;
    CFakeMessageBox boxes;
    int m_system = 0, m_unit = 0, m_grid = 0, m_noTSeams = 0, m_ignoreDoors = 0, m_labelSize = 0;
    float m_tax = 0.0f;
};

struct GridCase {
    const char* name;
    int system; // 0 imperial, 1 metric
    int unitIndex;
    const char* grid;
    int stored;
};

class GridSizeTest : public SystemSettingsTest, public ::testing::WithParamInterface<GridCase> { };

TEST_P(GridSizeTest, TheGridIsStoredInTheUnitsChosenWithIt)
{
    const GridCase& c = GetParam();
    RunSheet([&](CSysSettingDlg& sheet) {
        CMeasurePage* page = sheet.Measure();
        (c.system == 1 ? page->Metric() : page->Imperial())->click();
        page->UnitList()->setCurrentIndex(c.unitIndex);
        page->OnUnitChanged();
        page->GridList()->setCurrentIndex(page->GridList()->findText(QString::fromLatin1(c.grid)));
    });
    EXPECT_EQ(GetSystemSetting()->GetGridScale(), c.stored);
}

const GridCase kGridCases[] = {
    { "Millimetres200", 1, 2, "200", 2000 },
    { "Metres02", 1, 0, "0.2", 2000 },
    { "Centimetres50", 1, 1, "50", 5000 },
    { "Feet2", 0, 0, "2'", 6096 },
    { "Feet3", 0, 0, "3'", 9144 },
};
INSTANTIATE_TEST_SUITE_P(Units, GridSizeTest, ::testing::ValuesIn(kGridCases),
    [](const ::testing::TestParamInfo<GridCase>& info) { return std::string(info.param.name); });

TEST_F(SystemSettingsTest, AGridSizeTheListDoesNotOfferIsKept)
{
    GetSystemSetting()->SetMeasurementSystem(2);
    GetSystemSetting()->SetMeasurementUnit(0);
    GetSystemSetting()->SetGridScale(12345);
    RunSheet([](CSysSettingDlg&) {});
    EXPECT_EQ(GetSystemSetting()->GetGridScale(), 12345);
}

TEST_F(SystemSettingsTest, CancelPutsTheMeasurementSystemBack)
{
    GetSystemSetting()->SetMeasurementSystem(2);
    CSysSettingDlg sheet;
    runner.Then([](QDialog& d) {
        static_cast<CSysSettingDlg&>(d).Measure()->Metric()->click();
        EXPECT_EQ(GetSystemSetting()->GetMeasurementSystem(), 1);
        d.reject();
    });
    EXPECT_EQ(sheet.DoModal(), QDialog::Rejected);
    EXPECT_EQ(GetSystemSetting()->GetMeasurementSystem(), 2);
}

TEST_F(SystemSettingsTest, TaxRatesShowFourDecimalsAndTextsThatAreNoNumberAreRefused)
{
    GetSystemSetting()->SetTaxRate("6.5");
    CSysSettingDlg sheet;
    CSysProjectDirPage* page = sheet.Directories();
    EXPECT_EQ(page->Field("taxRate")->text(), QStringLiteral("6.5000"));
    const std::pair<const char*, const char*> refused[] = { { "abc", "Please enter a number!" },
        { "1.2.3", "Please enter a number!" }, { "-2", "Please enter a number!" },
        { "", "Please make sure every field is valid before you submit!" } };
    for (const auto& [bad, message] : refused) {
        page->Field("taxRate")->setText(QString::fromLatin1(bad));
        EXPECT_FALSE(page->OnApply()) << bad;
        EXPECT_EQ(boxes.Last().text, message) << bad;
        EXPECT_FLOAT_EQ(GetSystemSetting()->GetTaxRate(), 6.5f);
    }
    page->Field("taxRate")->setText(QStringLiteral("7.125"));
    EXPECT_TRUE(page->OnApply());
    EXPECT_FLOAT_EQ(GetSystemSetting()->GetTaxRate(), 7.125f);
    EXPECT_EQ(page->Field("taxRate")->text(), QStringLiteral("7.1250"));
}

TEST_F(SystemSettingsTest, TheDefaultNameNeverTakesAForbiddenCharacter)
{
    CSysSettingDlg sheet;
    CSysProjectDirPage* page = sheet.Directories();
    QLineEdit* name = page->Field("projectName");
    name->setText(QStringLiteral("Smith"));
    emit name->textEdited(QStringLiteral("Smith"));
    name->setText(QStringLiteral("Smith/Jones"));
    emit name->textEdited(QStringLiteral("Smith/Jones"));
    EXPECT_FALSE(page->Hint()->isHidden());
    EXPECT_TRUE(page->Hint()->text().startsWith(QStringLiteral("Cannot contain any of the following characters:\n")));
    emit name->editingFinished();
    EXPECT_EQ(name->text(), QStringLiteral("Smith"));
    EXPECT_EQ(page->GetProjectDefaultName(), "Smith");
}

// Counts the runs of the door-state reset the Material Layout page asks for.
int g_doorResets = 0;
intptr_t g_doorResetValue = -1;
class CCountingDoorReset : public CCommand {
public:
    explicit CCountingDoorReset(CShapeSet* arguments)
    {
        ++g_doorResets;
        g_doorResetValue = arguments != nullptr ? arguments->GetAt(0) : -1;
    }
    void Execute() override {}
    void Undo() override {}
    std::string GetName() override { return "Reset All Door State"; }
    int IsUndoable() override { return 0; }
};

TEST_F(SystemSettingsTest, ChangingTheDoorAreaSwitchResetsTheDoorsExactlyOnce)
{
    GetCommandManager()->RegisterCommand(
        "Reset All Door State", [](CShapeSet* arguments) -> CCommand* { return new CCountingDoorReset(arguments); });
    GetSystemSetting()->SetIgnoreDoorArea(0);
    g_doorResets = 0;
    RunSheet([](CSysSettingDlg& sheet) { sheet.Tabs()->setCurrentWidget(sheet.Layout()); });
    EXPECT_EQ(g_doorResets, 0);
    RunSheet([](CSysSettingDlg& sheet) {
        sheet.Tabs()->setCurrentWidget(sheet.Layout());
        sheet.Layout()->Switch("ignoreDoorArea")->click();
    });
    EXPECT_EQ(g_doorResets, 1);
    EXPECT_EQ(g_doorResetValue, 1);
    EXPECT_EQ(GetSystemSetting()->GetIgnoreDoorArea(), 1);
    GetCommandManager()->RegisterCommand("Reset All Door State", nullptr);
}

TEST_F(SystemSettingsTest, TheTSeamSwitchIsTheStoredFlagInvertedAndSurvivesTheSettingsFile)
{
    GetSystemSetting()->SetLayoutWithNotSeams(0);
    RunSheet([](CSysSettingDlg& sheet) {
        EXPECT_TRUE(sheet.Layout()->Switch("addTSeam")->isChecked());
        sheet.Tabs()->setCurrentWidget(sheet.Layout());
        sheet.Layout()->Switch("addTSeam")->click();
    });
    EXPECT_EQ(GetSystemSetting()->GetLayoutWithNotSeams(), 1);
    CTempFolder folder("settings");
    const std::string path = (folder.Path() / "SystemSetting.xml").string();
    SaveSystemSettingFile(path);
    GetSystemSetting()->SetLayoutWithNotSeams(0);
    ASSERT_TRUE(LoadSystemSettingFile(path));
    EXPECT_EQ(GetSystemSetting()->GetLayoutWithNotSeams(), 1);
}

TEST_F(SystemSettingsTest, StairwayStepsAndTheirRunAreChecked)
{
    CSysSettingDlg sheet;
    CSysDefRoomSizePage* page = sheet.RoomSizes();
    struct Case {
        const char* steps;
        const char* message;
    };
    const Case cases[] = { { "0", "Please enter a number bigger than 0!" },
        { "-3", "Please enter a number bigger than 0!" }, { "1a", "Please enter a number bigger than 0!" },
        { "", "Please make sure every field is valid before you submit!" },
        { "1000", "Invalid parameters! The value of (Riser+Tread)*Steps should be between 1312 feet (400m) and 0 "
                  "feet (excluding 0)!" },
        { "99999999999999999999", "Invalid parameters! The value of (Riser+Tread)*Steps should be between 1312 "
                                  "feet (400m) and 0 feet (excluding 0)!" } };
    for (const Case& c : cases) {
        page->Edit("steps")->setText(QString::fromLatin1(c.steps));
        EXPECT_FALSE(page->OnKillActive()) << c.steps;
        EXPECT_EQ(boxes.Last().text, c.message) << c.steps;
    }
    page->Edit("steps")->setText(QStringLiteral("16"));
    EXPECT_TRUE(page->OnKillActive());
    EXPECT_EQ(page->GetStairwaySteps(), 16);
    // A size out of range keeps the page.
    page->Edit("roomWidth")->setText(QStringLiteral("0'"));
    EXPECT_FALSE(page->OnKillActive());
}

TEST_F(SystemSettingsTest, FontsAreKeptWholeAndNeverBelowEightPoints)
{
    CSysSettingDlg sheet;
    CSysFontPage* page = sheet.Fonts();
    auto choose = [page](double points, const char* face) {
        page->SetChooser([points, face](const QFont&, unsigned int, QWidget*) {
            QFont font(QString::fromLatin1(face));
            font.setPointSizeF(points);
            return std::optional<CSysFontPage::TslFontChoice>(CSysFontPage::TslFontChoice { font, 0x0000FFu });
        });
        page->OnChange(CSysFontPage::kLabel);
    };
    choose(6.0, "DejaVu Sans");
    EXPECT_EQ(page->GetFontCopy(CSysFontPage::kLabel)->GetPointSize(), 8);
    choose(9.5, "DejaVu Sans");
    EXPECT_EQ(page->GetFontCopy(CSysFontPage::kLabel)->GetPointSize(), 9);
    EXPECT_TRUE(page->DescriptionLabel(CSysFontPage::kLabel)->text().startsWith(QStringLiteral("Font: DejaVu Sans; font-size: 9; font-color: ff;")));
    // Cancel in the chooser changes nothing; nothing is stored before OK.
    page->SetChooser([](const QFont&, unsigned int, QWidget*) { return std::optional<CSysFontPage::TslFontChoice>(); });
    page->OnChange(CSysFontPage::kLabel);
    EXPECT_EQ(page->GetFontCopy(CSysFontPage::kLabel)->GetPointSize(), 9);
    EXPECT_EQ(GetSystemSetting()->GetLabelFont()->GetPointSize(), m_labelSize);
}

} // namespace
