#pragma once

#include "dialogs/settings/SettingsPage.h"

#include <functional>
#include <string>
#include <utility>

class CObjectList;
class QCheckBox;
class QComboBox;
class QLineEdit;

// "Default Room Settings": the sizes and labels a newly drawn room, hallway,
// closet, landing and stairway start with, the free-drawing label, the wall
// thickness and five switches of room creation. Lengths are shown in the
// measurement system and unit chosen on the Measurement page.
class CSysDefRoomSizePage : public CSettingsPage {
    Q_OBJECT
public:
    explicit CSysDefRoomSizePage(QWidget* parent = nullptr);

    // The measurement system and unit the Measurement page shows, which may
    // not be stored yet.
    void SetMeasureSource(std::function<std::pair<int, int>()> source) { m_measureSource = std::move(source); }

    void OnSetActive() override;
    bool OnKillActive() override;
    bool OnApply() override;

    // Re-expresses every length text from the store's system and unit in the
    // given ones.
    void ConvertLengthTexts(int system, int unit);
    // Sizes from the store, in the store's units (0) or those of the
    // Measurement page (1).
    void ReloadLengthsFromSettings(int source);
    void FillLabelCombos();
    // Writes every value into the store.
    void SaveToSettings();

    int GetDisplaySizesFlag() const;
    int GetWallBaseFlag() const;
    int GetShowExpandedSurfacesFlag() const;
    int GetAllowDuplicateLabelFlag() const;
    int GetAutoAlignFlag() const;
    int GetRoomWidth() const;
    int GetRoomLength() const;
    int GetHallwayWidth() const;
    int GetHallwayLength() const;
    int GetClosetWidth() const;
    int GetClosetLength() const;
    int GetLandingWidth() const;
    int GetLandingLength() const;
    int GetStairwayWidth() const;
    int GetStairwayTread() const;
    int GetStairwayRiser() const;
    int GetWallThickness();
    std::string GetFreeDrawLabel() const;
    std::string GetRoomLabel() const;
    std::string GetHallwayLabel() const;
    std::string GetClosetLabel() const;
    std::string GetLandingLabel() const;
    std::string GetStairwayLabel() const;
    int GetStairwaySteps() const { return m_steps; }

    // Controls by the names the tests and forms use.
    QLineEdit* Edit(const char* name) const;
    QComboBox* Combo(const char* name) const;
    QCheckBox* Switch(const char* name) const;

private:
    enum Length { kWall, kRoomW, kRoomL, kHallW, kHallL, kClosetW, kClosetL, kLandW, kLandL, kStairW, kTread, kRiser, kLengths };

    int ParseStored(Length which) const;
    void SetLength(Length which, int value, int system, int unit, int keep);
    // The wall thickness read and written again; 152 mm when it reads as 0.
    void NormalizeWallThickness();

    QLineEdit* m_lengths[kLengths] = {};
    QLineEdit* m_freeDrawLabel = nullptr;
    QLineEdit* m_stepsText = nullptr;
    int m_steps = 0;
    std::function<std::pair<int, int>()> m_measureSource;
};
