#pragma once

// The program's command ids. Menus, the toolbar, the task panel and popup
// menus all name their commands by these numbers, so an id never changes
// meaning; new commands take new numbers. They live in their own namespace:
// other layers name a few of the same commands for themselves.
namespace TslCmd {

// File
constexpr int kCmdFileNew = 57600;
constexpr int kCmdFileOpen = 57601;
constexpr int kCmdFileSave = 57603;
constexpr int kCmdFileSaveAs = 57604;
constexpr int kCmdPageSetup = 57606;
constexpr int kCmdFilePrint = 57607;
constexpr int kCmdPrintPreview = 57609;
constexpr int kCmdRecentFile1 = 57616; // the four recent files follow in order
constexpr int kRecentFileCount = 4;
constexpr int kCmdAppExit = 57665;
constexpr int kCmdImportQuillmere = 32772;
constexpr int kCmdImportLegacy = 32860;
constexpr int kCmdImportImage = 32773;
constexpr int kCmdImportDodge = 32950;
constexpr int kCmdImportPdf = 32925;
constexpr int kCmdImportCad = 32943;
constexpr int kCmdExportJpg = 32774;
constexpr int kCmdSearchProject = 32778;
constexpr int kCmdSystemSettings = 32779;
constexpr int kCmdCustomerDatabase = 32854;
constexpr int kCmdMaterialDatabase = 32784;
constexpr int kCmdMaterialDatabaseOnly = 32780; // the sheet without refilling the combo

// Edit
constexpr int kCmdUndo = 57643;
constexpr int kCmdRedo = 57644;
constexpr int kCmdCut = 57635;
constexpr int kCmdCopy = 57634;
constexpr int kCmdPaste = 57637;
constexpr int kCmdSelectAll = 32789;

// View
constexpr int kCmdViewToolbar = 59392;
constexpr int kCmdViewStatusBar = 59393;
constexpr int kCmdToggleTaskPanel = 32840;
constexpr int kCmdZoomIn = 32824;
constexpr int kCmdZoomOut = 32825;
constexpr int kCmdZoomToFit = 32826;
constexpr int kCmdZoomToVertical = 32827;
constexpr int kCmdZoomToHorizontal = 32828;
constexpr int kCmdZoomToRectangle = 32951;
constexpr int kCmdShowLabel = 32781;
constexpr int kCmdShowDimension = 32782;
constexpr int kCmdShowCutLinks = 32783; // no menu item
constexpr int kCmdShowWallSection = 32835;
constexpr int kCmdShowWall = 32829;
constexpr int kCmdShowCeiling = 32830;
constexpr int kCmdQuickStartGuide = 32857;
constexpr int kCmdLayers = 57642; // no menu item

// Project
constexpr int kCmdProjectInformation = 32776;
constexpr int kCmdMailProject = 32845;
constexpr int kCmdStartDigitizer = 32861;
constexpr int kCmdBlueprintScale = 32942;
constexpr int kCmdTileEditor = 32865;

// Insert
constexpr int kCmdInsertRoom = 32802;
constexpr int kCmdInsertHallway = 32803;
constexpr int kCmdInsertCloset = 32804;
constexpr int kCmdInsertStairway = 32805;
constexpr int kCmdInsertLanding = 32806;
constexpr int kCmdInsertCircleRoom = 32926;
constexpr int kCmdInsertFreeDrawing = 32807;
constexpr int kCmdInsertDimension = 41798;
constexpr int kCmdInsertComment = 32808;
constexpr int kCmdInsertDoorway = 32810;
constexpr int kCmdInsertWindow = 32809;
constexpr int kCmdArcWall = 32913;
constexpr int kCmdArcWallMode = 32823; // the toolbar's arc-wall button
constexpr int kCmdTakeoffScale = 32785;
constexpr int kCmdToggleImageBackground = 32836;

// Estimate and quote
constexpr int kCmdEstimateAutomatic = 32814;
constexpr int kCmdEstimateHorizontal = 32843;
constexpr int kCmdEstimateVertical = 32844;
constexpr int kCmdLayoutHorizontal = 32793; // toolbar and task panel
constexpr int kCmdLayoutVertical = 32794; // toolbar and task panel
constexpr int kCmdShowEstimates = 32833;
constexpr int kCmdSwitchMode = 32786;
constexpr int kCmdProposalSheet = 32787;
constexpr int kCmdProposal = 32792; // toolbar and task panel
constexpr int kCmdReport = 32842;

// Online service
constexpr int kCmdVisitServiceSite = 32788;
constexpr int kCmdUploadProject = 1332;
constexpr int kCmdAccountSetup = 32855;

// Help
constexpr int kCmdHelpTopics = 57667;
constexpr int kCmdHelp = 57670;
constexpr int kCmdDefaultHelp = 57671;
constexpr int kCmdContextHelp = 57669;
constexpr int kCmdProductHome = 32851;
constexpr int kCmdProductUpdate = 32849;
constexpr int kCmdSoftwareAgreement = 32858;
constexpr int kCmdAbout = 57664;

// The floor plan's popup rows that the main window runs.
constexpr int kCmdAreasPerimeters = 1428;
constexpr int kCmdSaveToTemplate = 1429;
constexpr int kCmdRoomProperties = 1430;
constexpr int kCmdSetTilePattern = 1431;
constexpr int kCmdStairwayAreasPerimeters = 1827;
constexpr int kCmdStairwayProperties = 1828;
constexpr int kCmdSetWallLayer = 1934;

// The toolbar's two combo boxes.
constexpr int kCmdZoomCombo = 32816;
constexpr int kCmdMaterialCombo = 32817;

// The buttons of the second toolbar, which is never shown; they do nothing.
constexpr int kCmdSecondToolbarFirst = 32873;
constexpr int kCmdSecondToolbarLast = 32887;

} // namespace TslCmd
