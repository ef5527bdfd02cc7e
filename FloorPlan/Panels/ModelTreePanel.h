#pragma once

#include "FloorPlan/Panels/ModelTreeView.h"

#include <QWidget>

#include <unordered_map>
#include <vector>

class CModelTreeSource;
class QComboBox;
class QStandardItem;
class QStandardItemModel;
class QTreeView;

// The "Model Tree" docking panel: a combo box of tree sources over a tree of
// the floor plan. The tree is read-only and follows its source; choosing an
// item selects its room in the plan, and the plan's selection is shown in
// the tree. Each item keeps the caption and image it was built with, so the
// tree never reads a shape while it paints.
class CModelTreePanel : public QWidget, public CModelTreeView {
    Q_OBJECT
public:
    static constexpr int kShapeRole = Qt::UserRole + 1;

    explicit CModelTreePanel(QWidget* parent = nullptr);
    ~CModelTreePanel() override;

    void RefreshItem(CModelTreeSource* source, CShape* object) override;
    void InsertItem(CModelTreeSource* source, CShape* parent, CShape* object) override;
    void RemoveItem(CModelTreeSource* source, CShape* object) override;
    void RebuildItem(CModelTreeSource* source, CShape* object) override;
    void ScrollToItem(CModelTreeSource* source, CShape* object) override;
    bool HasItem(CShape* object) override;
    void ShowSelection(CModelTreeSource* source, const std::vector<CShape*>& shapes) override;

    QTreeView* Tree() const { return m_tree; }
    QComboBox* SourceCombo() const { return m_combo; }
    QStandardItemModel* Items() const { return m_items; }
    // The first item of the object, or null.
    QStandardItem* ItemOf(CShape* object) const;
    static CShape* ShapeOf(const QStandardItem* item);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void OnSourceChanged(int index);
    void OnCurrentChanged();
    void Rebuild();
    void Fill(QStandardItem* parent, CShape* object);
    void ForgetBelow(QStandardItem* item);
    // The item's caption and the rows below it made to show the object as it
    // is now; rows are only made again below an item whose children changed.
    void Refresh(QStandardItem* item, CShape* object);
    bool RowsStandForChildren(QStandardItem* item, CShape* object);
    void Forget(QStandardItem* item);
    QStandardItem* MakeItem(const QString& text, int image, CShape* object);
    void ShowCaption(QStandardItem* item, CShape* object);
    // A copy of the object's items; none when the source is not the one shown.
    std::vector<QStandardItem*> ItemsOf(CModelTreeSource* source, CShape* object) const;
    CModelTreeSource* Shown() const;

    QComboBox* m_combo = nullptr;
    QTreeView* m_tree = nullptr;
    QStandardItemModel* m_items = nullptr;
    std::vector<CModelTreeSource*> m_sources;
    std::unordered_map<CShape*, std::vector<QStandardItem*>> m_itemMap;
    int m_shownIndex = -1;
    bool m_showingSelection = false;
};
