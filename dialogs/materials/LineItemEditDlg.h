#pragma once

#include <QDialog>

class CLineItem;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;

// "Line Item": the fields of one line item. Works on its own copy; OK needs
// an item type and then closes; the caller takes the copy with TakeResult.
class CLineItemEditDlg : public QDialog {
    Q_OBJECT
public:
    explicit CLineItemEditDlg(const CLineItem* source, QWidget* parent = nullptr);
    ~CLineItemEditDlg() override;

    void accept() override;
    // The copy after OK; the caller owns it. Null before OK or when taken.
    CLineItem* TakeResult();

private:
    CLineItem* m_work = nullptr;
    bool m_accepted = false;
    QComboBox* m_type = nullptr;
    QLineEdit* m_styleCode = nullptr;
    QLineEdit* m_styleName = nullptr;
    QLineEdit* m_colorCode = nullptr;
    QComboBox* m_basis = nullptr;
    QCheckBox* m_autoCalc = nullptr;
    QComboBox* m_unit = nullptr;
    QDoubleSpinBox* m_cost = nullptr;
    QDoubleSpinBox* m_price = nullptr;
    QDoubleSpinBox* m_waste = nullptr;
    QDoubleSpinBox* m_sfBox = nullptr;
};
