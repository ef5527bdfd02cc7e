#include "app/TaskPanelCtrl.h"

#include <QImage>
#include <QPalette>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

class TaskPanel : public ::testing::Test {
protected:
    TaskPanel()
    {
        m_panel.SetCommandSink([this](int command) { m_sent.push_back(command); });
        m_panel.resize(200, 400);
        m_panel.show();
    }

    void Click(const QPoint& press, const QPoint& release)
    {
        QTest::mouseMove(&m_panel, press);
        QTest::mousePress(&m_panel, Qt::LeftButton, {}, press);
        QTest::mouseMove(&m_panel, release);
        QTest::mouseRelease(&m_panel, Qt::LeftButton, {}, release);
    }

    CTaskPanelCtrl m_panel;
    std::vector<int> m_sent;
};

TEST_F(TaskPanel, AClickedLinkSendsItsCommand)
{
    const int group = m_panel.AddGroup(QStringLiteral("2. Draw Floor Plan"), -1, -1, 0);
    m_panel.AddItem(group, QStringLiteral("Insert Room"), -1, 32802, 0);
    m_panel.AddItem(group, QStringLiteral("Insert Hallway"), -1, 32803, 0);
    const QPoint room = m_panel.ItemRect(group, 0).center();
    Click(room, room);
    EXPECT_EQ(m_sent, std::vector<int> { 32802 });
}

TEST_F(TaskPanel, PressingOnOneLinkAndReleasingOnAnotherSendsNothing)
{
    const int group = m_panel.AddGroup(QStringLiteral("2. Draw Floor Plan"), -1, -1, 0);
    m_panel.AddItem(group, QStringLiteral("Insert Room"), -1, 32802, 0);
    m_panel.AddItem(group, QStringLiteral("Insert Hallway"), -1, 32803, 0);
    Click(m_panel.ItemRect(group, 0).center(), m_panel.ItemRect(group, 1).center());
    EXPECT_TRUE(m_sent.empty());
}

TEST_F(TaskPanel, OnlyACaptionWithACommandIsALink)
{
    const int plain = m_panel.AddGroup(QStringLiteral("3. Estimate"), -1, -1, 0);
    const int save = m_panel.AddGroup(QStringLiteral("Save"), -1, -1, 57603);
    const QPoint plainCaption = m_panel.CaptionRect(plain).center();
    Click(plainCaption, plainCaption);
    EXPECT_TRUE(m_sent.empty());
    const QPoint saveCaption = m_panel.CaptionRect(save).center();
    Click(saveCaption, saveCaption);
    EXPECT_EQ(m_sent, std::vector<int> { 57603 });
}

TEST_F(TaskPanel, AnEmptyCaptionTakesNoRoom)
{
    const int group = m_panel.AddGroup(QString(""), -1, -1, 0);
    m_panel.AddItem(group, QStringLiteral("Insert Room"), -1, 32802, 0);
    EXPECT_EQ(m_panel.CaptionRect(group).height(), 0);
    // The top margin, then the gap before the first item.
    EXPECT_EQ(m_panel.ItemRect(group, 0).top(), 5 + 5);
}

TEST_F(TaskPanel, RefusesANullCaptionOrAMissingGroup)
{
    EXPECT_EQ(m_panel.AddGroup(QString(), -1, -1, 0), -1);
    EXPECT_EQ(m_panel.AddItem(0, QStringLiteral("Insert Room"), -1, 32802, 0), 0);
    const int group = m_panel.AddGroup(QStringLiteral("Print"), -1, -1, 57609);
    EXPECT_EQ(m_panel.AddItem(group, QString(), -1, 1, 0), 0);
    EXPECT_EQ(m_panel.ItemCount(group), 0);
}

TEST_F(TaskPanel, ScrollsOnlyWhenTheGroupsDoNotFit)
{
    const int group = m_panel.AddGroup(QStringLiteral("2. Draw Floor Plan"), -1, -1, 0);
    m_panel.AddItem(group, QStringLiteral("Insert Room"), -1, 32802, 0);
    EXPECT_TRUE(m_panel.UpArrowRect().isEmpty());
    EXPECT_TRUE(m_panel.DownArrowRect().isEmpty());
    for (int i = 0; i < 30; ++i)
        m_panel.AddItem(group, QStringLiteral("Link %1").arg(i), -1, 1000 + i, 0);
    EXPECT_EQ(m_panel.ScrollPosition(), 0);
    EXPECT_TRUE(m_panel.UpArrowRect().isEmpty());
    ASSERT_FALSE(m_panel.DownArrowRect().isEmpty());

    // Resting on the lower strip scrolls until the last page shows.
    QTest::mouseMove(&m_panel, m_panel.DownArrowRect().center());
    for (int tick = 0; tick < 200 && !m_panel.DownArrowRect().isEmpty(); ++tick)
        QTest::qWait(20);
    EXPECT_GT(m_panel.ScrollPosition(), 0);
    EXPECT_TRUE(m_panel.DownArrowRect().isEmpty());
    EXPECT_FALSE(m_panel.UpArrowRect().isEmpty());
}

} // namespace

namespace {

// The lightest and the darkest pixel of the area.
std::pair<int, int> LightnessRange(const QImage& image, const QRect& area)
{
    int lightest = 0;
    int darkest = 255;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const int lightness = QColor(image.pixel(x, y)).lightness();
            lightest = std::max(lightest, lightness);
            darkest = std::min(darkest, lightness);
        }
    }
    return { lightest, darkest };
}

struct PanelPaletteCase {
    const char* name;
    QColor window;
    QColor text;
    bool dark;
};

class TaskPanelPalette : public TaskPanel, public ::testing::WithParamInterface<PanelPaletteCase> {};

// On a dark desktop the panel is dark with light writing; on a light one it
// keeps its own light colours and dark writing.
TEST_P(TaskPanelPalette, FollowsTheDesktopsLightness)
{
    const PanelPaletteCase& c = GetParam();
    QPalette palette = m_panel.palette();
    palette.setColor(QPalette::Window, c.window);
    palette.setColor(QPalette::Base, c.window.darker(120));
    palette.setColor(QPalette::Text, c.text);
    palette.setColor(QPalette::WindowText, c.text);
    m_panel.setPalette(palette);
    const int group = m_panel.AddGroup(QStringLiteral("1. Project Setting"), -1, -1, 0);
    m_panel.AddItem(group, QStringLiteral("Project Information"), -1, 7, 0);
    const QImage picture = m_panel.grab().toImage();
    const auto [lightestItem, darkestItem] = LightnessRange(picture, m_panel.ItemRect(group, 0));
    const int background = QColor(picture.pixel(m_panel.width() / 2, m_panel.height() - 3)).lightness();
    if (c.dark) {
        EXPECT_LT(background, 100);
        EXPECT_GT(lightestItem, 180) << "the item's text is light";
    } else {
        EXPECT_EQ(QColor(picture.pixel(m_panel.width() / 2, 0)), QColor(234, 232, 228));
        EXPECT_GT(background, 180);
        EXPECT_LT(darkestItem, 60) << "the item's text is dark";
    }
}

const PanelPaletteCase kPanelPalettes[] = {
    { "Light", QColor(239, 239, 239), QColor(0, 0, 0), false },
    { "Dark", QColor(53, 53, 53), QColor(230, 230, 230), true },
};
INSTANTIATE_TEST_SUITE_P(Palettes, TaskPanelPalette, ::testing::ValuesIn(kPanelPalettes),
    [](const ::testing::TestParamInfo<PanelPaletteCase>& info) { return std::string(info.param.name); });

} // namespace
