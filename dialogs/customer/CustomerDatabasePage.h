#pragma once

#include <QDialog>

class CCustomer;
class QPushButton;
class QTableWidget;

// The customer picker: the database's records in database order; "Load"
// chooses the selected one (which stays in the database), a double-click
// edits it. An edited record is filed again in name order.
class CCustomerDatabasePage : public QDialog {
    Q_OBJECT
public:
    explicit CCustomerDatabasePage(QWidget* parent = nullptr);

    // The record chosen with "Load"; null when none was.
    CCustomer* GetChosen() const { return m_chosen; }
    QTableWidget* List() const { return m_list; }

    void FillList();
    void OnLoad();
    void OnDblClk();
    void OnImport();

private:
    void UpdateButtons();

    QTableWidget* m_list = nullptr;
    QPushButton* m_load = nullptr;
    CCustomer* m_chosen = nullptr;
};
