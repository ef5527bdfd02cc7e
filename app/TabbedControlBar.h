#pragma once

#include "app/SizingControlBar.h"

#include <vector>

// The docking bar of the main frame's panels. Each panel is made as a bar of
// its own with one page; the frame then joins the others into the first, so
// that one docked bar shows them as tabs. The selected tab is remembered in
// the profile ("<profile>-SCBTab-<id>", key "nTabIndex") beside the sizes.
class CTabbedControlBar : public CSizingControlBar {
    Q_OBJECT
public:
    CTabbedControlBar(const QString& title, QMainWindow* frame, int id);

    // The bar's own page (tab 0).
    void SetClientWindow(QWidget* page);
    // Joins the other bar (and the bars joined to it) as the next tabs; a
    // bar already joined adds no second tab.
    void AddTab(CTabbedControlBar* other);
    const std::vector<CTabbedControlBar*>& JoinedBars() const { return m_joined; }

    // 0 for the own page, i for the i-th joined bar.
    int CurrentTab() const { return m_current; }
    void SelectTab(int index);
    int TabCount() const { return 1 + static_cast<int>(m_joined.size()); }

    void LoadState(QSettings& profile, const QString& profileName) override;
    void SaveState(QSettings& profile, const QString& profileName) override;

protected:
    QDockWidget* SizeWidget() override;

private:
    CTabbedControlBar* BarOfTab(int index) const;
    void Follow(CTabbedControlBar* bar);
    void FitTabs();

    std::vector<CTabbedControlBar*> m_joined;
    int m_current = 0;
};
