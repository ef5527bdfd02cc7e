#pragma once

#include <QDialog>

#include <vector>

class CMaterial;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;

// "Print Options": what is printed beside the plan (seam diagram, cut sheet,
// estimation data, cut list), for which estimated material, and the scale
// mode (normal print or blueprint). Ends in the preview ("Preview") or
// straight in a print job ("Print"); both store the choices in the current
// estimate record, the label manager and the application's print option.
class CPrintOptionsDlg : public QDialog {
    Q_OBJECT
public:
    explicit CPrintOptionsDlg(QWidget* parent = nullptr);

    // 1 after "Print", 0 after "Preview".
    int GetPrintChosen() const { return m_printChosen; }
    // The materials the combo offers, in the order of first use.
    const std::vector<CMaterial*>& GetMaterials() const { return m_materials; }

    QCheckBox* SeamDiagramBox() const { return m_seamDiagram; }
    QCheckBox* CutSheetBox() const { return m_cutSheet; }
    QCheckBox* EstimationDataBox() const { return m_estimationData; }
    QCheckBox* CutListBox() const { return m_cutList; }
    QComboBox* MaterialCombo() const { return m_material; }
    QRadioButton* BlueprintButton() const { return m_blueprint; }
    QPushButton* PreviewButton() const { return m_preview; }
    QPushButton* PrintButton() const { return m_print; }

    void OnPrint();
    void OnPreview();

private:
    void FillMaterials();
    void UpdateMaterialCombo();
    bool IsMaterialComboWanted() const;
    void SaveOptions();

    QCheckBox* m_seamDiagram = nullptr;
    QCheckBox* m_cutSheet = nullptr;
    QCheckBox* m_estimationData = nullptr;
    QCheckBox* m_cutList = nullptr;
    QComboBox* m_material = nullptr;
    QRadioButton* m_normal = nullptr;
    QRadioButton* m_blueprint = nullptr;
    QPushButton* m_preview = nullptr;
    QPushButton* m_print = nullptr;
    std::vector<CMaterial*> m_materials;
    int m_printChosen = 0;
};
