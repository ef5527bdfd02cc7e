#include "projectfile/ProjectState.h"

#include "core/StringTable.h"
#include "core/SystemSetting.h"
#include "projectfile/ProjectInfo.h"

#include <cstdlib>
#include <filesystem>

const char* const kSavedNameSentinel = "the default value is used for making it unequale to the project name";

namespace {

struct ProjectState {
    std::string path;
    std::string folder;
    std::string savedName = kSavedNameSentinel;
    std::string id;
    std::string importedName;
    bool hasImportedName = false;
    int modified = 0;
    unsigned int changes = 0;
    unsigned int generation = 0;
};

ProjectState& State()
{
    static ProjectState state;
    return state;
}

std::string WithSlash(std::string folder)
{
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

// The settings' folder for project files; when it cannot be had, the user's
// home folder rather than the working directory.
std::string HomeFolder()
{
    std::string folder = GetSystemSetting()->GetProjectHomeDir();
    if (folder.empty() || folder.front() != '/') {
        const char* home = std::getenv("HOME");
        folder = home && *home == '/' ? home : "/";
    }
    return WithSlash(folder);
}

} // namespace

std::string GetDefaultProjectName()
{
    const std::string name = GetSystemSetting()->GetProjectNamePrefix() + GetProjectInfo()->GetName();
    return name.empty() ? GetTslString(41614u) : name;
}

std::string GetProjectFileName()
{
    const std::string& path = State().path;
    if (!path.empty() && path != kSavedNameSentinel)
        return path;
    return GetDefaultProjectName() + GetTslString(41572u);
}

std::string ResolveProjectPath(const std::string& path)
{
    if (!path.empty() && path.front() == '/')
        return path;
    std::string base = State().folder.empty() ? HomeFolder() : WithSlash(State().folder);
    if (base.front() != '/')
        base = HomeFolder() + base;
    return base + path;
}

const std::string& GetProjectPath()
{
    return State().path;
}

const std::string& GetProjectFolder()
{
    return State().folder;
}

void SetProjectPath(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    State().folder = slash == std::string::npos ? HomeFolder() : path.substr(0, slash + 1);
    State().path = path;
}

void ResetProjectPath()
{
    State().path.clear();
    State().folder.clear();
    State().savedName = kSavedNameSentinel;
}

const std::string& GetSavedProjectName()
{
    return State().savedName;
}

void SetSavedProjectName(const std::string& name)
{
    State().savedName = name;
}

bool HasSavedProjectName()
{
    return State().savedName != kSavedNameSentinel;
}

const std::string& GetProjectId()
{
    return State().id;
}

void SetProjectId(const std::string& id)
{
    State().id = id;
}

const std::string& GetImportedProjectName()
{
    return State().importedName;
}

bool HasImportedProjectName()
{
    return State().hasImportedName;
}

void SetImportedProjectName(const std::string& name)
{
    State().importedName = name;
    State().hasImportedName = true;
}

void ClearImportedProjectName()
{
    State().importedName.clear();
    State().hasImportedName = false;
}

int IsProjectModified()
{
    return State().modified;
}

int SetProjectModified(int modified)
{
    State().modified = modified;
    if (modified != 0)
        ++State().changes;
    return modified;
}

unsigned int GetProjectChangeCount()
{
    return State().changes;
}

unsigned int GetProjectGeneration()
{
    return State().generation;
}

void BeginProjectGeneration()
{
    ++State().generation;
}

std::string GetFileNameFromPath(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string FileTitle(const std::string& path)
{
    std::string name = GetFileNameFromPath(path);
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos && dot > 0)
        name.erase(dot);
    return name;
}

bool IsPlainFileName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

std::string GetProjectDiagramFolder()
{
    const std::string& folder = GetProjectFolder();
    const std::string title = FileTitle(GetProjectFileName());
    if (folder.empty() || folder.front() != '/' || !IsPlainFileName(title))
        return std::string();
    return (std::filesystem::path(folder) / "Diagram" / title).string();
}
