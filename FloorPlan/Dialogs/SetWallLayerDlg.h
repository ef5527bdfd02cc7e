#pragma once

#include "FloorPlan/Dialogs/WallLayerTable.h"

#include <QDialog>
#include <QTimer>

#include <vector>

class CMaterialCombo;
class CShape;
class CSystemMeasureEdit;
class CWallLayerPicker;
class CWallShape;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Set Wall Layer": cuts the covering of one or more walls into layers,
// horizontally (counted from the floor or the ceiling) or vertically (from
// the left or the right), with a size and a material per layer. It edits a
// working copy (CWallLayerTable) shown in a picture whose dividers can be
// dragged, and writes it into the walls only on OK, as one undo step unless
// the caller records the step itself. While it is open the chosen layer
// blinks in the plan. The selection it clears when it is made comes back
// when it closes.
class CSetWallLayerDlg : public QDialog {
public:
    // Copies the selection of the current layer and clears it.
    explicit CSetWallLayerDlg(QWidget* parent = nullptr);
    ~CSetWallLayerDlg() override;

    void SetWalls(CShape* const* shapes, int count);
    // Runs the dialog through the dialog runner when it has walls; Rejected
    // at once, showing nothing, when it has none.
    int Run();
    // Off: OK writes straight into the walls (for a caller that records its
    // own undo step around the dialog).
    void SetRecordsCommand(bool records) { m_recordsCommand = records; }

    CWallLayerTable& Table() { return m_table; }
    CShape* GetCurrentKey() const { return m_current; }
    CWallLayerPicker* Picker() const { return m_picker; }
    bool IsModified() const { return m_modified; }

    void done(int result) override;

private:
    void BuildControls();
    void InitDialog();
    void FillStartCombo(int mode);
    void FillForKey();
    void FillLayerCombo();
    void ShowLayer();
    void RefreshPicker();
    int CurrentLayer() const;
    int StartComboMode() const;

    void OnWallSelChange();
    void OnDirection(bool vertical);
    void OnStartChange();
    void OnSpin(int delta);
    void OnCountKillFocus();
    void OnLayerChange();
    void OnSizeKillFocus();
    void OnMaterialChange();
    void OnUpdate();
    void OnPickerNotify(int kind, int value);
    void OnBlinkOn();
    void OnBlinkOff();
    void OnOK();
    void Store();
    void RestoreSelection();

    struct SavedShape {
        CShape* shape = nullptr;
        // For a wall layer the wall that held it, so that a layer the store
        // has since removed is not selected again.
        CWallShape* wall = nullptr;
    };
    std::vector<SavedShape> m_savedSelection;
    bool m_selectionRestored = false;
    CWallLayerTable m_table;
    CShape* m_current = nullptr;
    bool m_modified = false;
    bool m_hasWalls = false;
    bool m_recordsCommand = true;
    bool m_filling = false;
    QTimer m_blinkOn;
    QTimer m_blinkOff;

    QComboBox* m_wallCombo = nullptr;
    QRadioButton* m_horizontal = nullptr;
    QRadioButton* m_vertical = nullptr;
    QComboBox* m_startCombo = nullptr;
    QLineEdit* m_countEdit = nullptr;
    QPushButton* m_countUp = nullptr;
    QPushButton* m_countDown = nullptr;
    QComboBox* m_layerCombo = nullptr;
    CSystemMeasureEdit* m_sizeEdit = nullptr;
    CMaterialCombo* m_materialCombo = nullptr;
    QPushButton* m_update = nullptr;
    CWallLayerPicker* m_picker = nullptr;
};

// The popup row "Set Wall Layer...": the dialog over the walls of the
// selected wall layers of the current layer, then the view repainted.
// Answers the dialog's result (Rejected when no wall layer is selected).
int RunSetWallLayerForSelection(QWidget* parent = nullptr);
// The room property sheet's "Set Wall Layer...": the dialog over the walls,
// writing into them on OK without an undo step of its own (the sheet's OK
// is the step). True when it was left with OK.
bool RunSetWallLayerForWalls(CWallShape** walls, int count, QWidget* parent = nullptr);
