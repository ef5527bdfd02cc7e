#pragma once

#include "dialogs/room/RoomPage.h"

#include <string>

class CMaterial;
class CMaterialCombo;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

// "Room Basic": the room's label and additional information, the floor's
// material and layout direction and, for an axis-aligned rectangle without
// arc sides, its width (along x) and length (along y). Leaving the page
// writes the layout direction into the floor at once; the rest waits for
// ApplyToRoom.
class CRoomBasicPage : public CRoomPage {
    Q_OBJECT
public:
    explicit CRoomBasicPage(CRoomShape* room, QWidget* parent = nullptr);

    bool OnKillActive() override;
    bool OnApply() override;
    void ApplyToRoom() override;

    QLineEdit* WidthEdit() const { return m_widthEdit; }
    QLineEdit* LengthEdit() const { return m_lengthEdit; }
    QComboBox* LabelCombo() const { return m_labelCombo; }
    CMaterialCombo* MaterialCombo() const { return m_materialCombo; }
    QRadioButton* DirectionButton(int choice) const { return m_direction[choice]; }
    QPlainTextEdit* InfoEdit() const { return m_infoEdit; }
    bool IsSizeLocked() const { return m_sizeLocked; }

private:
    void BuildControls();
    void ReadRoom();
    int Choice() const;
    // Horizontal 1, Vertical 0; Other 8 only where withOther is set.
    void WriteLayoutDirection(bool withOther);

    QLineEdit* m_widthEdit = nullptr;
    QLineEdit* m_lengthEdit = nullptr;
    QComboBox* m_labelCombo = nullptr;
    CMaterialCombo* m_materialCombo = nullptr;
    QRadioButton* m_direction[3] = {};
    QPlainTextEdit* m_infoEdit = nullptr;

    std::string m_label = "Room";
    std::string m_additionalInfo;
    bool m_validated = false;
    bool m_sizeLocked = false;
    int m_length = 0;
    int m_width = 0;
    CMaterial* m_material = nullptr;
};
