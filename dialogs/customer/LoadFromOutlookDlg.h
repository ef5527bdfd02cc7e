#pragma once

#include "dialogs/customer/WabContact.h"
#include "dialogs/customer/WabContacts.h"

#include <QDialog>

#include <optional>
#include <string>

class QPushButton;
class QTableWidget;

// "Load from Outlook": the contacts of a contact file, one to be copied into
// the project's customer. "Load" returns the selected contact; a
// double-click shows its details.
class CLoadFromOutlookDlg : public QDialog {
    Q_OBJECT
public:
    // An empty file name asks the user for the contact file when the dialog
    // opens.
    explicit CLoadFromOutlookDlg(const std::string& fileName = std::string(), QWidget* parent = nullptr);

    const std::optional<CWabContact>& GetResult() const { return m_result; }
    QTableWidget* List() const { return m_list; }

    void OnLoad();
    void reject() override;

private:
    void UpdateButtons();

    CWabContacts m_contacts;
    std::optional<CWabContact> m_result;
    QTableWidget* m_list = nullptr;
    QPushButton* m_load = nullptr;
};
