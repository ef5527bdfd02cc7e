#include "app/HelpTopics.h"

#include "FloorPlan/Dialogs/AngleDimScaleDlg.h"
#include "FloorPlan/Dialogs/AreasPerimetersDlg.h"
#include "FloorPlan/Dialogs/BlueprintScaleDlg.h"
#include "FloorPlan/Dialogs/CircleRoomSettingsDlg.h"
#include "FloorPlan/Dialogs/ClosetSettingsDlg.h"
#include "FloorPlan/Dialogs/CommentSettingsDlg.h"
#include "FloorPlan/Dialogs/DoorSettingsDlg.h"
#include "FloorPlan/Dialogs/HallwaySettingsDlg.h"
#include "FloorPlan/Dialogs/ImageScaleSettingsDlg.h"
#include "FloorPlan/Dialogs/LandingSettingsDlg.h"
#include "FloorPlan/Dialogs/LayoutDirectionDlg.h"
#include "FloorPlan/Dialogs/RoomSettingsDlg.h"
#include "FloorPlan/Dialogs/RotateShapeDlg.h"
#include "FloorPlan/Dialogs/SetWallLayerDlg.h"
#include "FloorPlan/Dialogs/StairwayPropertiesDlg.h"
#include "FloorPlan/Dialogs/StairwaySettingsDlg.h"
#include "FloorPlan/Dialogs/StepsPerBreakDlg.h"
#include "FloorPlan/Dialogs/WindowSettingsDlg.h"
#include "FloorPlan/Panels/LayerSettingsDlg.h"
#include "app/AboutDlg.h"
#include "app/AgreementViewDlg.h"
#include "app/CommandIds.h"
#include "app/QuickStartGuideDlg.h"
#include "app/SearchProjectDlg.h"
#include "app/online/AccountSetupDlg.h"
#include "dialogs/customer/CustomerDatabaseDlg.h"
#include "dialogs/customer/CustomerDatabasePage.h"
#include "dialogs/customer/CustomerInfoDlg.h"
#include "dialogs/customer/LoadFromOutlookDlg.h"
#include "dialogs/materials/MaterialPropertySheet.h"
#include "dialogs/materials/SetTilePatternDlg.h"
#include "dialogs/materials/TileEditorDlg.h"
#include "dialogs/project/CustomInfoPage.h"
#include "dialogs/project/JobSiteInfoPage.h"
#include "dialogs/project/ProjectInfoPage.h"
#include "dialogs/project/ProjectInfomationSheet.h"
#include "dialogs/room/RoomBasicPage.h"
#include "dialogs/room/RoomCeilingPage.h"
#include "dialogs/room/RoomFloorPage.h"
#include "dialogs/room/RoomPropertySheet.h"
#include "dialogs/room/RoomWallPage.h"
#include "dialogs/settings/MeasurePage.h"
#include "dialogs/settings/SysDefRoomSizePage.h"
#include "dialogs/settings/SysFontPage.h"
#include "dialogs/settings/SysMatLayoutPage.h"
#include "dialogs/settings/SysProjectDirPage.h"
#include "dialogs/settings/SysSettingDlg.h"
#include "dialogs/settings/UserInfoPage.h"
#include "reports/print/MultiPagePreviewView.h"
#include "reports/print/PrintOptionsDlg.h"
#include "reports/print/ReportPrintingDlg.h"
#include "reports/proposal/ProposalDlg.h"
#include "reports/proposal/ProposalPrintSettingsDlg.h"

#include <QWidget>

#include <typeindex>
#include <typeinfo>

namespace {

constexpr unsigned int Cmd(int id)
{
    return kHelpCommandBase + static_cast<unsigned int>(id);
}

constexpr unsigned int Dlg(unsigned int templateId)
{
    return kHelpResourceBase + templateId;
}

using namespace TslCmd;

constexpr HelpTopic kTopics[] = {
    { Cmd(kCmdUploadProject), "online.html#upload" },
    { Cmd(kCmdAreasPerimeters), "room-properties.html#areas" },
    { Cmd(kCmdRoomProperties), "room-properties.html" },
    { Cmd(kCmdSetTilePattern), "tile-editor.html#tile-pattern" },
    { Cmd(kCmdStairwayAreasPerimeters), "room-properties.html#areas" },
    { Cmd(kCmdStairwayProperties), "room-properties.html#stairway" },
    { Cmd(kCmdSetWallLayer), "room-properties.html#wall-layers" },
    { Cmd(kCmdImportQuillmere), "files.html#import" },
    { Cmd(kCmdImportImage), "takeoff.html#import-image" },
    { Cmd(kCmdExportJpg), "files.html#export" },
    { Cmd(kCmdProjectInformation), "project-information.html" },
    { Cmd(kCmdSearchProject), "files.html#search" },
    { Cmd(kCmdSystemSettings), "system-settings.html" },
    { Cmd(kCmdMaterialDatabaseOnly), "material-database.html" },
    { Cmd(kCmdShowLabel), "view.html#room-control" },
    { Cmd(kCmdShowDimension), "view.html#room-control" },
    { Cmd(kCmdMaterialDatabase), "material-database.html" },
    { Cmd(kCmdTakeoffScale), "takeoff.html#scale" },
    { Cmd(kCmdSwitchMode), "estimate.html#switch-mode" },
    { Cmd(kCmdProposalSheet), "proposal.html" },
    { Cmd(kCmdVisitServiceSite), "online.html#service" },
    { Cmd(kCmdProposal), "proposal.html" },
    { Cmd(kCmdReport), "print.html#report" },
    { Cmd(kCmdLayoutHorizontal), "estimate.html#direction" },
    { Cmd(kCmdLayoutVertical), "estimate.html#direction" },
    { Cmd(kCmdInsertRoom), "draw-room.html#rooms" },
    { Cmd(kCmdInsertHallway), "draw-room.html#rooms" },
    { Cmd(kCmdInsertCloset), "draw-room.html#rooms" },
    { Cmd(kCmdInsertStairway), "draw-room.html#stairway" },
    { Cmd(kCmdInsertLanding), "draw-room.html#rooms" },
    { Cmd(kCmdInsertFreeDrawing), "draw-room.html#free-drawing" },
    { Cmd(kCmdInsertComment), "comments-dimensions.html#comment" },
    { Cmd(kCmdInsertWindow), "doors-windows.html#windows" },
    { Cmd(kCmdInsertDoorway), "doors-windows.html#doors" },
    { Cmd(kCmdEstimateAutomatic), "estimate.html#automatic" },
    { Cmd(kCmdMaterialCombo), "assign-material.html" },
    { Cmd(kCmdArcWallMode), "draw-room.html#arc-wall" },
    { Cmd(kCmdZoomIn), "view.html#zoom" },
    { Cmd(kCmdZoomOut), "view.html#zoom" },
    { Cmd(kCmdZoomToFit), "view.html#zoom" },
    { Cmd(kCmdZoomToVertical), "view.html#zoom" },
    { Cmd(kCmdZoomToHorizontal), "view.html#zoom" },
    { Cmd(kCmdShowWall), "view.html#room-control" },
    { Cmd(kCmdShowCeiling), "view.html#room-control" },
    { Cmd(kCmdShowEstimates), "estimate.html#show" },
    { Cmd(kCmdShowWallSection), "view.html#room-control" },
    { Cmd(kCmdToggleImageBackground), "takeoff.html#background" },
    { Cmd(kCmdToggleTaskPanel), "view.html#bars" },
    { Cmd(kCmdEstimateHorizontal), "estimate.html#direction" },
    { Cmd(kCmdEstimateVertical), "estimate.html#direction" },
    { Cmd(kCmdMailProject), "files.html#mail" },
    { Cmd(kCmdProductUpdate), "online.html#update" },
    { Cmd(kCmdProductHome), "online.html#home" },
    { Cmd(kCmdCustomerDatabase), "project-information.html#customer-database" },
    { Cmd(kCmdAccountSetup), "online.html#account" },
    { Cmd(kCmdQuickStartGuide), "view.html#quick-start" },
    { Cmd(kCmdSoftwareAgreement), "online.html#agreement" },
    { Cmd(kCmdImportLegacy), "files.html#import" },
    { Cmd(kCmdStartDigitizer), "takeoff.html#digitizer" },
    { Cmd(kCmdTileEditor), "tile-editor.html" },
    { Cmd(kCmdArcWall), "draw-room.html#arc-wall" },
    { Cmd(kCmdInsertCircleRoom), "draw-room.html#rooms" },
    { Cmd(kCmdBlueprintScale), "takeoff.html#blueprint-scale" },
    { Cmd(kCmdZoomToRectangle), "view.html#zoom" },
    { Cmd(kCmdInsertDimension), "comments-dimensions.html#dimension" },
    { Cmd(kCmdFileNew), "files.html#new" },
    { Cmd(kCmdFileOpen), "files.html#open" },
    { Cmd(kCmdFileSave), "files.html#save" },
    { Cmd(kCmdFileSaveAs), "files.html#save" },
    { Cmd(kCmdPageSetup), "print.html#page-setup" },
    { Cmd(kCmdFilePrint), "print.html" },
    { Cmd(kCmdPrintPreview), "print.html#preview" },
    { Cmd(kCmdRecentFile1), "files.html#open" },
    { Cmd(kCmdCopy), "draw-room.html#edit" },
    { Cmd(kCmdCut), "draw-room.html#edit" },
    { Cmd(kCmdPaste), "draw-room.html#edit" },
    { Cmd(kCmdLayers), "view.html#layers" },
    { Cmd(kCmdUndo), "draw-room.html#edit" },
    { Cmd(kCmdSelectAll), "draw-room.html#edit" },
    { Cmd(kCmdAppExit), "files.html#save" },
    { Cmd(kCmdRedo), "draw-room.html#edit" },
    { Cmd(kCmdAbout), "online.html#about" },
    { Cmd(kCmdHelpTopics), "index.html" },
    { Cmd(kCmdViewToolbar), "view.html#bars" },
    { Cmd(kCmdViewStatusBar), "view.html#bars" },
    { Dlg(100), "online.html#about" },
    { Dlg(105), "project-information.html#project" },
    { Dlg(107), "project-information.html#customer" },
    { Dlg(160), "takeoff.html#scale" },
    { Dlg(161), "system-settings.html#folders" },
    { Dlg(162), "system-settings.html#fonts" },
    { Dlg(164), "system-settings.html#layout" },
    { Dlg(165), "system-settings.html#room-sizes" },
    { Dlg(169), "print.html#report" },
    { Dlg(179), "room-properties.html#areas" },
    { Dlg(182), "project-information.html#customer-database" },
    { Dlg(185), "project-information.html#customer-database" },
    { Dlg(190), "project-information.html#customer-database" },
    { Dlg(191), "files.html#search" },
    { Dlg(197), "print.html#options" },
    { Dlg(201), "draw-room.html#rooms" },
    { Dlg(202), "draw-room.html#rooms" },
    { Dlg(203), "assign-material.html#layout-direction" },
    { Dlg(204), "draw-room.html#rooms" },
    { Dlg(206), "draw-room.html#stairway" },
    { Dlg(208), "doors-windows.html#windows" },
    { Dlg(209), "draw-room.html#rooms" },
    { Dlg(210), "comments-dimensions.html#comment" },
    { Dlg(211), "doors-windows.html#doors" },
    { Dlg(219), "room-properties.html#basic" },
    { Dlg(220), "room-properties.html#borders" },
    { Dlg(221), "room-properties.html#walls" },
    { Dlg(222), "room-properties.html#ceiling" },
    { Dlg(223), "room-properties.html#stairway" },
    { Dlg(224), "online.html#account" },
    { Dlg(226), "view.html#layers" },
    { Dlg(227), "system-settings.html#measurement" },
    { Dlg(228), "system-settings.html#user" },
    { Dlg(229), "proposal.html" },
    { Dlg(230), "project-information.html#job-site" },
    { Dlg(279), "room-properties.html#steps" },
    { Dlg(281), "tile-editor.html#tile-pattern" },
    { Dlg(327), "online.html#agreement" },
    { Dlg(352), "draw-room.html#rooms" },
    { Dlg(353), "takeoff.html#blueprint-scale" },
    { Dlg(357), "takeoff.html#scale" },
    { Dlg(363), "proposal.html#print-settings" },
    { Dlg(364), "room-properties.html#turn" },
    { Dlg(370), "room-properties.html#wall-layers" },
    { Dlg(500), "project-information.html#customer-database" },
    { Dlg(501), "tile-editor.html" },
};

struct WindowHelp {
    std::type_index type;
    unsigned int context;
};

// The windows with a topic. Pages come before their sheets, so that a page
// of a sheet answers with its own topic.
const WindowHelp kWindows[] = {
    { typeid(CAboutDlg), Dlg(100) },
    { typeid(CProjectInfoPage), Dlg(105) },
    { typeid(CCustomInfoPage), Dlg(107) },
    { typeid(CAngleDimScaleDlg), Dlg(160) },
    { typeid(CSysProjectDirPage), Dlg(161) },
    { typeid(CSysFontPage), Dlg(162) },
    { typeid(CSysMatLayoutPage), Dlg(164) },
    { typeid(CSysDefRoomSizePage), Dlg(165) },
    { typeid(CReportPrintingDlg), Dlg(169) },
    { typeid(CAreasPerimetersDlg), Dlg(179) },
    { typeid(CLoadFromOutlookDlg), Dlg(182) },
    { typeid(CCustomerDatabaseDlg), Dlg(185) },
    { typeid(CCustomerInfoDlg), Dlg(190) },
    { typeid(CSearchProjectDlg), Dlg(191) },
    { typeid(CPrintOptionsDlg), Dlg(197) },
    { typeid(CHallwaySettingsDlg), Dlg(201) },
    { typeid(CLandingSettingsDlg), Dlg(202) },
    { typeid(CLayoutDirectionDlg), Dlg(203) },
    { typeid(CRoomSettingsDlg), Dlg(204) },
    { typeid(CStairwaySettingsDlg), Dlg(206) },
    { typeid(CWindowSettingsDlg), Dlg(208) },
    { typeid(CClosetSettingsDlg), Dlg(209) },
    { typeid(CCommentSettingsDlg), Dlg(210) },
    { typeid(CDoorSettingsDlg), Dlg(211) },
    { typeid(CRoomBasicPage), Dlg(219) },
    { typeid(CRoomFloorPage), Dlg(220) },
    { typeid(CRoomWallPage), Dlg(221) },
    { typeid(CRoomCeilingPage), Dlg(222) },
    { typeid(CStairwayPropertiesDlg), Dlg(223) },
    { typeid(CAccountSetupDlg), Dlg(224) },
    { typeid(CLayerSettingsDlg), Dlg(226) },
    { typeid(CMeasurePage), Dlg(227) },
    { typeid(CUserInfoPage), Dlg(228) },
    { typeid(CProposalDlg), Dlg(229) },
    { typeid(CJobSiteInfoPage), Dlg(230) },
    { typeid(CStepsPerBreakDlg), Dlg(279) },
    { typeid(CSetTilePatternDlg), Dlg(281) },
    { typeid(CAgreementViewDlg), Dlg(327) },
    { typeid(CCircleRoomSettingsDlg), Dlg(352) },
    { typeid(CBlueprintScaleDlg), Dlg(353) },
    { typeid(CImageScaleSettingsDlg), Dlg(357) },
    { typeid(CProposalPrintSettingsDlg), Dlg(363) },
    { typeid(CRotateShapeDlg), Dlg(364) },
    { typeid(CSetWallLayerDlg), Dlg(370) },
    { typeid(CCustomerDatabasePage), Dlg(500) },
    { typeid(CTileEditorDlg), Dlg(501) },
    // Sheets without a page of their own answer with the command that opens
    // them.
    { typeid(CSysSettingDlg), Cmd(kCmdSystemSettings) },
    { typeid(CProjectInfomationSheet), Cmd(kCmdProjectInformation) },
    { typeid(CRoomPropertySheet), Cmd(kCmdRoomProperties) },
    { typeid(CMaterialPropertySheet), Cmd(kCmdMaterialDatabase) },
    { typeid(CMultiPagePreviewView), Cmd(kCmdPrintPreview) },
    { typeid(CQuickStartGuideDlg), Cmd(kCmdQuickStartGuide) },
};

unsigned int ContextOfType(const QWidget& widget)
{
    const std::type_index type(typeid(widget));
    for (const WindowHelp& window : kWindows) {
        if (window.type == type)
            return window.context;
    }
    return 0;
}

} // namespace

std::span<const HelpTopic> HelpTopics()
{
    return kTopics;
}

const char* FindHelpPage(unsigned int context)
{
    for (const HelpTopic& topic : kTopics) {
        if (topic.context == context)
            return topic.page;
    }
    return nullptr;
}

unsigned int HelpContextOfWidget(const QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        if (const unsigned int context = ContextOfType(*widget))
            return context;
    }
    return 0;
}
