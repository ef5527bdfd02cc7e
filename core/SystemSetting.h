#pragma once

#include <string>
#include <vector>

class CFontDesc;
class CMaterialBase;
class CObjectList;

// Every user setting of the system in one process-wide record. Values live in
// memory; the settings file is read into the store at start-up and written
// from it at exit through these getters and setters. Lengths are tenths of a
// millimetre; flags are 0 off, non-zero on. Setters store the value unchanged
// unless their comment says otherwise.
class CSystemSetting {
public:
    CSystemSetting();
    CSystemSetting(const CSystemSetting&) = delete;
    CSystemSetting& operator=(const CSystemSetting&) = delete;

    // Measurement system: 1 metric, 2 US (feet and inches). Choosing metric
    // turns inch fractions off first. Unit: 1 inch, 11 metre, 12 centimetre,
    // 13 millimetre, 0 default. Fraction: 1 shows 1/64-inch fractions.
    virtual int GetGridScale() const { return m_gridScale; }
    virtual void SetGridScale(int value) { m_gridScale = value; }
    virtual int GetMeasurementUnit() const { return m_measurementUnit; }
    virtual void SetMeasurementUnit(int value) { m_measurementUnit = value; }
    virtual int GetMeasurementSystem() const { return m_measurementSystem; }
    virtual void SetMeasurementSystem(int value);
    virtual int GetMeasurementFraction() const { return m_measurementFraction; }
    virtual void SetMeasurementFraction(int value) { m_measurementFraction = value; }
    virtual const std::string& GetCurrencySymbol() const { return m_currencySymbol; }
    virtual void SetCurrencySymbol(const std::string& value) { m_currencySymbol = value; }
    virtual int GetDisplayEntitySizes() const { return m_displayEntitySizes; }
    virtual void SetDisplayEntitySizes(int value) { m_displayEntitySizes = value; }
    virtual int GetShowWallBase() const { return m_showWallBase; }
    virtual void SetShowWallBase(int value) { m_showWallBase = value; }
    virtual int GetShowExpandWallCeiling() const { return m_showExpandWallCeiling; }
    virtual void SetShowExpandWallCeiling(int value) { m_showExpandWallCeiling = value; }
    virtual int GetAllowDuplicateRoomLabel() const { return m_allowDuplicateRoomLabel; }
    virtual void SetAllowDuplicateRoomLabel(int value) { m_allowDuplicateRoomLabel = value; }
    virtual int GetAutoAlign() const { return m_autoAlign; }
    virtual void SetAutoAlign(int value) { m_autoAlign = value; }
    virtual int GetDefWallThick() const { return m_defWallThick; }
    virtual void SetDefWallThick(int value) { m_defWallThick = value; }
    virtual const std::string& GetDefFreeDrawLabel() const { return m_defFreeDrawLabel; }
    virtual void SetDefFreeDrawLabel(const std::string& value) { m_defFreeDrawLabel = value; }
    virtual int GetDefRoomWidth() const { return m_defRoomWidth; }
    virtual void SetDefRoomWidth(int value) { m_defRoomWidth = value; }
    virtual int GetDefRoomLength() const { return m_defRoomLength; }
    virtual void SetDefRoomLength(int value) { m_defRoomLength = value; }
    virtual const std::string& GetDefRoomLabel() const { return m_defRoomLabel; }
    virtual void SetDefRoomLabel(const std::string& value) { m_defRoomLabel = value; }
    virtual int GetDefHallwayWidth() const { return m_defHallwayWidth; }
    virtual void SetDefHallwayWidth(int value) { m_defHallwayWidth = value; }
    virtual int GetDefHallwayLength() const { return m_defHallwayLength; }
    virtual void SetDefHallwayLength(int value) { m_defHallwayLength = value; }
    virtual const std::string& GetDefHallwayLabel() const { return m_defHallwayLabel; }
    virtual void SetDefHallwayLabel(const std::string& value) { m_defHallwayLabel = value; }
    virtual int GetDefClosetWidth() const { return m_defClosetWidth; }
    virtual void SetDefClosetWidth(int value) { m_defClosetWidth = value; }
    virtual int GetDefClosetLength() const { return m_defClosetLength; }
    virtual void SetDefClosetLength(int value) { m_defClosetLength = value; }
    virtual const std::string& GetDefClosetLabel() const { return m_defClosetLabel; }
    virtual void SetDefClosetLabel(const std::string& value) { m_defClosetLabel = value; }
    virtual int GetDefLandingWidth() const { return m_defLandingWidth; }
    virtual void SetDefLandingWidth(int value) { m_defLandingWidth = value; }
    virtual int GetDefLandingLength() const { return m_defLandingLength; }
    virtual void SetDefLandingLength(int value) { m_defLandingLength = value; }
    virtual const std::string& GetDefLandingLabel() const { return m_defLandingLabel; }
    virtual void SetDefLandingLabel(const std::string& value) { m_defLandingLabel = value; }
    virtual int GetDefStairwayWidth() const { return m_defStairwayWidth; }
    virtual void SetDefStairwayWidth(int value) { m_defStairwayWidth = value; }
    virtual int GetDefStairwayLength() const { return m_defStairwayLength; }
    virtual void SetDefStairwayLength(int value) { m_defStairwayLength = value; }
    virtual int GetDefStairwayHeight() const { return m_defStairwayHeight; }
    virtual void SetDefStairwayHeight(int value) { m_defStairwayHeight = value; }
    virtual int GetDefStairwayStairs() const { return m_defStairwayStairs; }
    virtual void SetDefStairwayStairs(int value) { m_defStairwayStairs = value; }
    virtual const std::string& GetDefStairwayLabel() const { return m_defStairwayLabel; }
    virtual void SetDefStairwayLabel(const std::string& value) { m_defStairwayLabel = value; }
    virtual const std::string& GetUserFirstName() const { return m_userFirstName; }
    virtual void SetUserFirstName(const std::string& value) { m_userFirstName = value; }
    virtual const std::string& GetUserLastName() const { return m_userLastName; }
    virtual void SetUserLastName(const std::string& value) { m_userLastName = value; }
    virtual const std::string& GetCompanyName() const { return m_companyName; }
    virtual void SetCompanyName(const std::string& value) { m_companyName = value; }
    virtual const std::string& GetCompanyLogoPath() const { return m_companyLogoPath; }
    virtual int SetCompanyLogoPath(const std::string& value)
    {
        m_companyLogoPath = value;
        return 1;
    }
    virtual const std::string& GetUserEmailAddress() const { return m_userEmailAddress; }
    virtual void SetUserEmailAddress(const std::string& value) { m_userEmailAddress = value; }
    virtual const std::string& GetUserStreet() const { return m_userStreet; }
    virtual void SetUserStreet(const std::string& value) { m_userStreet = value; }
    virtual const std::string& GetUserCity() const { return m_userCity; }
    virtual void SetUserCity(const std::string& value) { m_userCity = value; }
    virtual const std::string& GetUserState() const { return m_userState; }
    virtual void SetUserState(const std::string& value) { m_userState = value; }
    virtual const std::string& GetUserZip() const { return m_userZip; }
    virtual void SetUserZip(const std::string& value) { m_userZip = value; }
    virtual const std::string& GetUserTel() const { return m_userTel; }
    virtual void SetUserTel(const std::string& value) { m_userTel = value; }
    virtual const std::string& GetUserCell() const { return m_userCell; }
    virtual void SetUserCell(const std::string& value) { m_userCell = value; }
    virtual const std::string& GetUserFax() const { return m_userFax; }
    virtual void SetUserFax(const std::string& value) { m_userFax = value; }
    virtual const std::string& GetUserCompanyWebsite() const { return m_userCompanyWebsite; }
    virtual void SetUserCompanyWebsite(const std::string& value) { m_userCompanyWebsite = value; }
    virtual const std::string& GetUserNote1() const { return m_userNote1; }
    virtual void SetUserNote1(const std::string& value) { m_userNote1 = value; }
    virtual const std::string& GetUserNote2() const { return m_userNote2; }
    virtual void SetUserNote2(const std::string& value) { m_userNote2 = value; }
    virtual const std::string& GetPocketPcSyncDir() const { return m_pocketPcSyncDir; }
    virtual void SetPocketPcSyncDir(const std::string& value) { m_pocketPcSyncDir = value; }
    virtual const std::string& GetDefPlanImageFile() const { return m_defPlanImageFile; }
    virtual void SetDefPlanImageFile(const std::string& value) { m_defPlanImageFile = value; }
    virtual const std::string& GetExportDiagramImageDir() const { return m_exportDiagramImageDir; }
    virtual void SetExportDiagramImageDir(const std::string& value) { m_exportDiagramImageDir = value; }
    virtual int GetUseDefaultRoomType() const { return m_useDefaultRoomType; }
    virtual void SetUseDefaultRoomType(int value) { m_useDefaultRoomType = value; }
    virtual int GetSaveBkImgToFile() const { return m_saveBkImgToFile; }
    virtual void SetSaveBkImgToFile(int value) { m_saveBkImgToFile = value; }
    virtual int GetUsedDefMaterial() const { return m_usedDefMaterial; }
    virtual void SetUsedDefMaterial(int value) { m_usedDefMaterial = value; }
    virtual int GetLayoutOverlap() const { return m_layoutOverlap; }
    virtual void SetLayoutOverlap(int value) { m_layoutOverlap = value; }
    virtual int GetAutomaticEstimate() const { return m_automaticEstimate; }
    virtual void SetAutomaticEstimate(int value) { m_automaticEstimate = value; }
    virtual int GetEnableRollAllocation() const { return m_enableRollAllocation; }
    virtual void SetEnableRollAllocation(int value) { m_enableRollAllocation = value; }
    virtual int GetIgnoreDoorArea() const { return m_ignoreDoorArea; }
    virtual void SetIgnoreDoorArea(int value) { m_ignoreDoorArea = value; }
    // 0 opens the size dialogs of new rooms, stairways, doors and windows with
    // empty size fields.
    virtual int GetPrefillOpeningSizes() const { return m_prefillOpeningSizes; }
    virtual void SetPrefillOpeningSizes(int value) { m_prefillOpeningSizes = value; }
    virtual int GetOptimizeTSeam() const { return m_optimizeTSeam; }
    virtual void SetOptimizeTSeam(int value) { m_optimizeTSeam = value; }
    virtual int GetShowCostAndProfit() const { return m_showCostAndProfit; }
    virtual void SetShowCostAndProfit(int value) { m_showCostAndProfit = value; }
    virtual int GetHideCutLabelForPieceSize() const { return m_hideCutLabelForPieceSize; }
    virtual void SetHideCutLabelForPieceSize(int value) { m_hideCutLabelForPieceSize = value; }
    virtual int GetLayoutWithNotSeams() const { return m_layoutWithNotSeams; }
    virtual void SetLayoutWithNotSeams(int value) { m_layoutWithNotSeams = value; }
    virtual const std::string& GetProjectNamePrefix() const { return m_projectNamePrefix; }
    virtual int SetProjectNamePrefix(const std::string& value)
    {
        m_projectNamePrefix = value;
        return 1;
    }
    virtual int GetDisplayGrid() const { return m_displayGrid; }
    virtual void SetDisplayGrid(int value) { m_displayGrid = value; }
    virtual int GetShowWizard() const { return m_showWizard; }
    virtual void SetShowWizard(int value) { m_showWizard = value; }
    virtual int GetPageMarginLeft() const { return m_pageMarginLeft; }
    virtual void SetPageMarginLeft(int value) { m_pageMarginLeft = value; }
    virtual int GetPageMarginRight() const { return m_pageMarginRight; }
    virtual void SetPageMarginRight(int value) { m_pageMarginRight = value; }
    virtual int GetPageMarginTop() const { return m_pageMarginTop; }
    virtual void SetPageMarginTop(int value) { m_pageMarginTop = value; }
    virtual int GetPageMarginBottom() const { return m_pageMarginBottom; }
    virtual void SetPageMarginBottom(int value) { m_pageMarginBottom = value; }
    virtual int GetPrintProjectInfo() const { return m_printProjectInfo; }
    virtual void SetPrintProjectInfo(int value) { m_printProjectInfo = value; }
    virtual int GetDrawRandomPattern() const { return m_drawRandomPattern; }
    virtual void SetDrawRandomPattern(int value) { m_drawRandomPattern = value; }

    // The label lists: the store's own lists of heap-allocated std::string.
    // Callers may add, remove and reorder entries; an entry a caller removes
    // is the caller's to delete.
    virtual CObjectList* GetRoomLabelList() { return m_roomLabels; }
    virtual CObjectList* GetHallwayLabelList() { return m_hallwayLabels; }
    virtual CObjectList* GetClosetLabelList() { return m_closetLabels; }
    virtual CObjectList* GetLandingLabelList() { return m_landingLabels; }
    virtual CObjectList* GetStairwayLabelList() { return m_stairwayLabels; }
    virtual CObjectList* GetDoorLabelList() { return m_doorLabels; }
    virtual CObjectList* GetWindowLabelList() { return m_windowLabels; }
    // Job status and installer names, built on the first call.
    virtual CObjectList* GetJobStatusList();
    virtual CObjectList* GetInstallerList();

    virtual const std::string& GetDefDoorLabel() const { return m_defDoorLabel; }
    virtual const std::string& GetDefWindowLabel() const { return m_defWindowLabel; }

    // The folder of project files; until one is set, the default project
    // folder (created when missing). Returns 1.
    virtual const std::string& GetProjectHomeDir();
    virtual int SetProjectHomeDir(const std::string& folder);

    // The default material, kept by its id: the material of the installed
    // database with that id, when the use-default-material flag is on; null
    // otherwise or once the database no longer holds it. Setting it also makes
    // it the database's current material (index 0 when it is not there).
    virtual CMaterialBase* GetDefaultMaterial();
    virtual void SetDefaultMaterial(CMaterialBase* material);
    // The id kept for the default material, -1 for none.
    int GetDefaultMaterialId() const { return m_defaultMaterialId; }

    // A length text. A text that is not a length or that is longer than
    // 10,000 ft is replaced by the formatted 10,000 ft.
    virtual const std::string& GetDefaultRollLength() const { return m_defaultRollLength; }
    virtual void SetDefaultRollLength(const std::string& text);

    // Fonts: made on first read when none is set ("Times New Roman", 9
    // points; the proposal font 18). The store frees the descriptors it made
    // itself at exit, also those replaced meanwhile, so a pointer it handed
    // out stays valid. A descriptor given to a setter stays its maker's (the
    // settings file reader's are owned by the font list); null brings the
    // default back at the next read.
    virtual CFontDesc* GetLabelFont();
    virtual void SetLabelFont(CFontDesc* font);
    virtual CFontDesc* GetDimensionFont();
    virtual void SetDimensionFont(CFontDesc* font);
    virtual CFontDesc* GetCutListFont();
    virtual void SetCutListFont(CFontDesc* font);
    virtual CFontDesc* GetOtherFont();
    virtual void SetOtherFont(CFontDesc* font);
    virtual CFontDesc* GetReportFont();
    virtual void SetReportFont(CFontDesc* font);
    virtual void SetWorksheetFont(CFontDesc* font);
    virtual CFontDesc* GetWorksheetFont();
    virtual void SetProposalFont(CFontDesc* font);
    virtual CFontDesc* GetProposalFont();

    // Tax rates in percent. The setters read "8.25%" or a bare "8.25"; a text
    // that is neither keeps the rate.
    virtual float GetTaxRate() const { return m_taxRate; }
    virtual void SetTaxRate(const std::string& text);
    virtual float GetSecondTaxRate() const { return m_secondTaxRate; }
    virtual void SetSecondTaxRate(const std::string& text);

    virtual ~CSystemSetting();

    // Puts every setting back to its default (the program's start-up state).
    void ResetToDefaults();

private:
    enum FontSlot {
        kLabelFont,
        kDimensionFont,
        kCutListFont,
        kOtherFont,
        kReportFont,
        kWorksheetFont,
        kProposalFont,
        kFontCount
    };

    CFontDesc* GetFontIn(FontSlot slot);
    void SetFontIn(FontSlot slot, CFontDesc* font);
    void BuildLists();
    void FreeLists();

    int m_gridScale = 9144;
    int m_measurementUnit = 0;
    int m_measurementSystem = 2;
    int m_measurementFraction = 0;
    std::string m_currencySymbol;
    int m_displayEntitySizes = 1;
    int m_showWallBase = 1;
    int m_showExpandWallCeiling = 0;
    int m_allowDuplicateRoomLabel = 0;
    int m_autoAlign = 1;
    int m_defWallThick = 1524;
    std::string m_defFreeDrawLabel { "Rm" };
    int m_defRoomWidth = 36576;
    int m_defRoomLength = 35560;
    std::string m_defRoomLabel { "Room1" };
    int m_defHallwayWidth = 8128;
    int m_defHallwayLength = 20320;
    std::string m_defHallwayLabel { "Hallway1" };
    int m_defClosetWidth = 30480;
    int m_defClosetLength = 10160;
    std::string m_defClosetLabel { "Closet1" };
    int m_defLandingWidth = 10160;
    int m_defLandingLength = 15240;
    std::string m_defLandingLabel { "Landing1" };
    int m_defStairwayWidth = 12192;
    int m_defStairwayLength = 2794;
    int m_defStairwayHeight = 1651;
    int m_defStairwayStairs = 16;
    std::string m_defStairwayLabel { "Stairway1" };
    std::string m_userFirstName;
    std::string m_userLastName;
    std::string m_companyName;
    std::string m_companyLogoPath;
    std::string m_userEmailAddress;
    std::string m_userStreet;
    std::string m_userCity;
    std::string m_userState;
    std::string m_userZip;
    std::string m_userTel;
    std::string m_userCell;
    std::string m_userFax;
    std::string m_userCompanyWebsite;
    std::string m_userNote1;
    std::string m_userNote2;
    std::string m_pocketPcSyncDir;
    std::string m_defPlanImageFile;
    std::string m_exportDiagramImageDir;
    int m_useDefaultRoomType = 1;
    int m_saveBkImgToFile = 1;
    int m_usedDefMaterial = 1;
    int m_layoutOverlap = 1;
    int m_automaticEstimate = 1;
    int m_enableRollAllocation = 0;
    int m_ignoreDoorArea = 0;
    int m_prefillOpeningSizes = 1;
    int m_optimizeTSeam = 0;
    int m_showCostAndProfit = 1;
    int m_hideCutLabelForPieceSize = 1;
    int m_layoutWithNotSeams = 0;
    std::string m_projectNamePrefix { "New Project" };
    int m_displayGrid = 1;
    int m_showWizard = 1;
    int m_pageMarginLeft = 127;
    int m_pageMarginRight = 127;
    int m_pageMarginTop = 127;
    int m_pageMarginBottom = 127;
    int m_printProjectInfo = 1;
    int m_drawRandomPattern = 1;
    std::string m_defDoorLabel { "door" };
    std::string m_defWindowLabel { "window" };
    std::string m_projectHomeDir;
    int m_defaultMaterialId = -1;
    std::string m_defaultRollLength { "5000'0\"" };
    float m_taxRate = 8.25f;
    float m_secondTaxRate = 0.0f;
    CFontDesc* m_fonts[kFontCount] = {};
    std::vector<CFontDesc*> m_madeFonts;
    CObjectList* m_roomLabels = nullptr;
    CObjectList* m_hallwayLabels = nullptr;
    CObjectList* m_closetLabels = nullptr;
    CObjectList* m_landingLabels = nullptr;
    CObjectList* m_stairwayLabels = nullptr;
    CObjectList* m_doorLabels = nullptr;
    CObjectList* m_windowLabels = nullptr;
    CObjectList* m_jobStatuses = nullptr;
    CObjectList* m_installers = nullptr;
};

// The one store, made on first use with every default and kept until exit.
CSystemSetting* GetSystemSetting();

// The user's documents folder (as the desktop's user-dirs.dirs names it,
// else ~/Documents), a slash and "My TSL Project", created when missing;
// empty when it cannot be made.
std::string GetDefaultProjectHomeDir();

// 1 when the list holds the text: exactly when exact is non-zero, otherwise
// without regard to (ASCII) case. 0 for an empty text or a null list.
int FindString(const std::string& text, CObjectList* list, int exact);
// Appends a heap copy of a non-empty text that the list does not hold (case
// ignored) and returns 1; otherwise 0.
int AddUniqueString(const std::string& text, CObjectList* list);
