#pragma once

#include "core/ColorRef.h"

#include <QDialog>

#include <functional>

class CMaterial;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

// "Material": every field of one material record, with its attached line
// items. The dialog works on its own copy; OK checks the fields (each length
// must read as a length in the current units, a roll or tile needs a width,
// a tile needs a length) and only then closes, so a refused value is never
// half applied. The caller takes the finished copy with TakeResult.
class CMaterialEditDlg : public QDialog {
    Q_OBJECT
public:
    // Starts from the values of the source, or from the record's defaults
    // when it is null.
    explicit CMaterialEditDlg(const CMaterial* source, QWidget* parent = nullptr);
    ~CMaterialEditDlg() override;

    // A further check run on the finished copy before the dialog closes
    // (the page refuses a record the database already holds); it tells the
    // user itself when it answers false.
    void SetCheck(std::function<bool(const CMaterial*)> check) { m_check = std::move(check); }

    void accept() override;
    // The checked copy after OK; the caller owns it (hand it to the database
    // or back to the factory). Null before OK or when taken already.
    CMaterial* TakeResult();

    void OnAttach();
    void OnDetach();

private:
    QLineEdit* AddLine(const char* name);
    void Load();
    // Writes the fields into the copy; false with the first fault shown.
    bool Store();
    void FillLineItems();
    void ShowColor();

    std::function<bool(const CMaterial*)> m_check;
    CMaterial* m_work = nullptr;
    bool m_accepted = false;
    TslColorRef m_color = 0;

    QComboBox* m_type = nullptr;
    QLineEdit* m_styleCode = nullptr;
    QLineEdit* m_styleName = nullptr;
    QLineEdit* m_manufacturer = nullptr;
    QLineEdit* m_colorCode = nullptr;
    QPushButton* m_colorButton = nullptr;
    QLineEdit* m_width = nullptr;
    QLineEdit* m_length = nullptr;
    QLineEdit* m_grout = nullptr;
    QLineEdit* m_verticalRepeat = nullptr;
    QLineEdit* m_horizontalRepeat = nullptr;
    QLineEdit* m_verticalDrop = nullptr;
    QLineEdit* m_horizontalDrop = nullptr;
    QComboBox* m_unit = nullptr;
    QDoubleSpinBox* m_cost = nullptr;
    QDoubleSpinBox* m_price = nullptr;
    QDoubleSpinBox* m_waste = nullptr;
    QCheckBox* m_autoWaste = nullptr;
    QDoubleSpinBox* m_sfBox = nullptr;
    QDoubleSpinBox* m_carton = nullptr;
    QSpinBox* m_tSeams = nullptr;
    QListWidget* m_lineItems = nullptr;
    QComboBox* m_lineItemChoice = nullptr;
};
