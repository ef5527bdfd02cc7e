#include "dialogs/materials/DatabaseListPage.h"

#include "widgets/SortListCtrl.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "platform/MessageHelper.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr const char* kCsvFilter = "CSV Files (*.csv)|*.csv|All Files (*.*)|*.*||";

} // namespace

CDatabaseListPage::CDatabaseListPage(const QStringList& headings, const QString& fileKind, QWidget* parent)
    : QWidget(parent)
    , m_fileKind(fileKind)
{
    m_list = new CSortListCtrl(this);
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setHeaderLabels(headings);
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->header()->setStretchLastSection(false);

    auto* add = new QPushButton(tr("&Add..."), this);
    m_copy = new QPushButton(tr("&Copy..."), this);
    m_edit = new QPushButton(tr("&Edit..."), this);
    m_delete = new QPushButton(tr("&Delete"), this);
    auto* import = new QPushButton(tr("&Import..."), this);
    auto* exportButton = new QPushButton(tr("E&xport..."), this);
    add->setObjectName(QStringLiteral("add"));
    m_copy->setObjectName(QStringLiteral("copy"));
    m_edit->setObjectName(QStringLiteral("edit"));
    m_delete->setObjectName(QStringLiteral("delete"));
    import->setObjectName(QStringLiteral("import"));
    exportButton->setObjectName(QStringLiteral("export"));

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : { add, m_copy, m_edit, m_delete })
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(import);
    buttons->addWidget(exportButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addLayout(buttons);

    connect(add, &QPushButton::clicked, this, &CDatabaseListPage::OnAdd);
    connect(m_copy, &QPushButton::clicked, this, &CDatabaseListPage::OnCopy);
    connect(m_edit, &QPushButton::clicked, this, &CDatabaseListPage::OnEdit);
    connect(m_delete, &QPushButton::clicked, this, &CDatabaseListPage::OnDelete);
    connect(import, &QPushButton::clicked, this, &CDatabaseListPage::OnImport);
    connect(exportButton, &QPushButton::clicked, this, &CDatabaseListPage::OnExport);
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &CDatabaseListPage::UpdateButtons);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] { OnEdit(); });
    UpdateButtons();
}

void CDatabaseListPage::RefreshList(int select)
{
    m_list->clear();
    for (int i = 0; i < RecordCount(); ++i) {
        const int row = m_list->AddItem(RowTexts(i));
        m_list->topLevelItem(row)->setData(0, Qt::UserRole, i);
    }
    if (m_list->GetSortColumn() >= 0)
        m_list->SortColumn(m_list->GetSortColumn(), m_list->IsAscending());
    for (int c = 0; c < m_list->columnCount(); ++c)
        m_list->resizeColumnToContents(c);
    SelectIndex(select);
    UpdateButtons();
}

int CDatabaseListPage::SelectedIndex() const
{
    const QList<QTreeWidgetItem*> rows = m_list->selectedItems();
    return rows.isEmpty() ? -1 : rows.first()->data(0, Qt::UserRole).toInt();
}

void CDatabaseListPage::SelectIndex(int index)
{
    m_list->clearSelection();
    for (int row = 0; row < m_list->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = m_list->topLevelItem(row);
        if (item->data(0, Qt::UserRole).toInt() == index) {
            item->setSelected(true);
            m_list->setCurrentItem(item);
            m_list->scrollToItem(item);
        }
    }
}

void CDatabaseListPage::OnAdd()
{
    const int added = AddRecord(-1);
    if (added >= 0) {
        RefreshList(added);
    }
}

void CDatabaseListPage::OnCopy()
{
    const int index = SelectedIndex();
    if (index < 0)
        return;
    const int added = AddRecord(index);
    if (added >= 0) {
        RefreshList(added);
    }
}

void CDatabaseListPage::OnEdit()
{
    const int index = SelectedIndex();
    if (index >= 0 && EditRecord(index)) {
        RefreshList(index);
    }
}

void CDatabaseListPage::OnDelete()
{
    const int index = SelectedIndex();
    if (index >= 0 && DeleteRecord(index)) {
        RefreshList(std::min(index, RecordCount() - 1));
    }
}

void CDatabaseListPage::OnImport()
{
    CFileDialogPlatform* files = FileDialogSlot::Get();
    std::string path;
    if (files == nullptr || !files->AskOpenPath(kCsvFilter, "csv", std::string(), &path))
        return;
    std::string error;
    if (!ImportFile(path, error)) {
        GetMessageHelper()->ShowText(
            tr("Nothing was imported from %1.\n%2").arg(QString::fromStdString(path), QString::fromStdString(error)).toStdString(),
            kErrorCaptionId, MB_ICONERROR);
        return;
    }
    RefreshList(SelectedIndex());
}

void CDatabaseListPage::OnExport()
{
    CFileDialogPlatform* files = FileDialogSlot::Get();
    std::string path;
    if (files == nullptr || !files->AskSavePath(kCsvFilter, "csv", std::string(), m_fileKind.toStdString() + ".csv", &path))
        return;
    std::string error;
    if (!ExportFile(path, error))
        GetMessageHelper()->ShowText(
            tr("%1 could not be written.\n%2").arg(QString::fromStdString(path), QString::fromStdString(error)).toStdString(),
            kErrorCaptionId, MB_ICONERROR);
}

void CDatabaseListPage::UpdateButtons()
{
    const bool selected = SelectedIndex() >= 0;
    m_copy->setEnabled(selected);
    m_edit->setEnabled(selected);
    m_delete->setEnabled(selected);
}
