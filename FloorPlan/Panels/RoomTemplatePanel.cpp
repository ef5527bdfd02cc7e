#include "FloorPlan/Panels/RoomTemplatePanel.h"

#include "FloorPlan/Panels/CaptionPanel.h"
#include "FloorPlan/Panels/RoomTemplateList.h"
#include "FloorPlan/Panels/TemplateFiles.h"
#include "FloorPlan/Panels/TemplateGroupKinds.h"
#include "FloorPlan/Panels/TemplateThumbList.h"
#include "FloorPlan/RoomTemplateStore.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/plan/RoomShape.h"
#include "core/AppFolders.h"
#include "platform/ProgressReporter.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace {

constexpr const char* kIniName = "TslTemplate.ini";
constexpr const char* kFolderSection = "folder";

CRoomTemplatePanel* g_panel = nullptr;

// For a section header ("[name]"), true with *folder telling whether it opens
// the section "folder"; false for any other line.
bool IsSectionHeader(const std::string& trimmed, bool* folder)
{
    if (trimmed.empty() || trimmed.front() != '[')
        return false;
    const std::size_t close = trimmed.find(']');
    *folder = close != std::string::npos && TrimBlanks(trimmed.substr(1, close - 1)) == kFolderSection;
    return true;
}

// The key = value lines of the section "folder", in file order.
std::vector<std::pair<std::string, std::string>> ReadFolderSection(const std::string& path)
{
    std::vector<std::pair<std::string, std::string>> lines;
    std::ifstream file(path, std::ios::binary);
    std::string line;
    bool inSection = false;
    while (std::getline(file, line)) {
        line = TrimBlanks(line);
        if (line.empty() || line.front() == ';')
            continue;
        if (IsSectionHeader(line, &inSection))
            continue;
        const std::size_t equals = line.find('=');
        if (inSection && equals != std::string::npos)
            lines.emplace_back(TrimBlanks(line.substr(0, equals)), TrimBlanks(line.substr(equals + 1)));
    }
    return lines;
}

// Rewrites the section "folder" with the lines, keeping every other section.
void WriteFolderSection(const std::string& path, const std::vector<std::pair<std::string, std::string>>& lines)
{
    std::ostringstream kept;
    {
        std::ifstream file(path, std::ios::binary);
        std::string line;
        bool inSection = false;
        while (std::getline(file, line)) {
            IsSectionHeader(TrimBlanks(line), &inSection);
            if (!inSection)
                kept << line << '\n';
        }
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << kept.str() << '[' << kFolderSection << "]\n";
    for (const auto& [key, value] : lines)
        file << key << '=' << value << '\n';
}

// A folder named in the settings file is used only as an absolute path to a
// folder the user can write (made when missing, its last level only).
bool UsableFolder(const std::string& folder)
{
    if (folder.empty() || !fs::path(folder).is_absolute())
        return false;
    std::error_code error;
    if (!fs::exists(fs::symlink_status(folder, error)))
        fs::create_directory(folder, error);
    return IsWritableFolder(folder);
}

} // namespace

CRoomTemplatePanel* GetRoomTemplatePanel()
{
    return g_panel;
}

CRoomTemplatePanel::CRoomTemplatePanel(QWidget* parent)
    : CPanelStackDlg(parent)
{
    setObjectName(QStringLiteral("roomTemplatePanel"));
    g_panel = this;
    InstallRoomTemplateStore([this](CShape* shape) {
        auto* room = dynamic_cast<CRoomShape*>(shape);
        return room != nullptr && CModelManager::IsRoomOfAnyKind(room->GetType()) ? this->SaveRoomAsTemplate(room) : 0;
    });
}

CRoomTemplatePanel::~CRoomTemplatePanel()
{
    if (g_panel == this) {
        g_panel = nullptr;
        InstallRoomTemplateStore(nullptr);
    }
    RemoveAllGroups();
}

std::string CRoomTemplatePanel::TemplateRoot()
{
    return GetAppDataPath(kAppDataTemplateFolder);
}

std::string CRoomTemplatePanel::IniPath()
{
    return (fs::path(TemplateRoot()) / kIniName).string();
}

CTemplateThumbList* CRoomTemplatePanel::GetGroupAt(int index) const
{
    if (index < 0 || index >= GetGroupCount())
        return nullptr;
    return m_groups[static_cast<std::size_t>(index)];
}

CTemplateThumbList* CRoomTemplatePanel::GetOpenGroup() const
{
    for (CTemplateThumbList* group : m_groups) {
        if (group == GetOpenContent())
            return group;
    }
    return nullptr;
}

CTemplateThumbList* CRoomTemplatePanel::AddGroup(const std::string& kind)
{
    if (!GetTemplateGroupKinds()->IsRegistered(kind))
        return nullptr;
    CCaptionPanel* panel = AddPanel();
    auto* group = new CTemplateThumbList(panel);
    m_groups.push_back(group);
    SetPanelContent(QString::fromStdString(kind), group, kGroupCaptionHeight);
    group->SetKind(kind);
    group->SetFolder((fs::path(TemplateRoot()) / kind).string());
    return group;
}

bool CRoomTemplatePanel::OpenGroup(CTemplateThumbList* group)
{
    return OpenPanel(group);
}

bool CRoomTemplatePanel::RemoveGroup(int index)
{
    CTemplateThumbList* group = GetGroupAt(index);
    if (group == nullptr)
        return false;
    m_groups.erase(m_groups.begin() + index);
    RemovePanel(group);
    return true;
}

void CRoomTemplatePanel::RemoveAllGroups()
{
    RemoveAllPanels();
    m_groups.clear();
}

void CRoomTemplatePanel::LoadFolders()
{
    RemoveAllGroups();
    const std::string root = TemplateRoot();
    std::error_code error;
    if (!fs::exists(IniPath(), error)) {
        std::vector<std::string> names;
        for (fs::directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
            std::error_code kind;
            if (it->is_directory(kind))
                names.push_back(it->path().filename().string());
        }
        std::sort(names.begin(), names.end());
        for (const std::string& name : names) {
            if (CTemplateThumbList* group = AddGroup(name))
                group->ScanFolder(group->GetFolder());
        }
    } else {
        for (const auto& [kind, folder] : ReadFolderSection(IniPath())) {
            if (!GetTemplateGroupKinds()->IsRegistered(kind) || !UsableFolder(folder))
                continue;
            if (CTemplateThumbList* group = AddGroup(kind)) {
                group->SetFolder(folder);
                group->ScanFolder(folder);
            }
        }
    }
    if (GetOpenContent() == nullptr)
        AddGroup(RoomTemplatesKind());
}

void CRoomTemplatePanel::SaveFolders()
{
    const std::string ini = IniPath();
    EnsurePathExists(ini);
    std::vector<std::pair<std::string, std::string>> lines;
    for (CTemplateThumbList* group : m_groups) {
        const std::string& folder = group->GetFolder();
        EnsurePathExists(folder);
        group->SaveAllTemplates(folder);
        lines.emplace_back(group->GetKind(), folder);
    }
    WriteFolderSection(ini, lines);
}

int CRoomTemplatePanel::SaveRoomAsTemplate(CRoomShape* room)
{
    CTemplateThumbList* group = GetOpenGroup();
    if (group == nullptr || group->GetTemplateList() == nullptr)
        return 0;
    return group->GetTemplateList()->AddTemplate(room);
}

int CRoomTemplatePanel::SaveSelectedRooms()
{
    CModelManager* model = GetModelManager();
    const int count = model->GetSelectionCount();
    CProgressPlatform* progress = ProgressPlatformSlot::Get();
    if (progress != nullptr) {
        progress->SetRange(0, count);
        progress->SetStep(1);
        progress->Enable(true);
        progress->SetText("Saving rooms to template");
    }
    int saved = 0;
    for (int i = 0; i < count; ++i) {
        CShape* shape = model->GetSelectedAt(i);
        auto* room = dynamic_cast<CRoomShape*>(shape);
        // A stairway is no room template: its file could not be read back.
        if (room != nullptr && CModelManager::IsRoomOfAnyKind(room->GetType()))
            saved += SaveRoomAsTemplate(room);
        if (progress != nullptr)
            progress->StepIt();
    }
    if (progress != nullptr)
        progress->End();
    return saved;
}
