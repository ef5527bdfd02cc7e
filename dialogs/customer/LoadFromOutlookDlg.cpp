#include "dialogs/customer/LoadFromOutlookDlg.h"

#include "dialogs/customer/CustomerListColumns.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

CLoadFromOutlookDlg::CLoadFromOutlookDlg(const std::string& fileName, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Load from Outlook"));
    m_list = new QTableWidget;
    m_list->setObjectName(QStringLiteral("contacts"));
    SetupCustomerColumns(m_list, true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_load = new QPushButton(QStringLiteral("Load"));
    m_load->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"));
    m_load->setObjectName(QStringLiteral("Load"));
    cancel->setObjectName(QStringLiteral("Cancel"));
    connect(m_load, &QPushButton::clicked, this, &CLoadFromOutlookDlg::OnLoad);
    connect(cancel, &QPushButton::clicked, this, &CLoadFromOutlookDlg::reject);
    connect(m_list, &QTableWidget::itemSelectionChanged, this, &CLoadFromOutlookDlg::UpdateButtons);
    connect(m_list, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        const QTableWidgetItem* cell = m_list->item(row, 0);
        if (cell != nullptr)
            m_contacts.ShowDetails(cell->data(Qt::UserRole).toInt(), this);
    });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_load);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
    resize(900, 420);
    if (m_contacts.Open(fileName))
        m_contacts.ListContacts(m_list);
    UpdateButtons();
}

void CLoadFromOutlookDlg::UpdateButtons()
{
    m_load->setEnabled(!m_list->selectedItems().isEmpty());
}

void CLoadFromOutlookDlg::OnLoad()
{
    const int row = m_list->selectedItems().isEmpty() ? -1 : m_list->currentRow();
    const QTableWidgetItem* cell = row >= 0 ? m_list->item(row, 0) : nullptr;
    const CWabContact* contact = cell != nullptr ? m_contacts.GetContact(cell->data(Qt::UserRole).toInt()) : nullptr;
    if (contact != nullptr)
        m_result = *contact;
    m_contacts.ClearList(m_list);
    m_contacts.Close();
    accept();
}

void CLoadFromOutlookDlg::reject()
{
    m_contacts.ClearList(m_list);
    m_contacts.Close();
    QDialog::reject();
}
