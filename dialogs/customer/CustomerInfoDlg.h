#pragma once

#include <QDialog>

class CCustomer;
class QComboBox;
class QLineEdit;

// "Customer Information": the fifteen fields of one record. OK writes them
// into the record; Cancel writes nothing. No field is checked.
class CCustomerInfoDlg : public QDialog {
    Q_OBJECT
public:
    CCustomerInfoDlg(CCustomer* record, QWidget* parent = nullptr);

    void accept() override;

private:
    QLineEdit* Field(const char* name) const;

    CCustomer* m_record;
    QComboBox* m_state = nullptr;
    QComboBox* m_country = nullptr;
};
