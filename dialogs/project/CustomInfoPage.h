#pragma once

#include <QWidget>

#include <string>

class CCustomer;
class QCheckBox;
class QComboBox;
class QLineEdit;

// "Customer Info": the project's customer, with the choice to save it into
// the customer database and to fill it from a database record or a contact
// file.
class CCustomInfoPage : public QWidget {
    Q_OBJECT
public:
    // The record the page edits: the project's customer.
    CCustomInfoPage(CCustomer* customer, QWidget* parent = nullptr);

    // Shows the record's fifteen fields.
    void Load(const CCustomer& record);
    // The fifteen fields into a record; its id stays.
    void StoreToCustomer(CCustomer* record) const;
    // Saves into the project's customer and, with "Save to database", into
    // the database: over the first record with the same first and last name,
    // else as a new record. Nothing while the page was never shown.
    void SaveToDatabase();
    void OnLoadFromDatabase();
    void OnLoadFromOutlook();

    void SetShown() { m_shown = true; }
    bool WasShown() const { return m_shown; }
    QLineEdit* Field(const char* name) const;
    QComboBox* State() const { return m_state; }
    QComboBox* Country() const { return m_country; }
    QCheckBox* SaveBox() const { return m_saveToDatabase; }

private:
    CCustomer* m_customer;
    bool m_shown = false;
    QComboBox* m_state = nullptr;
    QComboBox* m_country = nullptr;
    QCheckBox* m_saveToDatabase = nullptr;
};
