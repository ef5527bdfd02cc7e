#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "app/MainFrame.h"
#include "app/QuickStartGuideDlg.h"
#include "widgets/HoverBitmapButton.h"
#include "core/SystemSetting.h"
#include "dialogs/settings/MeasurePage.h"
#include "dialogs/settings/SysSettingDlg.h"
#include "tests/app/FrameTestSupport.h"

#include <QAction>
#include <QCheckBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace {

class QuickStartGuide : public FrameTest {
protected:
    ~QuickStartGuide() override
    {
        GetSystemSetting()->SetMeasurementSystem(m_system);
        GetSystemSetting()->SetShowWizard(1);
    }

    int m_system = GetSystemSetting()->GetMeasurementSystem();
};

TEST_F(QuickStartGuide, ShowsAtStartUpUnlessAFileWasNamedAndTogglesFromItsCommand)
{
    GetSystemSetting()->SetShowWizard(1);
    CMainFrame named;
    named.ShowQuickStartGuide(true);
    ASSERT_NE(named.QuickStartGuide(), nullptr);
    EXPECT_FALSE(named.QuickStartGuide()->isVisible());

    CMainFrame frame;
    frame.ShowQuickStartGuide(false);
    CQuickStartGuideDlg* guide = frame.QuickStartGuide();
    EXPECT_TRUE(guide->isVisible());
    EXPECT_EQ(guide->windowTitle(), QStringLiteral("TSL Quick Start Guide"));
    EXPECT_TRUE(guide->ShowAtStartup()->isChecked());
    // Made once: a second call keeps the same window.
    frame.ShowQuickStartGuide(false);
    EXPECT_EQ(frame.QuickStartGuide(), guide);

    frame.Commands().UpdateActions();
    EXPECT_TRUE(frame.Commands().Action(TslCmd::kCmdQuickStartGuide)->isChecked());
    ASSERT_TRUE(frame.Commands().Trigger(TslCmd::kCmdQuickStartGuide));
    EXPECT_FALSE(guide->isVisible());
    ASSERT_TRUE(frame.Commands().Trigger(TslCmd::kCmdQuickStartGuide));
    EXPECT_TRUE(guide->isVisible());

    // Close stores the choice and only hides the window.
    QTest::mouseClick(guide->ShowAtStartup(), Qt::LeftButton);
    guide->OnClose();
    EXPECT_FALSE(guide->isVisible());
    EXPECT_EQ(GetSystemSetting()->GetShowWizard(), 0);
    EXPECT_EQ(frame.QuickStartGuide(), guide);
}

TEST_F(QuickStartGuide, SettingsChangedThroughTheGuideAreStored)
{
    CMainFrame frame;
    frame.ShowQuickStartGuide(false);
    CQuickStartGuideDlg* guide = frame.QuickStartGuide();
    GetSystemSetting()->SetMeasurementSystem(2);

    m_dialogs.Then([](QDialog& dialog) {
        auto& sheet = static_cast<CSysSettingDlg&>(dialog);
        EXPECT_EQ(sheet.Tabs()->currentIndex(), 0);
        sheet.Measure()->Metric()->click();
        dialog.accept();
    });
    QTest::mouseClick(guide->ButtonAt(CQuickStartGuideDlg::kMeasurement), Qt::LeftButton);
    ASSERT_EQ(m_dialogs.Seen().size(), 1u);
    EXPECT_EQ(m_dialogs.Seen().back(), QStringLiteral("System Settings"));
    EXPECT_EQ(GetSystemSetting()->GetMeasurementSystem(), 1);

    int page = -1;
    m_dialogs.Then([&page](QDialog& dialog) {
        page = static_cast<CSysSettingDlg&>(dialog).Tabs()->currentIndex();
        dialog.reject();
    });
    QTest::mouseClick(guide->ButtonAt(CQuickStartGuideDlg::kCompany), Qt::LeftButton);
    EXPECT_EQ(page, 2);
}

} // namespace
