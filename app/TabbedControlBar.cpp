#include "app/TabbedControlBar.h"

#include <QMainWindow>
#include <QSettings>
#include <QTabBar>

#include <algorithm>

CTabbedControlBar::CTabbedControlBar(const QString& title, QMainWindow* frame, int id)
    : CSizingControlBar(title, frame, id)
{
    Follow(this);
}

void CTabbedControlBar::SetClientWindow(QWidget* page)
{
    setWidget(page);
}

void CTabbedControlBar::Follow(CTabbedControlBar* bar)
{
    // The frame raises one tab of the group at a time; the raised one reports
    // itself visible.
    connect(bar, &QDockWidget::visibilityChanged, this, [this, bar](bool visible) {
        if (!visible)
            return;
        if (bar == this) {
            m_current = 0;
            return;
        }
        const auto it = std::find(m_joined.begin(), m_joined.end(), bar);
        if (it != m_joined.end())
            m_current = 1 + static_cast<int>(it - m_joined.begin());
    });
}

void CTabbedControlBar::AddTab(CTabbedControlBar* other)
{
    if (!other || other == this)
        return;
    if (std::find(m_joined.begin(), m_joined.end(), other) == m_joined.end()) {
        std::vector<CTabbedControlBar*> bars { other };
        for (CTabbedControlBar* inner : other->m_joined) {
            if (inner != this && std::find(m_joined.begin(), m_joined.end(), inner) == m_joined.end())
                bars.push_back(inner);
        }
        other->m_joined.clear();
        for (CTabbedControlBar* bar : bars) {
            m_joined.push_back(bar);
            Follow(bar);
            Frame()->tabifyDockWidget(m_joined.size() == 1 ? this : m_joined[m_joined.size() - 2], bar);
        }
        FitTabs();
    }
    SelectTab(m_current);
}

void CTabbedControlBar::FitTabs()
{
    // The frame draws the tab row itself; its tabs would shorten the panel
    // names to "Ta..." in a narrow bar. They keep their names and scroll
    // instead, and the bar opens wide enough to show the whole row.
    for (QTabBar* tabs : Frame()->findChildren<QTabBar*>(Qt::FindDirectChildrenOnly)) {
        bool ours = false;
        for (int i = 0; i < tabs->count() && !ours; ++i)
            ours = tabs->tabText(i) == windowTitle();
        if (!ours)
            continue;
        tabs->setElideMode(Qt::ElideNone);
        tabs->setUsesScrollButtons(true);
        // Unelided, each tab is as wide as its name.
        int row = 0;
        for (int i = 0; i < tabs->count(); ++i)
            row += tabs->tabRect(i).width();
        WidenVertSize(row);
    }
}

CTabbedControlBar* CTabbedControlBar::BarOfTab(int index) const
{
    if (index == 0)
        return const_cast<CTabbedControlBar*>(this);
    if (index > 0 && index <= static_cast<int>(m_joined.size()))
        return m_joined[static_cast<size_t>(index - 1)];
    return nullptr;
}

void CTabbedControlBar::SelectTab(int index)
{
    CTabbedControlBar* bar = BarOfTab(index);
    if (!bar)
        return;
    m_current = index;
    bar->raise();
}

QDockWidget* CTabbedControlBar::SizeWidget()
{
    CTabbedControlBar* top = BarOfTab(m_current);
    return top ? top : this;
}

void CTabbedControlBar::LoadState(QSettings& profile, const QString& profileName)
{
    const QString group = QStringLiteral("%1-SCBTab-%2").arg(profileName).arg(BarId());
    const int index = profile.value(group + QStringLiteral("/nTabIndex"), 0).toInt();
    SelectTab(BarOfTab(index) ? index : 0);
    CSizingControlBar::LoadState(profile, profileName);
}

void CTabbedControlBar::SaveState(QSettings& profile, const QString& profileName)
{
    CSizingControlBar::SaveState(profile, profileName);
    const QString group = QStringLiteral("%1-SCBTab-%2").arg(profileName).arg(BarId());
    profile.setValue(group + QStringLiteral("/nTabIndex"), m_current);
}
