#include "projectfile/SystemSettingXml.h"

#include "core/AppFolders.h"
#include "core/FontDesc.h"
#include "core/FontFactory.h"
#include "core/FontList.h"
#include "core/ObjectList.h"
#include "core/StringList.h"
#include "core/SystemSetting.h"
#include "core/UnitService.h"
#include "materials/Material.h"
#include "materials/MaterialDatabase.h"
#include "platform/MainFrameRefresh.h"
#include "platform/MessageHelper.h"
#include "projectfile/DamagedFiles.h"
#include "projectfile/MaterialIds.h"
#include "projectfile/MaterialXml.h"
#include "projectfile/xml/TagList.h"
#include "projectfile/xml/XMLFormatList.h"
#include "projectfile/xml/XMLReader.h"
#include "projectfile/xml/XMLWriter.h"

#include <filesystem>
#include <utility>

namespace {

constexpr unsigned int kSaveFailed = 41603u;

const CTagList* Child(const CXMLFormatList* children, const char* name)
{
    return children ? children->FindByName(name) : nullptr;
}

void AppendText(CXMLFormatList* children, const char* name, const CAttrString& value)
{
    auto* node = new CTagList();
    node->SetName(name);
    node->AppendValue(value);
    children->AddTail(node);
}

void AppendInt(CXMLFormatList* children, const char* name, int value)
{
    AppendText(children, name, CAttrString(static_cast<std::int32_t>(value)));
}

// A present element whose text is "-" and digits alone (or empty, 0).
template <typename Setter> void ReadLenient(const CXMLFormatList* children, const char* name, Setter set)
{
    const CTagList* node = Child(children, name);
    if (node && node->Value().IsInteger())
        set(node->Value().ToInt());
}

// As ReadLenient, but a text that fails the test throws 41446.
template <typename Setter> void ReadStrict(const CXMLFormatList* children, const char* name, Setter set)
{
    if (const CTagList* node = Child(children, name))
        set(node->Value().ToInt());
}

template <typename Setter> void ReadText(const CXMLFormatList* children, const char* name, Setter set)
{
    if (const CTagList* node = Child(children, name))
        set(node->Value().str());
}

struct EnumName {
    int value;
    const char* text;
};

constexpr EnumName kSystems[] = { { 0, "tslMSDefault" }, { 1, "tslMSMetric" }, { 2, "tslMSUS" } };
constexpr EnumName kUnits[] = { { 0, "tslMUDefault" }, { 1, "tslMUInch" }, { 11, "tslMUMeter" },
    { 12, "tslMUCentimeter" }, { 13, "tslMUMillimeter" } };
constexpr EnumName kFractions[] = { { 0, "tslMFNoUsed" }, { 1, "tslMF64" } };

template <std::size_t N> CAttrString EnumToText(const EnumName (&table)[N], int value)
{
    for (const EnumName& entry : table)
        if (entry.value == value)
            return CAttrString(entry.text);
    return CAttrString();
}

template <std::size_t N> int EnumFromText(const EnumName (&table)[N], const CAttrString& text)
{
    for (const EnumName& entry : table)
        if (text == entry.text)
            return entry.value;
    return 0;
}

CAttrString PercentText(float value)
{
    CAttrString text = CAttrString::FromFloat(value, 4);
    text.Append("%");
    return text;
}

struct FontRow {
    const char* element;
    CFontDesc* (CSystemSetting::*get)();
    void (CSystemSetting::*set)(CFontDesc*);
};

constexpr FontRow kFonts[] = {
    { "labelfont", &CSystemSetting::GetLabelFont, &CSystemSetting::SetLabelFont },
    { "dimensionfont", &CSystemSetting::GetDimensionFont, &CSystemSetting::SetDimensionFont },
    { "defcutlistfont", &CSystemSetting::GetCutListFont, &CSystemSetting::SetCutListFont },
    { "defotherfonts", &CSystemSetting::GetOtherFont, &CSystemSetting::SetOtherFont },
    { "reportfont", &CSystemSetting::GetReportFont, &CSystemSetting::SetReportFont },
    { "proposalfont", &CSystemSetting::GetProposalFont, &CSystemSetting::SetProposalFont },
    { "worksheetfont", &CSystemSetting::GetWorksheetFont, &CSystemSetting::SetWorksheetFont },
};

// One drawing default: an integer (flag or length) or a text, or the label
// list of a kind.
struct DrawingRow {
    enum Kind { Integer, Text, List } kind;
    const char* element;
    int (CSystemSetting::*getInt)() const = nullptr;
    void (CSystemSetting::*setInt)(int) = nullptr;
    const std::string& (CSystemSetting::*getText)() const = nullptr;
    void (CSystemSetting::*setText)(const std::string&) = nullptr;
    CObjectList* (CSystemSetting::*getList)() = nullptr;
    const char* listKind = nullptr;
};

DrawingRow IntRow(const char* element, int (CSystemSetting::*get)() const, void (CSystemSetting::*set)(int))
{
    return DrawingRow { DrawingRow::Integer, element, get, set };
}

DrawingRow TextRow(const char* element, const std::string& (CSystemSetting::*get)() const,
    void (CSystemSetting::*set)(const std::string&))
{
    return DrawingRow { DrawingRow::Text, element, nullptr, nullptr, get, set };
}

DrawingRow ListRow(const char* kind, CObjectList* (CSystemSetting::*get)())
{
    return DrawingRow { DrawingRow::List, nullptr, nullptr, nullptr, nullptr, nullptr, get, kind };
}

const std::vector<DrawingRow>& DrawingRows()
{
    using S = CSystemSetting;
    static const std::vector<DrawingRow> rows = {
        IntRow("displayentitysizesflag", &S::GetDisplayEntitySizes, &S::SetDisplayEntitySizes),
        IntRow("showwallbaseflag", &S::GetShowWallBase, &S::SetShowWallBase),
        IntRow("showexpandwallceilingflag", &S::GetShowExpandWallCeiling, &S::SetShowExpandWallCeiling),
        IntRow("allowduplicateroomlabel", &S::GetAllowDuplicateRoomLabel, &S::SetAllowDuplicateRoomLabel),
        IntRow("autoalgin", &S::GetAutoAlign, &S::SetAutoAlign),
        IntRow("defwallthick", &S::GetDefWallThick, &S::SetDefWallThick),
        TextRow("deffreedrawlabel", &S::GetDefFreeDrawLabel, &S::SetDefFreeDrawLabel),
        IntRow("defroomwidth", &S::GetDefRoomWidth, &S::SetDefRoomWidth),
        IntRow("defroomlength", &S::GetDefRoomLength, &S::SetDefRoomLength),
        TextRow("defroomlabel", &S::GetDefRoomLabel, &S::SetDefRoomLabel),
        ListRow("room", &S::GetRoomLabelList),
        IntRow("defhallwaywidth", &S::GetDefHallwayWidth, &S::SetDefHallwayWidth),
        IntRow("defhallwaylength", &S::GetDefHallwayLength, &S::SetDefHallwayLength),
        TextRow("defhallwaylabel", &S::GetDefHallwayLabel, &S::SetDefHallwayLabel),
        ListRow("hallway", &S::GetHallwayLabelList),
        IntRow("defclosetwidth", &S::GetDefClosetWidth, &S::SetDefClosetWidth),
        IntRow("defclosetlength", &S::GetDefClosetLength, &S::SetDefClosetLength),
        TextRow("defclosetlabel", &S::GetDefClosetLabel, &S::SetDefClosetLabel),
        ListRow("closet", &S::GetClosetLabelList),
        IntRow("deflandingwidth", &S::GetDefLandingWidth, &S::SetDefLandingWidth),
        IntRow("deflandinglength", &S::GetDefLandingLength, &S::SetDefLandingLength),
        TextRow("deflandinglabel", &S::GetDefLandingLabel, &S::SetDefLandingLabel),
        ListRow("landing", &S::GetLandingLabelList),
        IntRow("defstairwaywidth", &S::GetDefStairwayWidth, &S::SetDefStairwayWidth),
        IntRow("defstairwayheight", &S::GetDefStairwayHeight, &S::SetDefStairwayHeight),
        IntRow("defstairwaylength", &S::GetDefStairwayLength, &S::SetDefStairwayLength),
        IntRow("defstairwaystairs", &S::GetDefStairwayStairs, &S::SetDefStairwayStairs),
        TextRow("defstairwaylabel", &S::GetDefStairwayLabel, &S::SetDefStairwayLabel),
        ListRow("stairway", &S::GetStairwayLabelList),
        ListRow("door", &S::GetDoorLabelList),
        ListRow("window", &S::GetWindowLabelList),
    };
    return rows;
}

struct UserRow {
    const char* element;
    const std::string& (CSystemSetting::*get)() const;
    void (*set)(CSystemSetting&, const std::string&);
};

template <void (CSystemSetting::*Set)(const std::string&)>
void CallSetter(CSystemSetting& settings, const std::string& value)
{
    (settings.*Set)(value);
}

template <int (CSystemSetting::*Set)(const std::string&)>
void CallIntSetter(CSystemSetting& settings, const std::string& value)
{
    (settings.*Set)(value);
}

const UserRow kUserRows[] = {
    { "userfirstname", &CSystemSetting::GetUserFirstName, &CallSetter<&CSystemSetting::SetUserFirstName> },
    { "userlastname", &CSystemSetting::GetUserLastName, &CallSetter<&CSystemSetting::SetUserLastName> },
    { "by_company", &CSystemSetting::GetCompanyName, &CallSetter<&CSystemSetting::SetCompanyName> },
    { "companylogopath", &CSystemSetting::GetCompanyLogoPath,
        &CallIntSetter<&CSystemSetting::SetCompanyLogoPath> },
    { "useremailaddress", &CSystemSetting::GetUserEmailAddress,
        &CallSetter<&CSystemSetting::SetUserEmailAddress> },
    { "userstreet", &CSystemSetting::GetUserStreet, &CallSetter<&CSystemSetting::SetUserStreet> },
    { "usercity", &CSystemSetting::GetUserCity, &CallSetter<&CSystemSetting::SetUserCity> },
    { "userstate", &CSystemSetting::GetUserState, &CallSetter<&CSystemSetting::SetUserState> },
    { "userzip", &CSystemSetting::GetUserZip, &CallSetter<&CSystemSetting::SetUserZip> },
    { "usertel", &CSystemSetting::GetUserTel, &CallSetter<&CSystemSetting::SetUserTel> },
    { "usercell", &CSystemSetting::GetUserCell, &CallSetter<&CSystemSetting::SetUserCell> },
    { "userfax", &CSystemSetting::GetUserFax, &CallSetter<&CSystemSetting::SetUserFax> },
    { "usercompanywebsite", &CSystemSetting::GetUserCompanyWebsite,
        &CallSetter<&CSystemSetting::SetUserCompanyWebsite> },
    { "usernote1", &CSystemSetting::GetUserNote1, &CallSetter<&CSystemSetting::SetUserNote1> },
    { "usernote2", &CSystemSetting::GetUserNote2, &CallSetter<&CSystemSetting::SetUserNote2> },
};

void ReadDefaultMaterial(CSystemSetting* settings, const CXMLFormatList* children)
{
    CMaterial* material = ReadMaterialEntryXml(Child(children, "material"));
    settings->SetDefaultMaterial(material);
    CMaterialDatabase* database = GetMaterialDatabase();
    if (settings->GetUsedDefMaterial()) {
        const int count = database->GetCount();
        if (count > 0) {
            if (!material) {
                database->SetCurrentIndex(count);
            } else {
                for (int i = 0; i < count; ++i) {
                    if (database->GetAt(i) == material) {
                        database->SetCurrentIndex(i);
                        break;
                    }
                }
            }
        }
    } else {
        database->SetCurrentIndex(0);
    }
    if (CMainFrameRefresh* frame = MainFrameRefreshSlot::Get())
        frame->FillMaterialCombo();
}

} // namespace

CAttrString MeasurementSystemToText(int system)
{
    return EnumToText(kSystems, system);
}
int MeasurementSystemFromText(const CAttrString& text)
{
    return EnumFromText(kSystems, text);
}
CAttrString MeasurementUnitToText(int unit)
{
    return EnumToText(kUnits, unit);
}
int MeasurementUnitFromText(const CAttrString& text)
{
    return EnumFromText(kUnits, text);
}
CAttrString MeasurementFractionToText(int fraction)
{
    return EnumToText(kFractions, fraction);
}
int MeasurementFractionFromText(const CAttrString& text)
{
    return EnumFromText(kFractions, text);
}

void WriteMeasurementSettings(CSystemSetting* settings, CXMLFormatList* children)
{
    if (!settings || !children)
        return;
    AppendInt(children, "gridscale", settings->GetGridScale());
    AppendText(children, "measurementunit", MeasurementUnitToText(settings->GetMeasurementUnit()));
    AppendText(children, "measurementsystem", MeasurementSystemToText(settings->GetMeasurementSystem()));
    AppendText(
        children, "measurementfraction", MeasurementFractionToText(settings->GetMeasurementFraction()));
    AppendText(children, "currencysymbol", settings->GetCurrencySymbol());
}

void ReadMeasurementSettings(CSystemSetting* settings, const CXMLFormatList* children)
{
    if (!settings || !children)
        return;
    ReadText(children, "currencysymbol", [&](const std::string& v) { settings->SetCurrencySymbol(v); });
    ReadLenient(children, "gridscale", [&](int v) { settings->SetGridScale(v); });
    if (const CTagList* node = Child(children, "measurementunit"))
        settings->SetMeasurementUnit(MeasurementUnitFromText(node->Value()));
    if (const CTagList* node = Child(children, "measurementfraction"))
        settings->SetMeasurementFraction(MeasurementFractionFromText(node->Value()));
    // After the fraction: choosing metric turns the fraction off.
    if (const CTagList* node = Child(children, "measurementsystem"))
        settings->SetMeasurementSystem(MeasurementSystemFromText(node->Value()));
}

void WriteFolderSettings(CSystemSetting* settings, CXMLFormatList* children)
{
    if (!settings || !children)
        return;
    AppendText(children, "projecthomedir", settings->GetProjectHomeDir());
    AppendText(children, "pocketpcsycndir", settings->GetPocketPcSyncDir());
    AppendText(children, "defplanimagefile", settings->GetDefPlanImageFile());
    AppendText(children, "exportdiagramimagedir", settings->GetExportDiagramImageDir());
    AppendInt(children, "savebkimgtofile", settings->GetSaveBkImgToFile());
}

void ReadFolderSettings(CSystemSetting* settings, const CXMLFormatList* children)
{
    if (!settings || !children)
        return;
    ReadText(children, "projecthomedir", [&](const std::string& v) { settings->SetProjectHomeDir(v); });
    ReadText(children, "pocketpcsycndir", [&](const std::string& v) { settings->SetPocketPcSyncDir(v); });
    ReadText(children, "defplanimagefile", [&](const std::string& v) { settings->SetDefPlanImageFile(v); });
    ReadText(children, "exportdiagramimagedir",
        [&](const std::string& v) { settings->SetExportDiagramImageDir(v); });
    ReadStrict(children, "savebkimgtofile", [&](int v) { settings->SetSaveBkImgToFile(v); });
}

void WriteEstimatorSettings(CSystemSetting* settings, CXMLFormatList* children)
{
    if (!settings || !children)
        return;
    AppendInt(children, "useddefmaterialflag", settings->GetUsedDefMaterial());
    AppendInt(children, "layoutoverlapflag", settings->GetLayoutOverlap());
    AppendInt(children, "qutomaticestimateflag", settings->GetAutomaticEstimate());
    AppendInt(children, "optimizetseamflag", settings->GetOptimizeTSeam());
    AppendText(children, "defaultrolllength", settings->GetDefaultRollLength());
    AppendInt(children, "enablerollallocation", settings->GetEnableRollAllocation());
    if (auto* material = dynamic_cast<CMaterial*>(settings->GetDefaultMaterial())) {
        CTagList* node = WriteMaterialXml(material);
        node->SetName("material");
        children->AddTail(node);
    }
    AppendInt(children, "ignoredoorarea", settings->GetIgnoreDoorArea());
    AppendInt(children, "showcostandprofit", settings->GetShowCostAndProfit());
    AppendInt(children, "ifhidecutlabelforpiecesize", settings->GetHideCutLabelForPieceSize());
    AppendInt(children, "drawrandompattern", settings->GetDrawRandomPattern());
}

void ReadEstimatorSettings(CSystemSetting* settings, const CXMLFormatList* children)
{
    if (!settings || !children)
        return;
    ReadLenient(children, "useddefmaterialflag", [&](int v) { settings->SetUsedDefMaterial(v); });
    ReadDefaultMaterial(settings, children);
    ReadLenient(children, "layoutoverlapflag", [&](int v) { settings->SetLayoutOverlap(v); });
    ReadLenient(children, "qutomaticestimateflag", [&](int v) { settings->SetAutomaticEstimate(v); });
    ReadLenient(children, "optimizetseamflag", [&](int v) { settings->SetOptimizeTSeam(v); });
    ReadText(children, "defaultrolllength", [&](const std::string& v) { settings->SetDefaultRollLength(v); });
    ReadStrict(children, "ignoredoorarea", [&](int v) { settings->SetIgnoreDoorArea(v); });
    ReadStrict(children, "showcostandprofit", [&](int v) { settings->SetShowCostAndProfit(v); });
    ReadStrict(children, "enablerollallocation", [&](int v) { settings->SetEnableRollAllocation(v); });
    ReadStrict(
        children, "ifhidecutlabelforpiecesize", [&](int v) { settings->SetHideCutLabelForPieceSize(v); });
    ReadStrict(children, "drawrandompattern", [&](int v) { settings->SetDrawRandomPattern(v); });
}

CTagList* WriteFontXml(CFontDesc* font)
{
    if (!font)
        return nullptr;
    auto* node = new CTagList(CAttrString("font"));
    node->SetAttribute("textcolor", CAttrString::FromColor(font->GetColor()));
    node->SetAttribute("backgroundcolor", CAttrString::FromColor(font->GetColor2()));
    node->SetAttribute("size", CAttrString(static_cast<std::int32_t>(font->GetPointSize())));
    node->SetAttribute("name", CAttrString(font->GetFaceName()));
    node->SetAttribute("weight", CAttrString(static_cast<std::int32_t>(font->GetWeight())));
    node->SetAttribute("italic", CAttrString(static_cast<std::int32_t>(font->IsItalic())));
    return node;
}

void ReadFontAttributes(CFontDesc* font, const CTagList* node)
{
    if (!font || !node)
        return;
    const CAttrString text = node->GetAttribute("textcolor");
    if (text.IsColor())
        font->SetColor(text.ToColor());
    const CAttrString background = node->GetAttribute("backgroundcolor");
    if (background.IsColor())
        font->SetColor2(background.ToColor());
    const CAttrString size = node->GetAttribute("size");
    if (size.IsInteger())
        font->SetPointSize(size.ToInt());
    font->SetFaceName(node->GetAttribute("name").str());
    const CAttrString weight = node->GetAttribute("weight");
    if (weight.IsInteger())
        font->SetWeight(weight.ToInt());
    const CAttrString italic = node->GetAttribute("italic");
    if (italic.IsInteger())
        font->SetItalic(italic.ToInt());
}

CFontDesc* ReadFontXml(const CTagList* node)
{
    if (!node)
        return nullptr;
    CFontDesc* font = GetFontFactory()->CreateFont();
    if (!font)
        return nullptr;
    ReadFontAttributes(font, node);
    GetFontList()->Add(font);
    return font;
}

void WriteFontSettings(CSystemSetting* settings, CXMLFormatList* children)
{
    if (!settings || !children)
        return;
    for (const FontRow& row : kFonts) {
        if (CTagList* node = WriteFontXml((settings->*row.get)())) {
            node->SetName(row.element);
            children->AddTail(node);
        }
    }
}

void ReadFontSettings(CSystemSetting* settings, const CXMLFormatList* children)
{
    if (!settings || !children)
        return;
    for (const FontRow& row : kFonts)
        (settings->*row.set)(ReadFontXml(Child(children, row.element)));
}

CTagList* WriteLabelList(CObjectList* list, const std::string& kind)
{
    if (!list || kind.empty() || list->GetCount() == 0)
        return nullptr;
    auto* node = new CTagList();
    node->SetName(CAttrString(kind + "labellist"));
    const CAttrString entryName(kind + "label");
    for (int i = 0; i < list->GetCount(); ++i) {
        const auto* text = static_cast<const std::string*>(list->GetAt(i));
        node->AddChild(entryName, text ? CAttrString(*text) : CAttrString());
    }
    return node;
}

void ClearLabelList(CObjectList* list)
{
    ClearStringList(list);
}

void ReadLabelList(CObjectList* list, const CTagList* node)
{
    if (!list || !node || !node->GetChildList())
        return;
    ClearLabelList(list);
    const CXMLFormatList* children = node->GetChildList();
    for (POSITION position = children->GetHeadPosition(); position;) {
        const CTagList* child = children->GetNext(position);
        const std::string& text = child->Value().str();
        bool seen = false;
        for (int i = 0; i < list->GetCount() && !seen; ++i)
            seen = *static_cast<const std::string*>(list->GetAt(i)) == text;
        if (!seen)
            list->Add(new std::string(text));
    }
}

void WriteDrawingDefaults(CSystemSetting* settings, CXMLFormatList* children)
{
    if (!settings || !children)
        return;
    for (const DrawingRow& row : DrawingRows()) {
        switch (row.kind) {
        case DrawingRow::Integer:
            AppendInt(children, row.element, (settings->*row.getInt)());
            break;
        case DrawingRow::Text:
            AppendText(children, row.element, (settings->*row.getText)());
            break;
        case DrawingRow::List:
            if (CTagList* node = WriteLabelList((settings->*row.getList)(), row.listKind))
                children->AddTail(node);
            break;
        }
    }
}

void ReadDrawingDefaults(CSystemSetting* settings, const CXMLFormatList* children)
{
    if (!settings || !children)
        return;
    for (const DrawingRow& row : DrawingRows()) {
        switch (row.kind) {
        case DrawingRow::Integer:
            ReadLenient(children, row.element, [&](int v) { (settings->*row.setInt)(v); });
            break;
        case DrawingRow::Text:
            ReadText(children, row.element, [&](const std::string& v) { (settings->*row.setText)(v); });
            break;
        case DrawingRow::List: {
            const std::string name = std::string(row.listKind) + "labellist";
            ReadLabelList((settings->*row.getList)(), Child(children, name.c_str()));
            break;
        }
        }
    }
}

void WriteUserInfo(CSystemSetting* settings, CXMLFormatList* children)
{
    if (!settings || !children)
        return;
    for (const UserRow& row : kUserRows)
        AppendText(children, row.element, (settings->*row.get)());
}

void ReadUserInfo(CSystemSetting* settings, const CXMLFormatList* children)
{
    if (!settings || !children)
        return;
    for (const UserRow& row : kUserRows)
        ReadText(children, row.element, [&](const std::string& v) { row.set(*settings, v); });
}

CTagList* WritePageSetup(CSystemSetting* settings)
{
    if (!settings)
        return nullptr;
    auto* node = new CTagList(CAttrString("pagesetup"));
    node->SetAttribute("left", CAttrString(static_cast<std::int32_t>(settings->GetPageMarginLeft())));
    node->SetAttribute("right", CAttrString(static_cast<std::int32_t>(settings->GetPageMarginRight())));
    node->SetAttribute("top", CAttrString(static_cast<std::int32_t>(settings->GetPageMarginTop())));
    node->SetAttribute("bottom", CAttrString(static_cast<std::int32_t>(settings->GetPageMarginBottom())));
    return node;
}

void ReadPageSetup(CSystemSetting* settings, const CXMLFormatList* children)
{
    const CTagList* node = Child(children, "pagesetup");
    if (!settings || !node)
        return;
    settings->SetPageMarginLeft(node->GetAttribute("left").ToInt());
    settings->SetPageMarginRight(node->GetAttribute("right").ToInt());
    settings->SetPageMarginTop(node->GetAttribute("top").ToInt());
    settings->SetPageMarginBottom(node->GetAttribute("bottom").ToInt());
}

CTagList* WriteSystemSettingsXml(CSystemSetting* settings)
{
    if (!settings)
        return nullptr;
    auto* node = new CTagList(CAttrString("systemsetting"));
    auto* children = new CXMLFormatList();
    node->SetChildList(children);
    WriteMeasurementSettings(settings, children);
    WriteFolderSettings(settings, children);
    WriteEstimatorSettings(settings, children);
    WriteFontSettings(settings, children);
    WriteDrawingDefaults(settings, children);
    WriteUserInfo(settings, children);
    children->AddTail(WritePageSetup(settings));
    AppendInt(children, "layoutwithnotseamsflag", settings->GetLayoutWithNotSeams());
    AppendText(children, "projectnameprefix", settings->GetProjectNamePrefix());
    AppendText(children, "taxrate", PercentText(settings->GetTaxRate()));
    AppendText(children, "secondtaxrate", PercentText(settings->GetSecondTaxRate()));
    AppendInt(children, "displaygridflag", settings->GetDisplayGrid());
    AppendInt(children, "showwizardflag", settings->GetShowWizard());
    return node;
}

void ReadSystemSettingsXml(CSystemSetting* settings, const CTagList* node)
{
    if (!settings || !node)
        return;
    const CXMLFormatList* children = node->GetChildList();
    if (!children)
        return;
    ReadMeasurementSettings(settings, children);
    ReadFolderSettings(settings, children);
    ReadEstimatorSettings(settings, children);
    ReadFontSettings(settings, children);
    ReadDrawingDefaults(settings, children);
    ReadUserInfo(settings, children);
    ReadPageSetup(settings, children);
    ReadStrict(children, "layoutwithnotseamsflag", [&](int v) { settings->SetLayoutWithNotSeams(v); });
    ReadText(children, "projectnameprefix", [&](const std::string& v) { settings->SetProjectNamePrefix(v); });
    // The file always writes the percent sign: a rate without it is not one
    // this file wrote, and leaves the rate as it was (the store's setter
    // would also take a bare number as typed in a dialog).
    auto readRate = [&](const char* name, void (CSystemSetting::*set)(const std::string&)) {
        ReadText(children, name, [&](const std::string& v) {
            float rate = 0.0f;
            if (GetUnitService()->ParsePercent(v, rate))
                (settings->*set)(v);
        });
    };
    readRate("taxrate", &CSystemSetting::SetTaxRate);
    readRate("secondtaxrate", &CSystemSetting::SetSecondTaxRate);
    ReadStrict(children, "displaygridflag", [&](int v) { settings->SetDisplayGrid(v); });
    ReadStrict(children, "showwizardflag", [&](int v) { settings->SetShowWizard(v); });
}

std::string GetSystemSettingFilePath()
{
    return GetAppDataPath(kAppDataSystemSetting);
}

bool LoadSystemSettingFile(const std::string& path)
{
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        return true;
    try {
        CXMLFormatList document;
        CXMLReader reader(path, document);
        const CTagList* project = document.FindByName("project");
        const CTagList* section = project ? project->FindChild("systemsetting") : nullptr;
        ReadSystemSettingsXml(GetSystemSetting(), section);
        return true;
    } catch (const std::exception& caught) {
        // The settings applied so far stay; the file itself must not be
        // replaced unseen by what was read of it.
        NoteDamagedFile(path, caught.what());
        return false;
    }
}

bool SaveSystemSettingFile(const std::string& path)
{
    try {
        SetAsideDamagedFile(path);
        ResetMaterialToId();
        CXMLFormatList document;
        document.AddTail(WriteSystemSettingsXml(GetSystemSetting()));
        CXMLWriter writer(path);
        writer.WriteDocument(document, true);
        return true;
    } catch (const std::exception&) {
        GetMessageHelper()->Warning(kSaveFailed);
        return false;
    }
}
