#include "FloorPlan/Panels/TemplateThumbList.h"

#include "FloorPlan/Panels/RoomTemplateList.h"
#include "FloorPlan/Panels/TemplateGroupKinds.h"
#include "platform/MessageBox.h"
#include "platform/MessageHelper.h"
#include "platform/qt/QtMessageBox.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace {

constexpr unsigned int kSameNameId = 41503u;
constexpr unsigned int kEmptyNameId = 41504u;
constexpr unsigned int kConfirmDeleteId = 41513u;

} // namespace

CTemplateThumbList::CTemplateThumbList(QWidget* parent)
    : QListWidget(parent)
{
    setViewMode(QListView::IconMode);
    setIconSize(QSize(CRoomTemplateList::kThumbnailSize, CRoomTemplateList::kThumbnailSize));
    setResizeMode(QListView::Adjust);
    setMovement(QListView::Static);
    setWrapping(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    setDragEnabled(false);
    setFrameShape(QFrame::Box);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, QColor(58, 110, 165));
    colours.setColor(QPalette::Text, Qt::white);
    setPalette(colours);
}

CTemplateThumbList::~CTemplateThumbList() = default;

void CTemplateThumbList::SetKind(const std::string& kind)
{
    if (kind.empty())
        return;
    m_kind = kind;
    SetTemplateList(GetTemplateGroupKinds()->Create(kind));
}

void CTemplateThumbList::SetFolder(const std::string& folder)
{
    if (folder.empty())
        return;
    m_folder = folder;
    std::error_code error;
    std::filesystem::create_directory(folder, error);
    if (m_list != nullptr)
        m_list->SetFolder(folder);
}

void CTemplateThumbList::ScanFolder(const std::string& folder)
{
    if (m_list != nullptr)
        m_list->ScanFolder(folder);
}

void CTemplateThumbList::SaveAllTemplates(const std::string& folder)
{
    if (m_list != nullptr)
        m_list->SaveAllTemplates(folder);
}

void CTemplateThumbList::SetTemplateList(std::unique_ptr<CRoomTemplateList> list)
{
    if (list == m_list)
        return;
    clear();
    m_list = std::move(list);
    if (m_list != nullptr) {
        m_list->SetView(this);
        m_list->SetFolder(m_folder);
    }
}

void CTemplateThumbList::AddItem(const QImage& thumbnail, const QString& name)
{
    auto* item = new QListWidgetItem(QIcon(QPixmap::fromImage(thumbnail)), name);
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    addItem(item);
}

void CTemplateThumbList::RemoveItemAt(int row)
{
    delete takeItem(row);
}

void CTemplateThumbList::DeleteSelected()
{
    if (m_list == nullptr || selectedItems().isEmpty())
        return;
    if (GetMessageHelper()->Warning(kConfirmDeleteId, MB_YESNO, ToTslWindow(this)) != IDYES)
        return;
    std::vector<int> rows;
    for (QListWidgetItem* item : selectedItems())
        rows.push_back(row(item));
    // From the last row up, so the rows still to go keep their numbers.
    std::sort(rows.begin(), rows.end(), std::greater<>());
    for (int row : rows) {
        m_list->DeleteTemplate(row);
        RemoveItemAt(row);
    }
    doItemsLayout();
    viewport()->update();
}

void CTemplateThumbList::RenameSelected()
{
    if (QListWidgetItem* item = currentItem())
        editItem(item);
}

void CTemplateThumbList::commitData(QWidget* editor)
{
    auto* line = qobject_cast<QLineEdit*>(editor);
    QListWidgetItem* item = currentItem();
    if (line == nullptr || item == nullptr || m_list == nullptr)
        return;
    const QString text = line->text().trimmed();
    if (m_list->RenameTemplate(row(item), text.toStdString()) != 0) {
        item->setText(text);
        return;
    }
    GetMessageHelper()->Warning(text.isEmpty() ? kEmptyNameId : kSameNameId, 0, ToTslWindow(this));
    // The label editor opens again once this one is gone: the view edits one
    // item with one editor.
    connect(editor, &QObject::destroyed, this, [this, item] {
        QTimer::singleShot(0, this, [this, item] {
            if (row(item) >= 0)
                editItem(item);
        });
    });
}

void CTemplateThumbList::contextMenuEvent(QContextMenuEvent* event)
{
    const bool any = !selectedItems().isEmpty();
    QMenu menu(this);
    QAction* remove = menu.addAction(tr("Delete"), this, &CTemplateThumbList::DeleteSelected);
    QAction* rename = menu.addAction(tr("Rename"), this, &CTemplateThumbList::RenameSelected);
    remove->setEnabled(any);
    rename->setEnabled(any);
    menu.exec(event->globalPos());
}

void CTemplateThumbList::keyPressEvent(QKeyEvent* event)
{
    if (m_dragImage != nullptr && event->key() == Qt::Key_Escape) {
        EndDrag(false, QPoint());
        return;
    }
    if (event->key() == Qt::Key_Delete && state() != QAbstractItemView::EditingState) {
        DeleteSelected();
        return;
    }
    QListWidget::keyPressEvent(event);
}

void CTemplateThumbList::mousePressEvent(QMouseEvent* event)
{
    QListWidget::mousePressEvent(event);
    m_pressRow = -1;
    if (event->button() != Qt::LeftButton)
        return;
    if (QListWidgetItem* item = itemAt(event->position().toPoint())) {
        m_pressRow = row(item);
        m_pressAt = event->position().toPoint();
    }
}

void CTemplateThumbList::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (m_dragImage != nullptr) {
        m_dragImage->move(event->globalPosition().toPoint() + QPoint(8, 8));
        return;
    }
    if (m_pressRow >= 0 && (event->buttons() & Qt::LeftButton)
        && (at - m_pressAt).manhattanLength() >= QApplication::startDragDistance()) {
        QListWidgetItem* pressed = item(m_pressRow);
        if (pressed == nullptr)
            return;
        m_dragImage = new QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
        m_dragImage->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_dragImage->setPixmap(pressed->icon().pixmap(iconSize()));
        m_dragImage->move(event->globalPosition().toPoint() + QPoint(8, 8));
        m_dragImage->show();
        setCurrentItem(pressed);
        grabMouse();
        setFocus();
        return;
    }
    QListWidget::mouseMoveEvent(event);
}

void CTemplateThumbList::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_dragImage != nullptr && event->button() == Qt::LeftButton) {
        EndDrag(true, event->globalPosition().toPoint());
        return;
    }
    m_pressRow = -1;
    QListWidget::mouseReleaseEvent(event);
}

void CTemplateThumbList::EndDrag(bool drop, const QPoint& screen)
{
    const int dragged = m_pressRow;
    m_pressRow = -1;
    releaseMouse();
    delete m_dragImage;
    m_dragImage = nullptr;
    if (drop && m_list != nullptr)
        m_list->DropTemplate(dragged, screen);
}
