#include "core/SystemSetting.h"

#include "core/FontDesc.h"
#include "core/FontFactory.h"
#include "core/MaterialBase.h"
#include "core/ObjectList.h"
#include "core/StringList.h"
#include "core/StringTable.h"
#include "core/TextCase.h"
#include "core/UnitService.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace {

constexpr int kMaxRollLength = 30480000; // 10,000 ft
constexpr unsigned int kDefaultFontFaceId = 41618;
constexpr unsigned int kProjectFolderNameId = 41470;

// A rate typed without its percent sign ("8.25") is still a rate.
bool ParseRate(const std::string& text, float& out)
{
    CUnitService* units = GetUnitService();
    return units->ParsePercent(text, out) || units->ParsePercent(text + "%", out);
}

// The value of XDG_DOCUMENTS_DIR in the desktop's user-dirs.dirs: a quoted
// "$HOME/..." or absolute path; empty when the file names none.
std::string UserDirsDocuments(const std::string& home)
{
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const std::filesystem::path file = config && config[0] == '/'
        ? std::filesystem::path(config) / "user-dirs.dirs"
        : std::filesystem::path(home) / ".config" / "user-dirs.dirs";
    std::ifstream in(file);
    std::string line;
    std::string found;
    const std::string key = "XDG_DOCUMENTS_DIR=\"";
    while (std::getline(in, line)) {
        const std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, key.size(), key) != 0)
            continue;
        const std::size_t end = line.find('"', start + key.size());
        if (end == std::string::npos)
            continue;
        std::string value = line.substr(start + key.size(), end - start - key.size());
        if (value == "$HOME" || value.rfind("$HOME/", 0) == 0)
            value = home + value.substr(5);
        // Only the two forms the desktop writes; the last line counts, as
        // when the shell reads the file.
        if (!value.empty() && value.front() == '/')
            found = value;
    }
    return found;
}

std::string DocumentsFolder()
{
    if (const char* documents = std::getenv("XDG_DOCUMENTS_DIR"); documents && documents[0] == '/')
        return documents;
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/')
        return {};
    const std::string named = UserDirsDocuments(home);
    return named.empty() ? std::string(home) + "/Documents" : named;
}

} // namespace

CSystemSetting::CSystemSetting()
{
    // The destructor gives its fonts back to the factory: made first, the
    // factory is destroyed after the settings at exit.
    GetFontFactory();
    BuildLists();
}

CSystemSetting::~CSystemSetting()
{
    FreeLists();
    for (CFontDesc* font : m_madeFonts)
        GetFontFactory()->ReleaseFont(font);
    m_madeFonts.clear();
}

void CSystemSetting::ResetToDefaults()
{
    // Every field has its default initialiser; rebuilding the object in place
    // keeps the one address that callers hold.
    this->~CSystemSetting();
    new (this) CSystemSetting();
}

void CSystemSetting::BuildLists()
{
    m_roomLabels = MakeStringList({ "Master Bdrm", "Bdrm #1", "Bdrm #2", "Bdrm #3", "Bdrm #4", "Bdrm #5",
        "Bath #1", "Bath #2", "Bath #3", "Bath #4", "Bath #5", "Powder Rm", "Master Bath", "Living Rm",
        "Dining Rm", "Den", "Family Rm", "Great Rm", "Office", "Study Rm", "Foyer", "Entry", "Kitchen",
        "Breakfast Rm", "Utility Rm", "Bonus Rm", "Room1" });
    m_closetLabels = MakeStringList({ "Closet1", "Master Closet", "Entry Closet", "Closet #1", "Closet #2",
        "Closet #3", "Closet #4", "Closet #5" });
    m_landingLabels = MakeStringList(
        { "Landing1", "Landing #1", "Landing #2", "Landing #3", "Landing #4", "Landing #5" });
    m_hallwayLabels = MakeStringList({ "Hallway1", "Hallway2", "Hallway3", "Hallway4", "Hallway5" });
    m_stairwayLabels = MakeStringList({ "Stairway1", "Class A Stairs", "Class B Stairs", "Custom Stairs",
        "Stairs #1", "Stairs #2", "Stairs #3", "Stairs #4", "Stairs #5" });
    m_doorLabels = MakeStringList(
        { "door", "door1", "door2", "door3", "door4", "door5", "door6", "door7", "door8", "door9" });
    m_windowLabels = MakeStringList({ "window", "window1", "window2", "window3", "window4", "window5",
        "window6", "window7", "window8", "window9" });
}

void CSystemSetting::FreeLists()
{
    for (CObjectList** list : { &m_roomLabels, &m_closetLabels, &m_landingLabels, &m_hallwayLabels,
             &m_stairwayLabels, &m_doorLabels, &m_windowLabels, &m_jobStatuses, &m_installers })
        FreeStringList(*list);
}

CObjectList* CSystemSetting::GetJobStatusList()
{
    if (!m_jobStatuses) {
        m_jobStatuses = MakeStringList({ "Contacted", "Measured", "Quoted", "Material Ordered", "Installed",
            "Completed", "Stopped", "Quited" });
    }
    return m_jobStatuses;
}

CObjectList* CSystemSetting::GetInstallerList()
{
    if (!m_installers)
        m_installers
            = MakeStringList({ "Installer-1", "Installer-2", "Installer-3", "Installer-4", "Installer-5" });
    return m_installers;
}

void CSystemSetting::SetMeasurementSystem(int value)
{
    if (value == 1)
        SetMeasurementFraction(0);
    m_measurementSystem = value;
}

const std::string& CSystemSetting::GetProjectHomeDir()
{
    if (m_projectHomeDir.empty())
        m_projectHomeDir = GetDefaultProjectHomeDir();
    return m_projectHomeDir;
}

int CSystemSetting::SetProjectHomeDir(const std::string& folder)
{
    m_projectHomeDir = folder;
    return 1;
}

CMaterialBase* CSystemSetting::GetDefaultMaterial()
{
    // Kept by id: the database may have freed the material that was set.
    CMaterialDatabaseBase* database = GetInstalledMaterialDatabase();
    if (!m_usedDefMaterial || m_defaultMaterialId < 0 || !database)
        return nullptr;
    for (int i = 0; i < database->GetCount(); ++i) {
        CMaterialBase* material = database->GetAt(i);
        if (material && material->GetId() == m_defaultMaterialId)
            return material;
    }
    return nullptr;
}

void CSystemSetting::SetDefaultMaterial(CMaterialBase* material)
{
    m_defaultMaterialId = material ? material->GetId() : -1;
    CMaterialDatabaseBase* database = GetInstalledMaterialDatabase();
    if (!database)
        return;
    int current = 0;
    for (int i = 0; i < database->GetCount(); ++i) {
        if (database->GetAt(i) == material && material) {
            current = i;
            break;
        }
    }
    database->SetCurrentIndex(current);
}

void CSystemSetting::SetDefaultRollLength(const std::string& text)
{
    int length = 0;
    if (GetUnitService()->ParseLength(text, length) && length <= kMaxRollLength) {
        m_defaultRollLength = text;
        return;
    }
    std::string longest;
    m_defaultRollLength = GetUnitService()->FormatLength(
        longest, kMaxRollLength, m_measurementSystem, m_measurementUnit, 0, 0);
}

CFontDesc* CSystemSetting::GetFontIn(FontSlot slot)
{
    if (!m_fonts[slot]) {
        CFontDesc* font = GetFontFactory()->CreateFont();
        font->SetFaceName(GetTslString(kDefaultFontFaceId));
        font->SetPointSize(slot == kProposalFont ? 18 : 9);
        m_fonts[slot] = font;
        m_madeFonts.push_back(font);
    }
    return m_fonts[slot];
}

void CSystemSetting::SetFontIn(FontSlot slot, CFontDesc* font)
{
    m_fonts[slot] = font;
}

CFontDesc* CSystemSetting::GetLabelFont()
{
    return GetFontIn(kLabelFont);
}
void CSystemSetting::SetLabelFont(CFontDesc* font)
{
    SetFontIn(kLabelFont, font);
}
CFontDesc* CSystemSetting::GetDimensionFont()
{
    return GetFontIn(kDimensionFont);
}
void CSystemSetting::SetDimensionFont(CFontDesc* font)
{
    SetFontIn(kDimensionFont, font);
}
CFontDesc* CSystemSetting::GetCutListFont()
{
    return GetFontIn(kCutListFont);
}
void CSystemSetting::SetCutListFont(CFontDesc* font)
{
    SetFontIn(kCutListFont, font);
}
CFontDesc* CSystemSetting::GetOtherFont()
{
    return GetFontIn(kOtherFont);
}
void CSystemSetting::SetOtherFont(CFontDesc* font)
{
    SetFontIn(kOtherFont, font);
}
CFontDesc* CSystemSetting::GetReportFont()
{
    return GetFontIn(kReportFont);
}
void CSystemSetting::SetReportFont(CFontDesc* font)
{
    SetFontIn(kReportFont, font);
}
void CSystemSetting::SetWorksheetFont(CFontDesc* font)
{
    SetFontIn(kWorksheetFont, font);
}
CFontDesc* CSystemSetting::GetWorksheetFont()
{
    return GetFontIn(kWorksheetFont);
}
void CSystemSetting::SetProposalFont(CFontDesc* font)
{
    SetFontIn(kProposalFont, font);
}
CFontDesc* CSystemSetting::GetProposalFont()
{
    return GetFontIn(kProposalFont);
}

void CSystemSetting::SetTaxRate(const std::string& text)
{
    ParseRate(text, m_taxRate);
}

void CSystemSetting::SetSecondTaxRate(const std::string& text)
{
    ParseRate(text, m_secondTaxRate);
}

CSystemSetting* GetSystemSetting()
{
    static CSystemSetting settings;
    return &settings;
}

std::string GetDefaultProjectHomeDir()
{
    const std::string documents = DocumentsFolder();
    if (documents.empty())
        return {};
    const std::filesystem::path folder
        = std::filesystem::path(documents) / GetTslString(kProjectFolderNameId);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!std::filesystem::is_directory(folder, error))
        return {};
    return folder.string();
}

int FindString(const std::string& text, CObjectList* list, int exact)
{
    if (text.empty() || !list)
        return 0;
    for (int i = 0; i < list->GetCount(); ++i) {
        const auto* entry = static_cast<const std::string*>(list->GetAt(i));
        if (!entry)
            continue;
        if (exact ? *entry == text : EqualIgnoringCase(*entry, text))
            return 1;
    }
    return 0;
}

int AddUniqueString(const std::string& text, CObjectList* list)
{
    if (text.empty() || !list || FindString(text, list, 0))
        return 0;
    list->Add(new std::string(text));
    return 1;
}
