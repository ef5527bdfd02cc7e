#pragma once

#include <QDialog>

#include <string>

class CObjectList;
class CSystemMeasureEdit;
class QComboBox;
class QPushButton;

// The size-and-label dialog of a new rectangular room kind (room, hallway,
// closet, landing): a width, a length and a label proposed from the kind's
// label list. It starts from the settings store's defaults, checks on OK and
// closes only when every field passed; the caller reads the values after an
// accepted run. A typed label that is not in the list joins the kind's list
// (the list stays the settings store's).
class CTwoLengthSettingsDlg : public QDialog {
public:
    struct Setup {
        const char* title;
        int widthId;
        int lengthId;
        int labelId;
        int okId;
        int cancelId;
        int width;
        int length;
        std::string label;
        CObjectList* labels;
    };

    CTwoLengthSettingsDlg(const Setup& setup, QWidget* parent);

    int GetWidth() const { return m_width; }
    int GetLength() const { return m_length; }
    const std::string& GetLabel() const { return m_label; }
    const std::string& GetWidthText() const { return m_widthText; }
    const std::string& GetLengthText() const { return m_lengthText; }

private:
    void OnOK();

    int m_widthId = 0;
    int m_lengthId = 0;
    int m_labelId = 0;
    std::string m_widthText;
    std::string m_lengthText;
    std::string m_label;
    int m_width = 0;
    int m_length = 0;
    CObjectList* m_labels = nullptr;
    CSystemMeasureEdit* m_widthEdit = nullptr;
    CSystemMeasureEdit* m_lengthEdit = nullptr;
    QComboBox* m_labelCombo = nullptr;
};
