#pragma once

#include <QDialog>

class QComboBox;
class QRadioButton;

// "Image Scale Settings", shown when a takeoff image comes into the plan:
// either the drawing scale picked from the list, which scales the selected
// images at once, or (the default) two points to be picked on the image,
// which the caller then starts with the reference-line tool.
class CImageScaleSettingsDlg : public QDialog {
public:
    enum { kPickScale = 0, kPickPoints = 1 };

    explicit CImageScaleSettingsDlg(QWidget* parent = nullptr);

    int GetMode() const { return m_mode; }
    double GetFactor() const { return m_factor; }

private:
    void OnModeChange();
    void OnOK();

    int m_mode = kPickPoints;
    // World units per image unit of the last scale taken from the list.
    double m_factor = 1.0;
    QComboBox* m_scaleCombo = nullptr;
    QRadioButton* m_pickScale = nullptr;
    QRadioButton* m_pickPoints = nullptr;
};
