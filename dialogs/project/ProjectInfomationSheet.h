#pragma once

#include <QDialog>

class CCustomInfoPage;
class CJobSiteInfoPage;
class CProjectInfoPage;
class QPushButton;
class QTabWidget;

// "Project Information": the project's record and its customer on three
// pages. OK stores all three pages; Apply stores the page on show; Cancel
// stores nothing more. The customer page can save its customer into the
// customer database as it is stored.
class CProjectInfomationSheet : public QDialog {
    Q_OBJECT
public:
    explicit CProjectInfomationSheet(QWidget* parent = nullptr);

    // Runs the sheet and, on OK, stores every page.
    int DoModal();

    void LoadProjectPage();
    void LoadJobSitePage();
    void LoadCustomerPage();
    void StoreProjectPage();
    void StoreJobSitePage();
    void StoreCustomerPage();
    void OnApplyNow();

    CProjectInfoPage* GetProjectPage() const { return m_project; }
    CCustomInfoPage* GetCustomerPage() const { return m_customer; }
    CJobSiteInfoPage* GetJobSitePage() const { return m_jobSite; }
    QTabWidget* Tabs() const { return m_tabs; }
    QPushButton* ApplyButton() const { return m_apply; }

    void accept() override;

private:
    void OnPageChanged(int index);

    QTabWidget* m_tabs = nullptr;
    CProjectInfoPage* m_project = nullptr;
    CCustomInfoPage* m_customer = nullptr;
    CJobSiteInfoPage* m_jobSite = nullptr;
    QPushButton* m_apply = nullptr;
};
