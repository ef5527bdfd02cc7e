#include "FloorPlan/Panels/LayerTabCtrl.h"

#include "FloorPlan/Panels/LayerSettingsDlg.h"
#include "TslModel/document/LayerNameList.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/document/ModelingLayer.h"
#include "platform/MainFrameRefresh.h"
#include "platform/MessageHelper.h"
#include "platform/qt/DialogRunner.h"
#include "projectfile/AppUtil.h"

#include <QMenu>
#include <QMouseEvent>

namespace {

constexpr unsigned int kCurrentLayerId = 41494u;
constexpr unsigned int kLayerHasShapesId = 41495u;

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

void CLayerTabCtrl::mousePressEvent(QMouseEvent* event)
{
    QTabBar::mousePressEvent(event);
    if (event->button() != Qt::RightButton)
        return;
    const int index = tabAt(event->position().toPoint());
    if (index < 0)
        return;
    m_rightClicked = index;
    if (m_menu == nullptr) {
        m_menu = new QMenu(this);
        m_menu->addAction(tr("Add Layer"), this, &CLayerTabCtrl::NewLayer)->setData(kCmdAddLayer);
        m_menu->addAction(tr("Edit Layer"), this, &CLayerTabCtrl::EditLayer)->setData(kCmdEditLayer);
        m_menu->addAction(tr("Delete Layer"), this, &CLayerTabCtrl::DeleteLayer)->setData(kCmdDeleteLayer);
    }
    m_menu->popup(mapToGlobal(event->position().toPoint()));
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
