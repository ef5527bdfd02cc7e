#include "FloorPlan/Panels/LayerTabCtrl.h"

#include "FloorPlan/MenuMgr.h"
#include "FloorPlan/MenuRowTable.h"
#include "FloorPlan/Panels/LayerSettingsDlg.h"
#include "TslModel/document/LayerNameList.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/document/ModelingLayer.h"
#include "platform/MainFrameRefresh.h"
#include "platform/MessageHelper.h"
#include "platform/qt/DialogRunner.h"
#include "projectfile/AppUtil.h"

#include <QContextMenuEvent>
#include <QMouseEvent>

namespace {

constexpr unsigned int kCurrentLayerId = 41494u;
constexpr unsigned int kLayerHasShapesId = 41495u;

// The tab bar whose tab was right-clicked last: the menu's rows act on it.
CLayerTabCtrl* g_menuTabs = nullptr;

void AddLayerRow()
{
    if (g_menuTabs != nullptr)
        g_menuTabs->NewLayer();
}

void EditLayerRow()
{
    if (g_menuTabs != nullptr)
        g_menuTabs->EditLayer();
}

void DeleteLayerRow()
{
    if (g_menuTabs != nullptr)
        g_menuTabs->DeleteLayer();
}

TslMenuRow g_layerRows[] = {
    { "Add Layer", kCmdAddLayer, nullptr, &AddLayerRow, nullptr, nullptr },
    { "Edit Layer", kCmdEditLayer, nullptr, &EditLayerRow, nullptr, nullptr },
    { "Delete Layer", kCmdDeleteLayer, nullptr, &DeleteLayerRow, nullptr, nullptr },
    { nullptr, 0, nullptr, nullptr, nullptr, nullptr },
};

CMenuRowTable g_layerMenu(g_layerRows);

} // namespace

void UpdateLayerTabs()
{
    if (CMainFrameRefresh* frame = MainFrameRefreshSlot::Get())
        frame->RefreshLayerTabs();
    GetAppUtil()->RepaintActiveView(0);
}

CLayerTabCtrl::CLayerTabCtrl(QWidget* parent)
    : QTabBar(parent)
{
}

CLayerTabCtrl::~CLayerTabCtrl()
{
    if (g_menuTabs == this)
        g_menuTabs = nullptr;
}

void CLayerTabCtrl::mousePressEvent(QMouseEvent* event)
{
    QTabBar::mousePressEvent(event);
    if (event->button() != Qt::RightButton)
        return;
    const int index = tabAt(event->position().toPoint());
    if (index < 0)
        return;
    m_rightClicked = index;
    g_menuTabs = this;
    m_menu = GetMenuMgr()->BuildPopupMenu(&g_layerMenu);
    GetMenuMgr()->TrackPopupMenu(mapToGlobal(event->position().toPoint()));
}

void CLayerTabCtrl::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
}

void CLayerTabCtrl::NewLayer()
{
    CLayerSettingsDlg dialog(nullptr, window());
    if (RunDialog(dialog) == QDialog::Accepted)
        GetLayerNameList()->AddLayer(dialog.GetName(), dialog.GetVisible(), dialog.GetEnable());
    UpdateLayerTabs();
}

void CLayerTabCtrl::EditLayer()
{
    if (m_rightClicked < 0)
        return;
    CModelingLayer* layer = GetModelManager()->GetLayerAt(m_rightClicked);
    if (layer == nullptr)
        return;
    CLayerSettingsDlg dialog(layer, window());
    if (RunDialog(dialog) == QDialog::Accepted)
        UpdateLayerTabs();
}

void CLayerTabCtrl::DeleteLayer()
{
    if (m_rightClicked < 0)
        return;
    CModelManager* model = GetModelManager();
    CModelingLayer* layer = model->GetLayerAt(m_rightClicked);
    if (model->GetLayerCount() == 0 || layer == nullptr || layer == model->GetCurrentLayer()) {
        GetMessageHelper()->Warning(kCurrentLayerId);
        return;
    }
    const std::string name = layer->GetName();
    if (GetLayerNameList()->CountShapes(name) > 0) {
        GetMessageHelper()->Warning(kLayerHasShapesId);
        return;
    }
    GetLayerNameList()->RemoveLayer(name);
    UpdateLayerTabs();
}
