#include "dialogs/customer/CustomerDatabasePage.h"

#include "dialogs/customer/CustomerInfoDlg.h"
#include "dialogs/customer/CustomerListColumns.h"
#include "dialogs/customer/WabContacts.h"
#include "platform/qt/DialogRunner.h"
#include "projectfile/Customer.h"
#include "projectfile/CustomerDatabase.h"
#include "projectfile/CustomerFactory.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

CCustomerDatabasePage::CCustomerDatabasePage(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Customer Database"));
    m_list = new QTableWidget;
    m_list->setObjectName(QStringLiteral("customers"));
    SetupCustomerColumns(m_list, true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_load = new QPushButton(QStringLiteral("Load"));
    m_load->setDefault(true);
    auto* import = new QPushButton(QStringLiteral("Import from Outlook"));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"));
    for (QPushButton* button : { m_load, import, cancel })
        button->setObjectName(button->text());
    connect(m_load, &QPushButton::clicked, this, &CCustomerDatabasePage::OnLoad);
    connect(import, &QPushButton::clicked, this, &CCustomerDatabasePage::OnImport);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_list, &QTableWidget::cellDoubleClicked, this, [this] { OnDblClk(); });
    connect(m_list, &QTableWidget::itemSelectionChanged, this, &CCustomerDatabasePage::UpdateButtons);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(import);
    buttons->addStretch(1);
    buttons->addWidget(m_load);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
    resize(900, 420);
    FillList();
    UpdateButtons();
}

void CCustomerDatabasePage::FillList()
{
    const CCustomerDatabase* database = GetCustomerDatabase();
    m_list->setRowCount(database->GetCount());
    for (int row = 0; row < database->GetCount(); ++row)
        WriteCustomerRow(m_list, row, *database->GetAt(row));
}

void CCustomerDatabasePage::UpdateButtons()
{
    m_load->setEnabled(m_list->currentRow() >= 0 && !m_list->selectedItems().isEmpty());
}

void CCustomerDatabasePage::OnLoad()
{
    const int row = m_list->selectedItems().isEmpty() ? -1 : m_list->currentRow();
    m_chosen = row >= 0 ? GetCustomerDatabase()->GetAt(row) : nullptr;
    accept();
}

void CCustomerDatabasePage::OnDblClk()
{
    const int row = m_list->selectedItems().isEmpty() ? -1 : m_list->currentRow();
    CCustomerDatabase* database = GetCustomerDatabase();
    CCustomer* record = row >= 0 ? database->GetAt(row) : nullptr;
    if (record == nullptr)
        return;
    CCustomerInfoDlg info(record, this);
    if (RunDialog(info) != QDialog::Accepted)
        return;
    if (IsBlankCustomer(*record)) {
        database->Remove(record);
        m_list->removeRow(row);
        return;
    }
    // Filed again under its new name; an edit that made it a copy of another
    // record leaves only the other.
    CCustomerFactory* factory = GetCustomerFactory();
    CCustomer* clone = factory->Clone(record);
    database->Remove(record);
    if (!database->Add(clone))
        factory->Destroy(clone);
    FillList();
}

void CCustomerDatabasePage::OnImport()
{
    CWabContacts contacts;
    if (contacts.Open(std::string()))
        contacts.ImportAll();
    contacts.Close();
    FillList();
}
