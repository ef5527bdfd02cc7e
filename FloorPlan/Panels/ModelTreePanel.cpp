#include "FloorPlan/Panels/ModelTreePanel.h"

#include "FloorPlan/Panels/ModelTreeController.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/shapes/Shape.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "materials/Material.h"
#include "materials/TilePattern.h"

#include <QComboBox>
#include <QItemSelectionModel>
#include <QResizeEvent>
#include <QStandardItemModel>
#include <QTreeView>

#include <algorithm>

namespace {

// Whether the object is a plan region laid with a tile-pattern material, and
// then the pattern's pieces (none for a pattern without pieces).
bool IsPatternRegion(CShape* object, std::vector<CMaterial*>& pieces)
{
    if (object == nullptr || object->GetType() != TSL_SHAPE_PLANREGION)
        return false;
    auto* region = dynamic_cast<CPlanRegionShape*>(object);
    CMaterial* material = region != nullptr ? region->GetMaterial() : nullptr;
    if (material == nullptr || material->GetType() != CMaterial::kTilePattern)
        return false;
    if (CTilePattern* pattern = material->GetTilePattern())
        pieces = pattern->GetMaterials();
    return true;
}

} // namespace

CModelTreePanel::CModelTreePanel(QWidget* parent)
    : QWidget(parent)
    , m_combo(new QComboBox(this))
    , m_tree(new QTreeView(this))
    , m_items(new QStandardItemModel(this))
{
    setObjectName(QStringLiteral("modelTreePanel"));
    m_tree->setModel(m_items);
    m_tree->setHeaderHidden(true);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree->setIconSize(QSize(16, 16));
    connect(m_tree->selectionModel(), &QItemSelectionModel::currentChanged, this,
        [this] { OnCurrentChanged(); });
    connect(m_combo, &QComboBox::currentIndexChanged, this, &CModelTreePanel::OnSourceChanged);

    CModelTreeController* controller = GetModelTreeController();
    controller->SetView(this);
    m_sources.push_back(controller);
    const QSignalBlocker block(m_combo);
    m_combo->addItem(tr("Room"));
    m_combo->setCurrentIndex(0);
    OnSourceChanged(0);
}

CModelTreePanel::~CModelTreePanel()
{
    for (CModelTreeSource* source : m_sources)
        source->ReleaseView(this);
}

CModelTreeSource* CModelTreePanel::Shown() const
{
    if (m_shownIndex < 0 || m_shownIndex >= static_cast<int>(m_sources.size()))
        return nullptr;
    return m_sources[static_cast<std::size_t>(m_shownIndex)];
}

void CModelTreePanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int cx = width();
    const int cy = height();
    m_combo->setGeometry(1, 0, cx - 2, m_combo->sizeHint().height());
    m_tree->setGeometry(1, 24, cx - 2, std::max(0, cy - 26));
}

void CModelTreePanel::OnSourceChanged(int index)
{
    if (index == m_shownIndex)
        return;
    m_shownIndex = index;
    Rebuild();
}

void CModelTreePanel::Rebuild()
{
    m_itemMap.clear();
    m_items->clear();
    CModelTreeSource* source = Shown();
    if (source == nullptr)
        return;
    Fill(m_items->invisibleRootItem(), source->GetRoot());
}

CShape* CModelTreePanel::ShapeOf(const QStandardItem* item)
{
    if (item == nullptr)
        return nullptr;
    return reinterpret_cast<CShape*>(item->data(kShapeRole).value<quintptr>());
}

QStandardItem* CModelTreePanel::ItemOf(CShape* object) const
{
    const auto it = m_itemMap.find(object);
    return it == m_itemMap.end() || it->second.empty() ? nullptr : it->second.front();
}

bool CModelTreePanel::HasItem(CShape* object)
{
    return ItemOf(object) != nullptr;
}

QStandardItem* CModelTreePanel::MakeItem(const QString& text, int image, CShape* object)
{
    auto* item = new QStandardItem(Shown()->GetImageAt(image), text);
    item->setData(QVariant::fromValue(reinterpret_cast<quintptr>(object)), kShapeRole);
    return item;
}

void CModelTreePanel::Fill(QStandardItem* parent, CShape* object)
{
    CModelTreeSource* source = Shown();
    std::vector<CMaterial*> pieces;
    if (object != source->GetRoot() && IsPatternRegion(object, pieces)) {
        // A region laid with a pattern is shown as its pieces; the last one
        // stands for the region.
        QStandardItem* last = nullptr;
        for (CMaterial* piece : pieces) {
            last = MakeItem(source->GetPieceText(piece), source->GetPieceImage(piece), nullptr);
            parent->appendRow(last);
        }
        if (last != nullptr) {
            last->setData(QVariant::fromValue(reinterpret_cast<quintptr>(object)), kShapeRole);
            m_itemMap[object].push_back(last);
        }
        return;
    }
    QStandardItem* item = MakeItem(source->GetText(object), source->GetImage(object), object);
    parent->appendRow(item);
    m_itemMap[object].push_back(item);
    const int count = source->GetChildCount(object, nullptr);
    for (int i = 0; i < count; ++i)
        Fill(item, source->GetChild(object, i));
    m_tree->expand(item->index());
}

void CModelTreePanel::Forget(QStandardItem* item)
{
    const auto it = m_itemMap.find(ShapeOf(item));
    if (it == m_itemMap.end())
        return;
    std::vector<QStandardItem*>& items = it->second;
    items.erase(std::remove(items.begin(), items.end(), item), items.end());
    if (items.empty())
        m_itemMap.erase(it);
}

void CModelTreePanel::ForgetBelow(QStandardItem* item)
{
    for (int row = 0; row < item->rowCount(); ++row) {
        QStandardItem* child = item->child(row);
        ForgetBelow(child);
        Forget(child);
    }
}

void CModelTreePanel::ShowCaption(QStandardItem* item, CShape* object)
{
    CModelTreeSource* source = Shown();
    // Each change of an item costs the tree a walk of the rows above it, and
    // an estimate refreshes every room: only what differs is set.
    const QString text = source->GetText(object);
    if (item->text() != text)
        item->setText(text);
    const QIcon icon = source->GetImageAt(source->GetImage(object));
    if (item->icon().cacheKey() != icon.cacheKey())
        item->setIcon(icon);
}

std::vector<QStandardItem*> CModelTreePanel::ItemsOf(CModelTreeSource* source, CShape* object) const
{
    if (source != Shown())
        return {};
    const auto it = m_itemMap.find(object);
    return it == m_itemMap.end() ? std::vector<QStandardItem*>() : it->second;
}

void CModelTreePanel::RefreshItem(CModelTreeSource* source, CShape* object)
{
    for (QStandardItem* item : ItemsOf(source, object))
        ShowCaption(item, object);
}

void CModelTreePanel::InsertItem(CModelTreeSource* source, CShape* parent, CShape* object)
{
    if (source != Shown())
        return;
    if (HasItem(object))
        RemoveItem(source, object);
    if (parent == source->GetRoot()) {
        QStandardItem* root = m_items->invisibleRootItem()->child(0);
        if (root != nullptr)
            Fill(root, object);
        return;
    }
    for (QStandardItem* item : ItemsOf(source, parent))
        Fill(item, object);
}

void CModelTreePanel::RemoveItem(CModelTreeSource* source, CShape* object)
{
    if (source != Shown())
        return;
    if (object == source->GetRoot()) {
        QStandardItem* root = m_items->invisibleRootItem()->child(0);
        if (root != nullptr) {
            ForgetBelow(root);
            root->removeRows(0, root->rowCount());
        }
        return;
    }
    for (QStandardItem* item : ItemsOf(source, object)) {
        ForgetBelow(item);
        Forget(item);
        QStandardItem* parent = item->parent() != nullptr ? item->parent() : m_items->invisibleRootItem();
        parent->removeRow(item->row());
    }
}

void CModelTreePanel::RebuildItem(CModelTreeSource* source, CShape* object)
{
    for (QStandardItem* item : ItemsOf(source, object)) {
        Refresh(item, object);
        m_tree->expand(item->index());
    }
}

bool CModelTreePanel::RowsStandForChildren(QStandardItem* item, CShape* object)
{
    CModelTreeSource* source = Shown();
    const int count = source->GetChildCount(object, nullptr);
    if (item->rowCount() != count)
        return false;
    std::vector<CMaterial*> pieces;
    for (int i = 0; i < count; ++i) {
        CShape* child = source->GetChild(object, i);
        if (ShapeOf(item->child(i)) != child || IsPatternRegion(child, pieces))
            return false;
    }
    return true;
}

void CModelTreePanel::Refresh(QStandardItem* item, CShape* object)
{
    ShowCaption(item, object);
    // Rows stay where the shapes under them are the same ones: every
    // removal of rows costs the tree a walk of all its expanded items,
    // and an estimate changes every room of the plan.
    if (RowsStandForChildren(item, object)) {
        for (int i = 0; i < item->rowCount(); ++i)
            Refresh(item->child(i), ShapeOf(item->child(i)));
        return;
    }
    ForgetBelow(item);
    item->removeRows(0, item->rowCount());
    CModelTreeSource* source = Shown();
    const int count = source->GetChildCount(object, nullptr);
    for (int i = 0; i < count; ++i)
        Fill(item, source->GetChild(object, i));
    m_tree->expand(item->index());
}

void CModelTreePanel::ScrollToItem(CModelTreeSource* source, CShape* object)
{
    if (source != Shown())
        return;
    if (QStandardItem* item = ItemOf(object))
        m_tree->scrollTo(item->index(), QAbstractItemView::PositionAtTop);
}

void CModelTreePanel::ShowSelection(CModelTreeSource* source, const std::vector<CShape*>& shapes)
{
    if (source != Shown())
        return;
    m_showingSelection = true;
    QStandardItem* first = nullptr;
    for (CShape* shape : shapes) {
        first = ItemOf(shape);
        if (first != nullptr)
            break;
    }
    if (first != nullptr) {
        m_tree->selectionModel()->setCurrentIndex(first->index(), QItemSelectionModel::ClearAndSelect);
        m_tree->scrollTo(first->index());
    } else {
        m_tree->selectionModel()->clearSelection();
        m_tree->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
    m_showingSelection = false;
}

void CModelTreePanel::OnCurrentChanged()
{
    if (m_showingSelection)
        return;
    CModelTreeSource* source = Shown();
    if (source == nullptr)
        return;
    // A pattern piece stands for the region of the piece after it.
    QStandardItem* item = m_items->itemFromIndex(m_tree->selectionModel()->currentIndex());
    while (item != nullptr && ShapeOf(item) == nullptr)
        item = item->parent();
    if (item != nullptr)
        source->OnItemSelected(ShapeOf(item));
}
