#pragma once

#include "dialogs/room/RoomPage.h"

#include <vector>

class CBorderShape;
class CMaterial;
class CMaterialCombo;
class CRegionPicker;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Border(s)": up to three borders of the room's floor, each with a
// material, a width, a cut style and a border type. The page edits entries
// of its own and writes them into the floor whenever it is applied or left.
class CRoomFloorPage : public CRoomPage {
    Q_OBJECT
public:
    static constexpr int kMaxBorders = 3;

    struct BorderEntry {
        CBorderShape* border = nullptr;
        CMaterial* material = nullptr;
        int width = 0;
        // 0 square, 1 mitred, 2 mitred and laid inward.
        int cutStyle = 1;
        // 0 room and holes, 1 room only, 2 holes only.
        int borderType = 1;
    };

    explicit CRoomFloorPage(CRoomShape* room, QWidget* parent = nullptr);

    bool OnKillActive() override { return OnApply(); }
    bool OnApply() override;

    void OnAddBorder();
    void OnDeleteBorder();
    void OnSelectBorder();

    const std::vector<BorderEntry>& Entries() const { return m_entries; }
    QComboBox* BorderList() const { return m_list; }
    QPushButton* AddButton() const { return m_add; }
    QPushButton* DeleteButton() const { return m_delete; }
    CRegionPicker* Picker() const { return m_picker; }
    CMaterialCombo* MaterialCombo() const { return m_materialCombo; }
    QLineEdit* WidthEdit() const { return m_widthEdit; }
    QCheckBox* MiterCut() const { return m_miter; }
    QCheckBox* LayInward() const { return m_inward; }
    QRadioButton* TypeButton(int type) const { return m_type[type]; }

private:
    void BuildControls();
    void ReadFloor();
    BorderEntry* SelectedEntry();
    void ShowEntry(const BorderEntry& entry);
    void RenameItems();
    void OnMaterialChanged();
    void OnMiterCut();
    void OnLayInward();
    void OnType(int type);
    void OnRingClicked(int ring);
    // The width field, checked without a message: true (and the selected
    // entry takes it) for a length in (0, 400 m].
    bool OnWidthKillFocus();
    void UpdateControls();

    QComboBox* m_list = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_delete = nullptr;
    CRegionPicker* m_picker = nullptr;
    CMaterialCombo* m_materialCombo = nullptr;
    QLineEdit* m_widthEdit = nullptr;
    QCheckBox* m_miter = nullptr;
    QCheckBox* m_inward = nullptr;
    QRadioButton* m_type[3] = {};
    std::vector<BorderEntry> m_entries;
    bool m_showing = false;
};
