#pragma once

#include <QDialog>

class QComboBox;

// "Change Steps Per Break": one number of steps per break for every selected
// stairway of the current layer, offered from 1 to the smallest limit of the
// selected stairways (1 to 1024 with none selected). OK sets it as one undo
// step.
class CStepsPerBreakDlg : public QDialog {
public:
    explicit CStepsPerBreakDlg(QWidget* parent = nullptr);

    // The largest number offered.
    int GetMaximum() const { return m_maximum; }

private:
    void OnOK();

    int m_maximum = 1024;
    QComboBox* m_list = nullptr;
};
