#pragma once

#include <QDialog>

#include <string>

class CObjectList;
class CSystemMeasureEdit;
class QComboBox;

// "Circle Room Settings": the radius and the label of a new circle room. The
// radius starts at 6 feet 4 inches whatever the prefill setting; the labels
// are the room kind's list, kept sorted in the combo. The caller reads the
// values after an accepted run.
class CCircleRoomSettingsDlg : public QDialog {
public:
    explicit CCircleRoomSettingsDlg(QWidget* parent = nullptr);

    int GetRadius() const { return m_radius; }
    const std::string& GetLabel() const { return m_label; }

private:
    void OnOK();

    std::string m_radiusText;
    std::string m_label { "Office" };
    int m_radius = 0;
    CObjectList* m_labels = nullptr;
    CSystemMeasureEdit* m_radiusEdit = nullptr;
    QComboBox* m_labelCombo = nullptr;
};
