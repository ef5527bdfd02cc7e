#pragma once

#include "dialogs/settings/SettingsPage.h"

#include <string>

class CMaterialCombo;
class QCheckBox;
class QLineEdit;

// "Material Layout": the default material of new areas, the default roll
// length, and the switches of the layout estimate and of the proposal's
// cost and profit columns.
class CSysMatLayoutPage : public CSettingsPage {
    Q_OBJECT
public:
    explicit CSysMatLayoutPage(QWidget* parent = nullptr);

    bool OnKillActive() override;
    bool OnApply() override;

    // Re-expresses the roll length from the store's units in the given ones.
    void ConvertRollLength(int system, int unit);

    int GetUseDefaultMaterialFlag() const;
    int GetDefaultMaterialId() const { return m_defaultMaterialId; }
    int GetOverlapFlag() const;
    int GetAddTSeamFlag() const;
    int GetRollAllocationFlag() const;
    int GetAutoEstimateFlag() const;
    int GetIgnoreDoorAreaFlag() const;
    int GetShowCostFlag() const;
    int GetHideCutLabelFlag() const;
    int GetOptimizeTSeamFlag() const;
    int GetHardwoodPatternFlag() const;
    // The roll length text tidied into the store's units.
    std::string GetDefaultRollLengthText();

    QCheckBox* Switch(const char* name) const;
    CMaterialCombo* MaterialCombo() const { return m_material; }
    QLineEdit* RollLength() const { return m_rollLength; }

    // The switch change runs "Reset All Door State" through the command
    // manager before the flag is stored; shared with the sheet's final copy.
    static void StoreIgnoreDoorArea(int value);

private:
    void SelectDefaultMaterial();
    void SaveToSettings();

    int m_defaultMaterialId = 0;
    CMaterialCombo* m_material = nullptr;
    QLineEdit* m_rollLength = nullptr;
};
