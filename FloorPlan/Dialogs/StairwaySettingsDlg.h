#pragma once

#include "FloorPlan/Dialogs/StairwayFields.h"

#include <QDialog>

#include <string>

class CObjectList;
class CSystemMeasureEdit;
class QComboBox;
class QLineEdit;

// "Stairway Settings": the width, tread, riser, number of steps and label of
// a new stairway. Starts from the settings store's stairway defaults (empty
// fields when the prefill setting is off); on OK every field is checked, and
// the whole run, (riser + tread) x steps, must lie within 400 m as well. The
// caller reads the values after an accepted run.
class CStairwaySettingsDlg : public QDialog {
public:
    explicit CStairwaySettingsDlg(QWidget* parent = nullptr);

    int GetWidth() const { return m_fields.width.value; }
    int GetTread() const { return m_fields.tread.value; }
    int GetRiser() const { return m_fields.riser.value; }
    int GetSteps() const { return m_fields.steps.value; }
    const std::string& GetLabel() const { return m_label; }

private:
    void OnOK();

    CStairwayFields m_fields;
    std::string m_label;
    CObjectList* m_labels = nullptr;
    CSystemMeasureEdit* m_widthEdit = nullptr;
    CSystemMeasureEdit* m_treadEdit = nullptr;
    CSystemMeasureEdit* m_riserEdit = nullptr;
    QLineEdit* m_stepsEdit = nullptr;
    QComboBox* m_labelCombo = nullptr;
};
