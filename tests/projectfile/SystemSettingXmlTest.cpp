#include "projectfile/SystemSettingXml.h"

#include "FileSizeLimit.h"
#include "MaterialSectionFixture.h"
#include "SectionTestSupport.h"
#include "TempFolder.h"

#include "core/ActivityLog.h"
#include "core/FontDesc.h"
#include "core/FontFactory.h"
#include "core/ObjectList.h"
#include "projectfile/MaterialXml.h"
#include "projectfile/xml/TextException.h"
#include "support/FakeMessageBox.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Entries(CObjectList* list)
{
    std::vector<std::string> out;
    for (int i = 0; i < list->GetCount(); ++i)
        out.push_back(*static_cast<std::string*>(list->GetAt(i)));
    return out;
}

std::vector<std::string> ChildNames(const CTagList* node)
{
    std::vector<std::string> names;
    const CXMLFormatList* children = node ? node->GetChildList() : nullptr;
    for (POSITION p = children ? children->GetHeadPosition() : nullptr; p;)
        names.push_back(children->GetNext(p)->Name().str());
    return names;
}

class SystemSettingFileTest : public MaterialSectionTest {
protected:
    CSystemSetting* Settings() { return GetSystemSetting(); }

    // Reads a systemsetting element made of the given children's text.
    void ReadChildren(const std::string& children)
    {
        ParsedSection parsed("<systemsetting>" + children + "</systemsetting>");
        ReadSystemSettingsXml(Settings(), parsed.Root());
    }

    // Like the load at start-up, with the error it ends in (0 for none).
    unsigned int ReadChildrenCatching(const std::string& children)
    {
        try {
            ReadChildren(children);
        } catch (const CTextException& error) {
            return error.GetId();
        }
        return 0;
    }

    TempFolder m_folder;
};

TEST_F(SystemSettingFileTest, FreshStoreWritesEightyElementsInFileOrder)
{
    CTagList* node = WriteSystemSettingsXml(Settings());
    const std::vector<std::string> expected = { "gridscale", "measurementunit", "measurementsystem",
        "measurementfraction", "currencysymbol", "projecthomedir", "pocketpcsycndir", "defplanimagefile",
        "exportdiagramimagedir", "savebkimgtofile", "useddefmaterialflag", "layoutoverlapflag",
        "qutomaticestimateflag", "optimizetseamflag", "defaultrolllength", "enablerollallocation",
        "ignoredoorarea", "showcostandprofit", "ifhidecutlabelforpiecesize", "drawrandompattern", "labelfont",
        "dimensionfont", "defcutlistfont", "defotherfonts", "reportfont", "proposalfont", "worksheetfont",
        "displayentitysizesflag", "showwallbaseflag", "showexpandwallceilingflag", "allowduplicateroomlabel",
        "autoalgin", "defwallthick", "deffreedrawlabel", "defroomwidth", "defroomlength", "defroomlabel",
        "roomlabellist", "defhallwaywidth", "defhallwaylength", "defhallwaylabel", "hallwaylabellist",
        "defclosetwidth", "defclosetlength", "defclosetlabel", "closetlabellist", "deflandingwidth",
        "deflandinglength", "deflandinglabel", "landinglabellist", "defstairwaywidth", "defstairwayheight",
        "defstairwaylength", "defstairwaystairs", "defstairwaylabel", "stairwaylabellist", "doorlabellist",
        "windowlabellist", "userfirstname", "userlastname", "by_company", "companylogopath",
        "useremailaddress", "userstreet", "usercity", "userstate", "userzip", "usertel", "usercell",
        "userfax", "usercompanywebsite", "usernote1", "usernote2", "pagesetup", "layoutwithnotseamsflag",
        "projectnameprefix", "taxrate", "secondtaxrate", "displaygridflag", "showwizardflag" };
    EXPECT_EQ(ChildNames(node), expected);
    EXPECT_EQ(node->GetChildValue("taxrate"), "8.2500%");
    EXPECT_EQ(node->GetChildValue("measurementsystem"), "tslMSUS");
    EXPECT_EQ(node->FindChild("pagesetup")->GetAttribute("left"), "127");
    EXPECT_EQ(node->FindChild("proposalfont")->GetAttribute("size"), "18");
    EXPECT_EQ(node->FindChild("roomlabellist")->CountChildren("roomlabel"), 27);
    delete node;
}

TEST_F(SystemSettingFileTest, SaveAndLoadGiveBackEverySetting)
{
    CSystemSetting* s = Settings();
    s->SetGridScale(6096);
    s->SetMeasurementUnit(12);
    s->SetMeasurementSystem(2);
    s->SetMeasurementFraction(1);
    s->SetCurrencySymbol("$ & <US>");
    s->SetPocketPcSyncDir("/sync");
    s->SetSaveBkImgToFile(0);
    s->SetLayoutOverlap(0);
    s->SetOptimizeTSeam(1);
    s->SetDefaultRollLength("150'0\"");
    s->SetEnableRollAllocation(1);
    s->SetIgnoreDoorArea(1);
    s->SetDrawRandomPattern(0);
    s->SetDefWallThick(2032);
    s->SetDefStairwayStairs(12);
    s->SetDefClosetLabel("Wardrobe");
    s->SetAutoAlign(0);
    ClearLabelList(s->GetDoorLabelList());
    s->GetDoorLabelList()->Add(new std::string("Front"));
    s->GetDoorLabelList()->Add(new std::string("Back"));
    s->SetUserCity("Dalton");
    s->SetCompanyName("Floors & Co");
    s->SetPageMarginTop(250);
    s->SetPageMarginBottom(-3);
    s->SetLayoutWithNotSeams(1);
    s->SetProjectNamePrefix("Job");
    s->SetTaxRate("7.125%");
    s->SetSecondTaxRate("1.5%");
    s->SetShowWizard(0);
    CFontDesc* font = GetFontFactory()->CreateFont();
    font->SetFaceName("DejaVu Sans");
    font->SetPointSize(11);
    font->SetColor(0x0000FF);
    font->SetColor2(0x00FF00);
    font->SetWeight(700);
    font->SetItalic(1);
    s->SetReportFont(font);
    CMaterial* carpet = AddMaterial("C1");
    AddMaterial("C2");
    s->SetDefaultMaterial(carpet);

    const std::string path = m_folder.File("SystemSetting.xml");
    ASSERT_TRUE(SaveSystemSettingFile(path));
    const std::string firstBytes = ReadBytes(path);

    s->ResetToDefaults();
    GetMaterialDatabase()->SetCurrentIndex(1);
    ASSERT_TRUE(LoadSystemSettingFile(path));

    EXPECT_EQ(s->GetGridScale(), 6096);
    EXPECT_EQ(s->GetMeasurementUnit(), 12);
    EXPECT_EQ(s->GetMeasurementFraction(), 1);
    EXPECT_EQ(s->GetCurrencySymbol(), "$ & <US>");
    EXPECT_EQ(s->GetPocketPcSyncDir(), "/sync");
    EXPECT_EQ(s->GetSaveBkImgToFile(), 0);
    EXPECT_EQ(s->GetLayoutOverlap(), 0);
    EXPECT_EQ(s->GetOptimizeTSeam(), 1);
    EXPECT_EQ(s->GetDefaultRollLength(), "150'0\"");
    EXPECT_EQ(s->GetEnableRollAllocation(), 1);
    EXPECT_EQ(s->GetIgnoreDoorArea(), 1);
    EXPECT_EQ(s->GetDrawRandomPattern(), 0);
    EXPECT_EQ(s->GetDefWallThick(), 2032);
    EXPECT_EQ(s->GetDefStairwayStairs(), 12);
    EXPECT_EQ(s->GetDefClosetLabel(), "Wardrobe");
    EXPECT_EQ(s->GetAutoAlign(), 0);
    EXPECT_EQ(Entries(s->GetDoorLabelList()), (std::vector<std::string> { "Front", "Back" }));
    EXPECT_EQ(Entries(s->GetRoomLabelList()).size(), 27u);
    EXPECT_EQ(s->GetUserCity(), "Dalton");
    EXPECT_EQ(s->GetCompanyName(), "Floors & Co");
    EXPECT_EQ(s->GetPageMarginLeft(), 127);
    EXPECT_EQ(s->GetPageMarginTop(), 250);
    EXPECT_EQ(s->GetPageMarginBottom(), -3);
    EXPECT_EQ(s->GetLayoutWithNotSeams(), 1);
    EXPECT_EQ(s->GetProjectNamePrefix(), "Job");
    EXPECT_FLOAT_EQ(s->GetTaxRate(), 7.125f);
    EXPECT_FLOAT_EQ(s->GetSecondTaxRate(), 1.5f);
    EXPECT_EQ(s->GetShowWizard(), 0);
    CFontDesc* report = s->GetReportFont();
    ASSERT_NE(report, font);
    EXPECT_EQ(report->GetFaceName(), "DejaVu Sans");
    EXPECT_EQ(report->GetPointSize(), 11);
    EXPECT_EQ(report->GetColor(), 0x0000FFu);
    EXPECT_EQ(report->GetColor2(), 0x00FF00u);
    EXPECT_EQ(report->GetWeight(), 700);
    EXPECT_EQ(report->IsItalic(), 1);
    // The default material is the database's own record again, and current.
    EXPECT_EQ(s->GetDefaultMaterial(), carpet);
    EXPECT_EQ(GetMaterialDatabase()->GetCount(), 2);
    EXPECT_EQ(GetMaterialDatabase()->GetCurrentIndex(), 0);

    ASSERT_TRUE(SaveSystemSettingFile(path));
    // Only the header's fresh id differs between two saves of the same store.
    auto body = [](const std::string& bytes) { return bytes.substr(bytes.find("<systemsetting")); };
    EXPECT_EQ(body(ReadBytes(path)), body(firstBytes));
    GetFontFactory()->ReleaseFont(font);
}

TEST_F(SystemSettingFileTest, LenientStrictAndEnumReads)
{
    Settings()->SetGridScale(100);
    ReadChildren("<gridscale>abc</gridscale><defwallthick>6in</defwallthick>");
    EXPECT_EQ(Settings()->GetGridScale(), 100);
    EXPECT_EQ(Settings()->GetDefWallThick(), 1524);
    ReadChildren("<gridscale></gridscale><defwallthick/>");
    EXPECT_EQ(Settings()->GetGridScale(), 0);
    EXPECT_EQ(Settings()->GetDefWallThick(), 0);

    ReadChildren("<measurementfraction>tslMF64</measurementfraction>"
                 "<measurementsystem>tslMSMetric</measurementsystem>"
                 "<measurementunit>tslMUFurlong</measurementunit>");
    EXPECT_EQ(Settings()->GetMeasurementSystem(), 1);
    EXPECT_EQ(Settings()->GetMeasurementFraction(), 0);
    EXPECT_EQ(Settings()->GetMeasurementUnit(), 0);

    Settings()->SetMeasurementUnit(2);
    CTagList* node = WriteSystemSettingsXml(Settings());
    EXPECT_EQ(node->GetChildValue("measurementunit"), "");
    EXPECT_EQ(node->GetChildValue("measurementsystem"), "tslMSMetric");
    delete node;

    ReadChildren("<taxrate> 6 %</taxrate><secondtaxrate>abc</secondtaxrate>");
    EXPECT_FLOAT_EQ(Settings()->GetTaxRate(), 6.0f);
    EXPECT_FLOAT_EQ(Settings()->GetSecondTaxRate(), 0.0f);
    // Without its percent sign a rate is no rate of this file.
    ReadChildren("<taxrate>8.25</taxrate><secondtaxrate>7.5%</secondtaxrate>");
    EXPECT_FLOAT_EQ(Settings()->GetTaxRate(), 6.0f);
    EXPECT_FLOAT_EQ(Settings()->GetSecondTaxRate(), 7.5f);
}

TEST_F(SystemSettingFileTest, StrictFailureEndsTheLoadKeepingWhatCameBefore)
{
    EXPECT_EQ(ReadChildrenCatching("<usercity>Dalton</usercity><defroomlabel>Den</defroomlabel>"
                                   "<layoutwithnotseamsflag>yes</layoutwithnotseamsflag>"
                                   "<projectnameprefix>Job</projectnameprefix>"
                                   "<showwizardflag>0</showwizardflag>"),
        41446u);
    EXPECT_EQ(Settings()->GetUserCity(), "Dalton");
    EXPECT_EQ(Settings()->GetDefRoomLabel(), "Den");
    EXPECT_EQ(Settings()->GetProjectNamePrefix(), "New Project");
    EXPECT_EQ(Settings()->GetShowWizard(), 1);

    Settings()->SetPageMarginBottom(99);
    EXPECT_EQ(ReadChildrenCatching("<pagesetup left=\"10\" right=\"20\" top=\"1.5\" bottom=\"30\"/>"
                                   "<displaygridflag>0</displaygridflag>"),
        41446u);
    EXPECT_EQ(Settings()->GetPageMarginLeft(), 10);
    EXPECT_EQ(Settings()->GetPageMarginRight(), 20);
    EXPECT_EQ(Settings()->GetPageMarginTop(), 127);
    EXPECT_EQ(Settings()->GetPageMarginBottom(), 99);
    EXPECT_EQ(Settings()->GetDisplayGrid(), 1);

    ReadChildren("<pagesetup left=\"200\"/>");
    EXPECT_EQ(Settings()->GetPageMarginLeft(), 200);
    EXPECT_EQ(Settings()->GetPageMarginRight(), 0);
    EXPECT_EQ(Settings()->GetPageMarginBottom(), 0);
}

TEST_F(SystemSettingFileTest, LabelListsTakeFirstAppearancesWhateverTheChildNames)
{
    ReadChildren("<roomlabellist><label>Kitchen</label><roomlabel>Office</roomlabel>"
                 "<x>Kitchen</x></roomlabellist><doorlabellist/>");
    EXPECT_EQ(Entries(Settings()->GetRoomLabelList()), (std::vector<std::string> { "Kitchen", "Office" }));
    // An element without children keeps the list.
    EXPECT_EQ(Settings()->GetDoorLabelList()->GetCount(), 10);

    ClearLabelList(Settings()->GetWindowLabelList());
    CTagList* node = WriteSystemSettingsXml(Settings());
    EXPECT_EQ(node->FindChild("windowlabellist"), nullptr);
    delete node;
}

TEST_F(SystemSettingFileTest, FontElementsResetMissingFontsAndApplyOnlyValidValues)
{
    CFontDesc* before = GetFontFactory()->CreateFont();
    before->SetPointSize(30);
    Settings()->SetProposalFont(before);
    ReadChildren("<labelfont name=\"Courier New\"/>"
                 "<reportfont textcolor=\"RGB(255,0,0)\" size=\"12pt\" weight=\"x\"/>"
                 "<worksheetfont textcolor=\"red\"/>");
    CFontDesc* label = Settings()->GetLabelFont();
    EXPECT_EQ(label->GetFaceName(), "Courier New");
    EXPECT_EQ(label->GetPointSize(), 0);
    EXPECT_EQ(label->GetWeight(), 0);
    EXPECT_EQ(label->IsItalic(), 0);
    EXPECT_EQ(label->GetColor(), 0u);
    EXPECT_EQ(label->GetColor2(), 0xFFFFFFu);
    EXPECT_EQ(Settings()->GetReportFont()->GetColor(), 0x0000FFu);
    EXPECT_EQ(Settings()->GetReportFont()->GetPointSize(), 9);
    EXPECT_EQ(Settings()->GetWorksheetFont()->GetColor(), 0u);
    EXPECT_EQ(Settings()->GetProposalFont()->GetFaceName(), "Times New Roman");
    EXPECT_EQ(Settings()->GetProposalFont()->GetPointSize(), 18);
    GetFontFactory()->ReleaseFont(before);
}

TEST_F(SystemSettingFileTest, DefaultMaterialPicksTheDatabaseEntry)
{
    AddMaterial("A");
    AddMaterial("B");
    GetMaterialDatabase()->SetCurrentIndex(0);
    ReadChildren("<useddefmaterialflag>1</useddefmaterialflag>");
    EXPECT_EQ(GetMaterialDatabase()->GetCurrentIndex(), 2);

    CMaterial* b = GetMaterialDatabase()->GetAt(1);
    const std::string element = FormatNode(WriteMaterialXml(b));
    ClearProjectFileIdMaps();
    ReadChildren("<useddefmaterialflag>1</useddefmaterialflag>" + element);
    EXPECT_EQ(GetMaterialDatabase()->GetCount(), 2);
    EXPECT_EQ(GetMaterialDatabase()->GetCurrentIndex(), 1);
    EXPECT_EQ(Settings()->GetDefaultMaterial(), b);

    ReadChildren("<useddefmaterialflag>0</useddefmaterialflag>" + element);
    EXPECT_EQ(GetMaterialDatabase()->GetCurrentIndex(), 0);
    CTagList* node = WriteSystemSettingsXml(Settings());
    EXPECT_EQ(node->FindChild("material"), nullptr);
    EXPECT_NE(node->FindChild("drawrandompattern"), nullptr);
    delete node;
}

TEST_F(SystemSettingFileTest, MissingOrEmptyFilesChangeNothing)
{
    Settings()->SetGridScale(77);
    EXPECT_TRUE(LoadSystemSettingFile(m_folder.File("none.xml")));
    for (const char* text : { "<other><systemsetting><gridscale>1</gridscale></systemsetting></other>",
             "<project><other/></project>", "<project><systemsetting/></project>" }) {
        const std::string path = m_folder.File("s.xml");
        WriteBytes(path, text);
        EXPECT_TRUE(LoadSystemSettingFile(path)) << text;
        EXPECT_EQ(Settings()->GetGridScale(), 77) << text;
    }
}

TEST_F(SystemSettingFileTest, DamagedFileIsLoggedAndKeptBesideTheNextSave)
{
    const std::string path = m_folder.File("SystemSetting.xml");
    const std::string damaged = "<project><systemsetting><usercity>Rome</usercity>"
                                "<showwizardflag>maybe</showwizardflag></systemsetting></project>";
    WriteBytes(path, damaged);
    const std::string logPath = GetActivityLog()->GetLogFilePath(std::time(nullptr));
    const std::string logBefore = ReadBytes(logPath);

    EXPECT_FALSE(LoadSystemSettingFile(path));
    EXPECT_EQ(Settings()->GetUserCity(), "Rome");
    const std::string logAfter = ReadBytes(logPath);
    ASSERT_GT(logAfter.size(), logBefore.size());
    EXPECT_NE(logAfter.find(path), std::string::npos);

    ASSERT_TRUE(SaveSystemSettingFile(path));
    EXPECT_EQ(ReadBytes(path + ".damaged"), damaged);
    EXPECT_NE(ReadBytes(path).find("<usercity>Rome</usercity>"), std::string::npos);
}

// A write that stops part-way (a full disk, or the program killed before the
// rename) must leave the previous file whole.
TEST_F(SystemSettingFileTest, FailingWriteLeavesThePreviousFile)
{
    CFakeMessageBox boxes;
    const std::string path = m_folder.File("SystemSetting.xml");
    ASSERT_TRUE(SaveSystemSettingFile(path));
    const std::string previous = ReadBytes(path);

    Settings()->SetUserNote1(std::string(64 * 1024, 'x'));
    bool saved {};
    {
        CFileSizeLimit limit(4096);
        saved = SaveSystemSettingFile(path);
    }

    EXPECT_FALSE(saved);
    EXPECT_EQ(ReadBytes(path), previous);
    EXPECT_EQ(boxes.Last().text, "Failed to save system setting.\nThere are some unknown errors.");
    EXPECT_EQ(boxes.Last().caption, "Warning");
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(m_folder.Path()))
        ++files;
    EXPECT_EQ(files, 1);
}

} // namespace
