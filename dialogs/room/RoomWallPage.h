#pragma once

#include "dialogs/room/RoomPage.h"
#include "dialogs/room/WallRecord.h"

#include <functional>

class CMaterial;
class CMaterialCombo;
class CShapePreview;
class CWallPreview;
class CWallShape;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Wall(s)": whether each wall exists and is shown, its height, its covering
// material and that material's layout direction, wall by wall or for "All
// Walls" at once. The page keeps one record per wall (and the "All Walls"
// record first) and writes them into the walls in ApplyToRoom, which runs on
// OK whether or not the page was shown.
class CRoomWallPage : public CRoomPage {
    Q_OBJECT
public:
    // Runs the Set Wall Layer dialog over the walls; true when it was left
    // with OK (it has then written the layers itself).
    using WallLayerDialog = std::function<bool(CWallShape** walls, int count)>;
    // Installed by the program once the dialog is there; without one the
    // "Set Wall Layer..." button is disabled.
    static void SetWallLayerDialog(WallLayerDialog dialog);

    explicit CRoomWallPage(CRoomShape* room, QWidget* parent = nullptr);

    bool OnKillActive() override;
    void ApplyToRoom() override;

    void BuildWallRecords();
    void ShowRecord();
    bool StoreRecord();
    void OnWallSelChange();
    void OnPreviewPick();
    void OnHeightKillFocus();
    void OnSetWallLayer();

    // The database's material of the record's id, else the material read
    // from the wall when it carries that id; null for no or several
    // materials.
    static CMaterial* FindMaterial(const CWallRecord& record);

    const CWallRecords& Records() const { return m_records; }
    QComboBox* WallList() const { return m_list; }
    QCheckBox* MissingWall() const { return m_missing; }
    QCheckBox* DisplayWall() const { return m_display; }
    CMaterialCombo* MaterialCombo() const { return m_materialCombo; }
    QLineEdit* HeightEdit() const { return m_heightEdit; }
    QRadioButton* DirectionButton(int direction) const { return m_direction[direction]; }
    QPushButton* WallLayerButton() const { return m_wallLayer; }
    CShapePreview* OutlinePreview() const { return m_outline; }
    CWallPreview* Preview() const { return m_preview; }

private:
    void BuildControls();
    void ReadOutline();
    bool AllWallsAgree() const;
    // The height field in (0, 400 m]; with messages when report is set.
    bool ValidateHeightField(bool report);
    void StoreAndShow();

    CWallPreview* m_preview = nullptr;
    CShapePreview* m_outline = nullptr;
    QRadioButton* m_direction[3] = {};
    QLineEdit* m_heightEdit = nullptr;
    QCheckBox* m_display = nullptr;
    QCheckBox* m_missing = nullptr;
    QComboBox* m_list = nullptr;
    CMaterialCombo* m_materialCombo = nullptr;
    QPushButton* m_wallLayer = nullptr;
    CWallRecords m_records;
    int m_shownRecord = -1;
    bool m_showing = false;
};
