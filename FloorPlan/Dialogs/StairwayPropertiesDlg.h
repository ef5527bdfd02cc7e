#pragma once

#include <QDialog>

#include <string>

class CMaterial;
class CMaterialCombo;
class CObjectList;
class CStairwayShape;
class CSystemMeasureEdit;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

// "Stairway Properties": the material, step layout direction (horizontal or
// vertical), tread, riser, width, number of steps, label and additional
// information of one stairway. OK checks every field, with the whole run
// (riser + tread) x steps within 400 m, and writes the values as one undo
// step; a failed check keeps the dialog open and the stairway untouched.
class CStairwayPropertiesDlg : public QDialog {
public:
    CStairwayPropertiesDlg(QWidget* parent, CStairwayShape* stairway);

private:
    void OnOK();
    CMaterial* ChosenMaterial();

    CStairwayShape* m_stairway = nullptr;
    CMaterial* m_material = nullptr;
    bool m_materialChosen = false;
    CObjectList* m_labels = nullptr;
    QComboBox* m_labelCombo = nullptr;
    CMaterialCombo* m_materialCombo = nullptr;
    QRadioButton* m_horizontal = nullptr;
    QRadioButton* m_vertical = nullptr;
    CSystemMeasureEdit* m_treadEdit = nullptr;
    CSystemMeasureEdit* m_riserEdit = nullptr;
    CSystemMeasureEdit* m_widthEdit = nullptr;
    QLineEdit* m_stepsEdit = nullptr;
    QPlainTextEdit* m_infoEdit = nullptr;
};

// The popup row "Properties" on a stairway: runs the dialog for it; answers
// the dialog's result.
int RunStairwayPropertiesDialog(CStairwayShape* stairway, QWidget* parent = nullptr);
