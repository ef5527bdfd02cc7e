#include "FloorPlan/MenuMgr.h"

#include "FloorPlan/MenuAccessKeys.h"
#include "FloorPlan/MenuCommandTarget.h"
#include "FloorPlan/MenuSource.h"
#include "FloorPlan/State/PopupMenus.h"
#include "FloorPlan/TslBaseView.h"
#include "projectfile/AppUtil.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

#include <functional>

namespace {

// Every item of the menu and of its sub-menus, depth first.
void ForEachItem(QMenu* menu, const std::function<void(QMenu*, QAction*)>& visit)
{
    if (menu == nullptr) {
        return;
    }
    const QList<QAction*> items = menu->actions();
    for (QAction* item : items) {
        visit(menu, item);
        ForEachItem(item->menu(), visit);
    }
}

bool HasId(QAction* item, unsigned id)
{
    return !item->isSeparator() && item->menu() == nullptr && item->data().isValid()
        && item->data().toUInt() == id;
}

} // namespace

CMenuMgr::~CMenuMgr()
{
    // At exit the application may be gone already, and its widgets with it.
    if (QCoreApplication::instance() != nullptr) {
        Clear();
    }
}

void CMenuMgr::Clear()
{
    if (m_root != nullptr) {
        // The menu may be the one whose item is being handled.
        m_root->hide();
        m_root->deleteLater();
    }
    m_root = nullptr;
    m_rows.clear();
}

QMenu* CMenuMgr::BuildPopupMenu(CMenuSource* source)
{
    m_source = source;
    Clear();
    // The view owns the menu, so that it goes with the view.
    m_root = new QMenu(GetHostWindow());
    if (source != nullptr) {
        AppendRows(m_root, source->GetRoot());
    }
    UpdateItems();
    return m_root;
}

void CMenuMgr::AppendRows(QMenu* menu, void* first)
{
    if (menu == nullptr || m_source == nullptr) {
        return;
    }
    for (void* row = first; row != nullptr; row = m_source->GetNext(row)) {
        const QString text = m_source->GetText(row);
        QMenu* owner = menu;
        if (void* sub = m_source->GetSubTable(row)) {
            owner = menu->addMenu(text);
            AppendRows(owner, sub);
        } else if (text.startsWith(QLatin1Char('-'))) {
            menu->addSeparator();
            continue;
        } else {
            const unsigned id = m_source->GetCommandId(row);
            QAction* item = menu->addAction(text);
            item->setData(id);
            QObject::connect(item, &QAction::triggered, item, [this, id] { OnMenuCommand(id); });
        }
        m_source->SetOwnerMenu(owner, row);
        m_rows[m_source->GetCommandId(row)] = row;
    }
}

void CMenuMgr::UpdateItems()
{
    if (m_source == nullptr) {
        return;
    }
    for (const auto& [id, row] : m_rows) {
        if (m_source->HasUpdate(row)) {
            m_source->RunUpdate(row, this);
        }
    }
    GreyUnreachableForwards();
}

void CMenuMgr::GreyUnreachableForwards()
{
    CMenuCommandTarget* target = MenuCommandTargetSlot::Get();
    for (const auto& [id, row] : m_rows) {
        if (m_source->HasAction(row) || m_source->GetSubTable(row) != nullptr) {
            continue;
        }
        if (target == nullptr || !target->IsCommandEnabled(static_cast<int>(id))) {
            EnableItemById(m_source->GetOwnerMenu(row), id, false);
        }
    }
}

void CMenuMgr::RenameItemById(QMenu* menu, unsigned id, const QString& text)
{
    ForEachItem(menu, [id, &text](QMenu*, QAction* item) {
        if (HasId(item, id)) {
            item->setText(text);
        }
    });
}

void CMenuMgr::RenameItemByText(QMenu* menu, const QString& oldText, const QString& newText)
{
    ForEachItem(menu, [&oldText, &newText](QMenu*, QAction* item) {
        if (!item->isSeparator() && item->text() == oldText) {
            item->setText(newText);
        }
    });
}

void CMenuMgr::EnableItemById(QMenu* menu, unsigned id, bool enabled)
{
    ForEachItem(menu, [id, enabled](QMenu*, QAction* item) {
        if (HasId(item, id)) {
            item->setEnabled(enabled);
        }
    });
}

void CMenuMgr::RemoveItemsByText(QMenu* menu, const QString& text)
{
    if (menu == nullptr) {
        return;
    }
    const QList<QAction*> items = menu->actions();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        QAction* item = *it;
        if (!item->isSeparator() && item->text() == text) {
            menu->removeAction(item);
            if (item->parent() == menu) {
                delete item;
            }
        } else {
            RemoveItemsByText(item->menu(), text);
        }
    }
}

QMenu* CMenuMgr::GetMenu() const
{
    return m_root.data();
}

QWidget* CMenuMgr::GetHostWindow()
{
    return GetActiveBaseView();
}

bool CMenuMgr::BuildPopupMenu(TslPlanMenu menu)
{
    if (menu == TslPlanMenu::None) {
        return false;
    }
    m_built = menu;
    return BuildPopupMenu(SetPopupRowTable(menu)) != nullptr;
}

void CMenuMgr::TrackPopupMenu(const QPoint& screen)
{
    m_shown = m_built;
    m_shownAt = screen;
    ++m_shownCount;
    if (m_showsMenus && m_root != nullptr) {
        // Once the updates have set the final texts.
        CMenuAccessKeys::Assign(m_root);
        m_root->popup(screen);
    }
}

void CMenuMgr::OnMenuCommand(unsigned id)
{
    const auto found = m_rows.find(id);
    if (found != m_rows.end() && m_source != nullptr && m_source->HasAction(found->second)) {
        m_source->RunAction(found->second);
        return;
    }
    if (CMenuCommandTarget* target = MenuCommandTargetSlot::Get()) {
        target->RunCommand(static_cast<int>(id));
    }
}

CMenuMgr* GetMenuMgr()
{
    static CMenuMgr manager;
    return &manager;
}
