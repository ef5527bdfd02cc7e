#pragma once

#include <QWidget>

class CCustomInfoPage;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;

// "Job Site Info": the address of the job and the instruction for the
// installer; the address can be copied from the customer's.
class CJobSiteInfoPage : public QWidget {
    Q_OBJECT
public:
    explicit CJobSiteInfoPage(QWidget* parent = nullptr);

    // The page the copy takes the address from.
    void SetCustomerPage(const CCustomInfoPage* page) { m_customerPage = page; }
    // Every time the page comes on show the copy box starts unchecked.
    void OnSetActive();
    void OnCopyFromCustomer();

    QLineEdit* m_street = nullptr;
    QLineEdit* m_street2 = nullptr;
    QLineEdit* m_city = nullptr;
    QComboBox* m_state = nullptr;
    QComboBox* m_country = nullptr;
    QLineEdit* m_zip = nullptr;
    QPlainTextEdit* m_instruction = nullptr;
    QCheckBox* m_copy = nullptr;

private:
    const CCustomInfoPage* m_customerPage = nullptr;
};
