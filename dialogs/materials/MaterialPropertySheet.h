#pragma once

#include <QDialog>

class CLineItemsPage;
class CMaterialsPage;
class QTabWidget;

// The Material Database sheet: the Materials and Line Items pages. Edits go
// straight into the databases; when the sheet closes both database files
// are written, so nothing entered is lost if the program stops later.
class CMaterialPropertySheet : public QDialog {
    Q_OBJECT
public:
    CMaterialPropertySheet(const QString& caption, QWidget* parent = nullptr, int firstPage = 0);

    // Makes the two pages, shows the sheet modally and saves the databases
    // when it closes. Answers the dialog's result.
    int DoModal();

    CMaterialsPage* MaterialsPage() const { return m_materials; }
    CLineItemsPage* LineItemsPage() const { return m_lineItems; }
    QTabWidget* Pages() const { return m_pages; }

private:
    void AddPages();
    void SaveDatabases();

    int m_firstPage = 0;
    QTabWidget* m_pages = nullptr;
    CMaterialsPage* m_materials = nullptr;
    CLineItemsPage* m_lineItems = nullptr;
};
