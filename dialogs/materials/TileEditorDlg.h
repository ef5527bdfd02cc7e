#pragma once

#include <QDialog>

#include <memory>
#include <vector>

class CMaterial;
class CTilePattern;
class CTilePatternPreview;
class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QLineEdit;

// "Tile Editor": makes a named tile pattern from one of the built-in tile
// layouts, a tile material of the materials database for each of the
// layout's slots and a turn, previewed repeated as the plan lays it. Save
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

    std::unique_ptr<CTilePattern> m_working;
    QComboBox* m_saved = nullptr;
    QLineEdit* m_name = nullptr;
    QComboBox* m_layout = nullptr;
    QDoubleSpinBox* m_angle = nullptr;
    QFormLayout* m_slotForm = nullptr;
    std::vector<QComboBox*> m_slots;
    CTilePatternPreview* m_preview = nullptr;
};
