#include "dialogs/customer/CustomerDatabaseDlg.h"

#include "dialogs/customer/CustomerInfoDlg.h"
#include "dialogs/customer/CustomerListColumns.h"
#include "dialogs/customer/WabContacts.h"
#include "platform/MessageBox.h"
#include "platform/MessageHelper.h"
#include "platform/qt/DialogRunner.h"
#include "projectfile/Customer.h"
#include "projectfile/CustomerDatabase.h"
#include "projectfile/CustomerFactory.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

constexpr unsigned int kDeleteQuestion = 41497u;

// The sort direction is the dialog's, not an instance's: every dialog built
// starts again from ascending.
bool g_nextAscending = true;

std::string ColumnText(const CCustomer& c, int column)
{
    switch (column) {
    case 0: return c.GetFirstName() + " " + c.GetLastName();
    case 1: return c.GetEmail();
    case 2: return c.GetCompanyName();
    case 3: return c.GetTitle();
    case 4: return c.GetWorkPhone();
    case 5: return c.GetCellPhone();
    case 6: return c.GetHomePhone();
    case 7: return c.GetFax();
    case 8: return c.GetStreet();
    case 9: return c.GetStreet2();
    case 10: return c.GetCity();
    case 11: return c.GetState();
    case 12: return c.GetCountry();
    case 13: return c.GetZip();
    default: return {};
    }
}

} // namespace

CCustomerDatabaseDlg::CCustomerDatabaseDlg(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Customer Database"));
    g_nextAscending = true;
    m_list = new QTableWidget;
    m_list->setObjectName(QStringLiteral("customers"));
    SetupCustomerColumns(m_list, false);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* add = new QPushButton(QStringLiteral("New"));
    m_edit = new QPushButton(QStringLiteral("Edit"));
    m_delete = new QPushButton(QStringLiteral("Delete"));
    auto* import = new QPushButton(QStringLiteral("Import from Outlook"));
    auto* close = new QPushButton(QStringLiteral("Close"));
    for (QPushButton* button : { add, m_edit, m_delete, import, close }) {
        button->setObjectName(button->text());
        button->setAutoDefault(false);
    }
    connect(add, &QPushButton::clicked, this, &CCustomerDatabaseDlg::OnNew);
    connect(m_edit, &QPushButton::clicked, this, &CCustomerDatabaseDlg::OnEdit);
    connect(m_delete, &QPushButton::clicked, this, &CCustomerDatabaseDlg::OnDelete);
    connect(import, &QPushButton::clicked, this, &CCustomerDatabaseDlg::OnImport);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_list, &QTableWidget::cellDoubleClicked, this, [this] { OnEdit(); });
    connect(m_list, &QTableWidget::itemSelectionChanged, this, &CCustomerDatabaseDlg::UpdateButtons);
    connect(m_list->horizontalHeader(), &QHeaderView::sectionClicked, this, &CCustomerDatabaseDlg::OnColumnClick);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : { add, m_edit, m_delete, import })
        buttons->addWidget(button);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
    resize(900, 420);

    RefreshList();
    if (m_list->rowCount() > 0)
        m_list->selectRow(0);
    UpdateButtons();
}

CCustomer* CCustomerDatabaseDlg::RecordAt(int row) const
{
    const QTableWidgetItem* cell = m_list->item(row, 0);
    return cell != nullptr ? static_cast<CCustomer*>(cell->data(Qt::UserRole).value<void*>()) : nullptr;
}

void CCustomerDatabaseDlg::RefreshList()
{
    const CCustomerDatabase* database = GetCustomerDatabase();
    const int count = database->GetCount();
    m_list->setRowCount(count);
    for (int row = 0; row < count; ++row) {
        CCustomer* record = database->GetAt(row);
        WriteCustomerRow(m_list, row, *record);
        m_list->item(row, 0)->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(record)));
    }
}

void CCustomerDatabaseDlg::UpdateButtons()
{
    const bool selected = !m_list->selectionModel()->selectedRows().isEmpty();
    m_edit->setEnabled(selected);
    m_delete->setEnabled(selected);
}

void CCustomerDatabaseDlg::OnNew()
{
    CCustomerFactory* factory = GetCustomerFactory();
    CCustomer* record = factory->Create();
    CCustomerInfoDlg info(record, this);
    if (RunDialog(info) == QDialog::Accepted) {
        if (!GetCustomerDatabase()->Add(record))
            factory->Destroy(record);
    } else {
        factory->Destroy(record);
    }
    RefreshList();
    UpdateButtons();
}

void CCustomerDatabaseDlg::OnEdit()
{
    const QModelIndexList rows = m_list->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return;
    const int row = std::min_element(rows.begin(), rows.end(),
        [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); })->row();
    CCustomer* record = RecordAt(row);
    if (record == nullptr)
        return;
    CCustomerInfoDlg info(record, this);
    if (RunDialog(info) != QDialog::Accepted)
        return;
    if (IsBlankCustomer(*record)) {
        m_list->removeRow(row);
        GetCustomerDatabase()->Remove(record);
    } else {
        // The record keeps its place, even with a new name.
        WriteCustomerRow(m_list, row, *record);
        m_list->item(row, 0)->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(record)));
    }
    UpdateButtons();
}

void CCustomerDatabaseDlg::OnDelete()
{
    if (m_list->selectionModel()->selectedRows().isEmpty())
        return;
    if (GetMessageHelper()->Warning(kDeleteQuestion, MB_YESNO) != IDYES)
        return;
    std::vector<int> rows;
    for (const QModelIndex& index : m_list->selectionModel()->selectedRows())
        rows.push_back(index.row());
    std::sort(rows.rbegin(), rows.rend());
    for (int row : rows) {
        CCustomer* record = RecordAt(row);
        m_list->removeRow(row);
        GetCustomerDatabase()->Remove(record);
    }
    UpdateButtons();
}

void CCustomerDatabaseDlg::OnImport()
{
    CWabContacts contacts;
    if (!contacts.Open(std::string()))
        return;
    if (contacts.ImportAll() >= 0)
        RefreshList();
    contacts.Close();
    UpdateButtons();
}

int CCustomerDatabaseDlg::CompareRecords(const CCustomer* a, const CCustomer* b, int column, bool ascending)
{
    if (a == nullptr || b == nullptr || column < 0 || column > 13)
        return 0;
    const int order = ColumnText(*a, column).compare(ColumnText(*b, column));
    const int sign = order < 0 ? -1 : order > 0 ? 1 : 0;
    return ascending ? sign : -sign;
}

void CCustomerDatabaseDlg::OnColumnClick(int column)
{
    m_sortColumn = column;
    const bool ascending = g_nextAscending;
    g_nextAscending = !g_nextAscending;
    std::vector<CCustomer*> records;
    for (int row = 0; row < m_list->rowCount(); ++row)
        records.push_back(RecordAt(row));
    std::stable_sort(records.begin(), records.end(), [&](const CCustomer* a, const CCustomer* b) {
        return CompareRecords(a, b, column, ascending) < 0;
    });
    for (int row = 0; row < static_cast<int>(records.size()); ++row) {
        WriteCustomerRow(m_list, row, *records[static_cast<size_t>(row)]);
        m_list->item(row, 0)->setData(
            Qt::UserRole, QVariant::fromValue(static_cast<void*>(records[static_cast<size_t>(row)])));
    }
}
