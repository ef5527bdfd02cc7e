#pragma once

#include <QDialog>

#include <string>

class QCheckBox;
class QLineEdit;

// "Angle and Dimension Scale Settings": the real length of the line drawn
// over a takeoff image. OK scales the selected images by real length /
// drawn length and, when asked, turns them by the line's angle. A length
// that does not read, or is not above zero, is refused and the dialog stays.
class CAngleDimScaleDlg : public QDialog {
public:
    explicit CAngleDimScaleDlg(QWidget* parent = nullptr);

    // The drawn length as text and the line's angle in degrees.
    void Init(const std::string& measured, double angle);
    void SetAdjustAngle(bool adjust);

private:
    void OnOK();

    std::string m_measured;
    double m_angle = 0.0;
    QLineEdit* m_sizeEdit = nullptr;
    QCheckBox* m_adjustAngle = nullptr;
};
