#pragma once

#include "dialogs/room/RoomPage.h"

class CMaterial;
class CMaterialCombo;
class QCheckBox;
class QRadioButton;

// "Ceiling": whether the room has a ceiling and shows it, and the ceiling's
// material and layout direction, written into the ceiling by ApplyToRoom
// once the page has been validated.
class CRoomCeilingPage : public CRoomPage {
    Q_OBJECT
public:
    explicit CRoomCeilingPage(CRoomShape* room, QWidget* parent = nullptr);

    bool OnKillActive() override;
    bool OnApply() override;
    void ApplyToRoom() override;

    QCheckBox* MissingCeiling() const { return m_missing; }
    QCheckBox* DisplayCeiling() const { return m_display; }
    CMaterialCombo* MaterialCombo() const { return m_materialCombo; }
    QRadioButton* DirectionButton(int choice) const { return m_direction[choice]; }

private:
    void BuildControls();
    void ReadCeiling();
    // 0 Horizontal, 1 Vertical, 2 Other, -1 none.
    int Choice() const;

    QCheckBox* m_missing = nullptr;
    QCheckBox* m_display = nullptr;
    CMaterialCombo* m_materialCombo = nullptr;
    QRadioButton* m_direction[3] = {};
    bool m_validated = false;
    CMaterial* m_material = nullptr;
};
