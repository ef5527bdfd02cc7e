#pragma once

#include "dialogs/settings/SettingsPage.h"

#include <string>
#include <utility>

class CSysDefRoomSizePage;
class CSysMatLayoutPage;
class QCheckBox;
class QComboBox;
class QRadioButton;

// "Measurement": the measurement system and unit every length is shown and
// typed in, the default grid with its visibility and the currency symbol.
// A change of system or unit goes into the store at once, so that the other
// pages show their lengths in it; Cancel puts the old ones back.
class CMeasurePage : public CSettingsPage {
    Q_OBJECT
public:
    explicit CMeasurePage(QWidget* parent = nullptr);

    void SetLinkedPages(CSysDefRoomSizePage* roomPage, CSysMatLayoutPage* layoutPage);

    void OnSetActive() override;
    bool OnKillActive() override;
    bool OnApply() override;
    void OnCancel() override;

    void OnSystemClicked(int system);
    void OnUnitChanged();

    // The store's codes: system 2 imperial, 1 metric, and the unit.
    int GetSystemCode() const { return m_system == 1 ? 1 : 2; }
    int GetUnit() const { return m_unit; }
    // The chosen system and unit as the store codes them, stored or not.
    std::pair<int, int> CurrentChoice() const { return { GetSystemCode(), m_unit }; }
    // The grid size read in the store's current units.
    int GetGridSize() const;
    int GetDisplayGridFlag() const;
    std::string GetCurrencySymbol() const;

    QRadioButton* Imperial() const { return m_imperial; }
    QRadioButton* Metric() const { return m_metric; }
    QComboBox* UnitList() const { return m_unitList; }
    QComboBox* GridList() const { return m_gridList; }
    QComboBox* CurrencyList() const { return m_currencyList; }
    QCheckBox* DisplayGrid() const { return m_displayGrid; }

private:
    void Initialise();
    void FillLists();
    void FillGridList();
    void TakeUnitSelection();
    void ReexpressLinkedPages();

    int m_system = 0; // 0 imperial, 1 metric
    int m_unit = 0;
    int m_fraction = 0;
    int m_restoreSystem = 2;
    int m_restoreUnit = 0;
    bool m_initialised = false;
    CSysDefRoomSizePage* m_roomPage = nullptr;
    CSysMatLayoutPage* m_layoutPage = nullptr;
    QRadioButton* m_imperial = nullptr;
    QRadioButton* m_metric = nullptr;
    QComboBox* m_unitList = nullptr;
    QCheckBox* m_displayGrid = nullptr;
    QComboBox* m_gridList = nullptr;
    QComboBox* m_currencyList = nullptr;
};
