#pragma once

#include "materials/TileLayouts.h"

#include <QDialog>

#include <memory>
#include <vector>

class CMaterial;
class CTilePattern;
class CTileGridEditor;
class CTilePatternPreview;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QDoubleSpinBox;
class QFormLayout;
class QLineEdit;

// "Tile Editor": makes a named tile pattern from one of the built-in tile
// layouts, a tile material of the materials database for each of the
// layout's slots and a turn, previewed repeated as the plan lays it. The
// "Free Grid" layout instead lets the user lay tiles of any tile materials
// on a grid (CTileGridEditor) and set the two repeats, which follow the
// tiles' extent until the user types them. Save
// puts it in the tile-pattern registry under its name (a pattern of that
// name is updated) and writes the tile-pattern file.
class CTileEditorDlg : public QDialog {
    Q_OBJECT
public:
    explicit CTileEditorDlg(QWidget* parent = nullptr);
    ~CTileEditorDlg() override;

    QComboBox* Layout() const { return m_layout; }
    // The material choice of a slot of the current layout; null outside.
    QComboBox* Slot(int index) const;
    CTilePatternPreview* Preview() const { return m_preview; }
    // The free grid and its controls (shown for the "Free Grid" layout).
    CTileGridEditor* Grid() const { return m_grid; }
    QComboBox* FreeTile() const { return m_freeTile; }
    QCheckBox* FreeTurned() const { return m_freeTurned; }
    // 0, 1: the repeat across (x, y); 2, 3: the repeat down (x, y).
    QLineEdit* RepeatEdit(int index) const;
    // Why the laid tiles do not make a pattern yet, or that they do.
    QLabel* Status() const { return m_status; }
    bool IsFreeGrid() const;
    // The pattern being edited, laid out from the current choices.
    const CTilePattern* Working() const { return m_working.get(); }

    // Checks name and slots and saves; false (after telling the user) when
    // nothing was saved.
    bool OnSave();
    // Loads a named pattern of the registry into the editor.
    void OnLoad(int index);

private:
    void FillSlots();
    void Rebuild();
    std::vector<CMaterial*> ChosenMaterials() const;
    QComboBox* MakeTileCombo();
    // The free grid's tiles as a pattern takes them: the materials each once
    // in the order first laid, and the tiles naming them by slot.
    void FreeTiles(std::vector<CMaterial*>& materials, std::vector<TslFreeTile>& tiles) const;
    bool ReadRepeats(TslPoint& across, TslPoint& down) const;
    void ShowRepeats(TslPoint across, TslPoint down);
    void OnGridChanged();
    void RebuildFree();

    std::unique_ptr<CTilePattern> m_working;
    QComboBox* m_saved = nullptr;
    QLineEdit* m_name = nullptr;
    QComboBox* m_layout = nullptr;
    QDoubleSpinBox* m_angle = nullptr;
    QFormLayout* m_slotForm = nullptr;
    std::vector<QComboBox*> m_slots;
    QGroupBox* m_slotBox = nullptr;
    QGroupBox* m_freeBox = nullptr;
    CTileGridEditor* m_grid = nullptr;
    QComboBox* m_freeTile = nullptr;
    QCheckBox* m_freeTurned = nullptr;
    QLineEdit* m_repeat[4] = {};
    QLabel* m_status = nullptr;
    // Once the user types a repeat it stays as typed.
    bool m_repeatsTyped = false;
    CTilePatternPreview* m_preview = nullptr;
};
