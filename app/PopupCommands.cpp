#include "app/PopupCommands.h"

#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "FloorPlan/Dialogs/AreasPerimetersDlg.h"
#include "FloorPlan/Dialogs/SetWallLayerDlg.h"
#include "FloorPlan/Dialogs/StairwayPropertiesDlg.h"
#include "TslModel/plan/StairwayShape.h"
#include "dialogs/materials/SetTilePatternDlg.h"
#include "dialogs/room/RoomPropertySheet.h"
#include "FloorPlan/State/StateFunctions.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/shapes/ShapeKinds.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "platform/qt/DialogRunner.h"
#include "projectfile/ProjectState.h"

#include <QAction>
#include <QDialog>

#include <vector>

CPopupCommands::CPopupCommands(CCommandTable* table)
    : m_table(table)
{
    m_table->SetHandler(TslCmd::kCmdRoomProperties, &CPopupCommands::RoomProperties);
    m_table->SetHandler(TslCmd::kCmdSetTilePattern, &CPopupCommands::SetTilePattern);
    m_table->SetHandler(TslCmd::kCmdStairwayProperties, &CPopupCommands::StairwayProperties);
    m_table->SetHandler(TslCmd::kCmdAreasPerimeters, &CPopupCommands::AreasPerimeters);
    m_table->SetHandler(TslCmd::kCmdStairwayAreasPerimeters, &CPopupCommands::AreasPerimeters);
    m_table->SetHandler(TslCmd::kCmdSetWallLayer, &CPopupCommands::SetWallLayer);
    MenuCommandTargetSlot::Install(this);
}

CPopupCommands::~CPopupCommands()
{
    if (MenuCommandTargetSlot::Get() == this) {
        MenuCommandTargetSlot::Install(nullptr);
    }
}

bool CPopupCommands::IsCommandEnabled(int id)
{
    QAction* action = m_table->Action(id);
    if (action == nullptr) {
        return false;
    }
    m_table->UpdateAction(id);
    return action->isEnabled();
}

void CPopupCommands::RunCommand(int id)
{
    m_table->Trigger(id);
}

void CPopupCommands::RoomProperties()
{
    CModelManager* model = GetModelManager();
    std::vector<CRoomShape*> rooms;
    for (int i = 0; i < model->GetSelectionCount(); ++i) {
        CShape* shape = model->GetSelectedAt(i);
        if (shape != nullptr && shape->GetType() == TSL_SHAPE_ROOM) {
            if (CRoomShape* room = AsRoom(shape)) {
                rooms.push_back(room);
            }
        }
    }
    // One sheet after the other, in selection order.
    for (CRoomShape* room : rooms) {
        if (RunRoomPropertySheet(room) == QDialog::Accepted) {
            SetProjectModified(1);
        }
    }
    RepaintActiveView();
}

void CPopupCommands::SetTilePattern()
{
    CSetTilePatternDlg dialog;
    if (RunDialog(dialog) == QDialog::Accepted) {
        SetProjectModified(1);
    }
    RepaintActiveView();
}

void CPopupCommands::StairwayProperties()
{
    CModelManager* model = GetModelManager();
    for (int i = 0; i < model->GetSelectionCount(); ++i) {
        auto* stairway = dynamic_cast<CStairwayShape*>(model->GetSelectedAt(i));
        if (stairway == nullptr)
            continue;
        if (RunStairwayPropertiesDialog(stairway) == QDialog::Accepted)
            stairway->NotifyChanged();
        break;
    }
    RepaintActiveView();
}

void CPopupCommands::AreasPerimeters()
{
    RunAreasPerimetersDialog(FindAreasPerimetersShape());
}

void CPopupCommands::SetWallLayer()
{
    RunSetWallLayerForSelection();
}
