#include "core/AppFolders.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <mutex>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* kDataFileNames[] = {
    "config.ini",
    "account.ini",
    "Template",
    "template.ini",
    "LineItem.csv",
    "MaterialDatabase.csv",
    "ProjectMaterials.csv",
    "SystemSetting.xml",
    "CustomerDatabase.xml",
    "LineitemDatabase.csv",
    "TilePattern.xml",
    "pdf.jpg",
};
constexpr unsigned int kDataFileCount = sizeof(kDataFileNames) / sizeof(kDataFileNames[0]);

struct Folders {
    std::mutex mutex;
    bool computed = false;
    std::string data;
    std::string temp;
};

Folders& GetFolders()
{
    static Folders folders;
    return folders;
}

// An XDG variable counts only when it holds an absolute path.
std::string AbsoluteFromEnv(const char* name)
{
    const char* value = std::getenv(name);
    if (value == nullptr || value[0] != '/')
        return std::string();
    return value;
}

std::string HomeFolder()
{
    std::string home = AbsoluteFromEnv("HOME");
    if (!home.empty())
        return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir != nullptr)
        return entry->pw_dir;
    return std::string();
}

std::string WithoutTrailingSlashes(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// Makes the folder (and its parents) and keeps it private to the user. An
// existing folder of ours is narrowed to 0700; anything else in the way is
// left alone and later opens in it fail.
void MakePrivateFolder(const std::string& path)
{
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    if (::mkdir(path.c_str(), 0700) == 0)
        return;
    struct stat info { };
    if (::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid())
        ::chmod(path.c_str(), 0700);
}

std::string TempBase()
{
    std::string base = AbsoluteFromEnv("XDG_RUNTIME_DIR");
    if (base.empty())
        base = AbsoluteFromEnv("XDG_CACHE_HOME");
    if (base.empty()) {
        const std::string home = HomeFolder();
        base = home.empty() ? std::string() : home + "/.cache";
    }
    return WithoutTrailingSlashes(base);
}

void Compute(Folders& folders)
{
    folders.data = GetUserDataHome() + "/TSL";
    MakePrivateFolder(folders.data);
    folders.temp = TempBase() + "/TSL";
    MakePrivateFolder(folders.temp);
    folders.computed = true;
}

Folders& ComputedFolders()
{
    Folders& folders = GetFolders();
    std::lock_guard<std::mutex> lock(folders.mutex);
    if (!folders.computed)
        Compute(folders);
    return folders;
}

bool IsImageName(std::string name)
{
    std::transform(name.begin(), name.end(), name.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name.ends_with(".jpg") || name.ends_with(".jpeg");
}

} // namespace

std::string GetUserDataHome()
{
    std::string home = AbsoluteFromEnv("XDG_DATA_HOME");
    if (home.empty()) {
        const std::string user = HomeFolder();
        home = user.empty() ? std::string() : user + "/.local/share";
    }
    return WithoutTrailingSlashes(home);
}

void InitAppFolders()
{
    Folders& folders = GetFolders();
    std::lock_guard<std::mutex> lock(folders.mutex);
    Compute(folders);
}

std::string GetAppDataFolder()
{
    Folders& folders = ComputedFolders();
    std::lock_guard<std::mutex> lock(folders.mutex);
    return folders.data;
}

std::string GetAppDataPath(unsigned int index)
{
    std::string path = GetAppDataFolder() + "/";
    if (index >= kDataFileCount)
        return path;
    path += kDataFileNames[index];
    if (index == kAppDataTemplateFolder) {
        std::error_code ignored;
        std::filesystem::create_directory(path, ignored);
    }
    return path;
}

std::string GetAppTempFolder()
{
    Folders& folders = ComputedFolders();
    std::lock_guard<std::mutex> lock(folders.mutex);
    return folders.temp;
}

void DeleteTempImages()
{
    std::error_code error;
    std::filesystem::directory_iterator it(GetAppTempFolder(), error);
    if (error)
        return;
    for (const std::filesystem::directory_iterator end; it != end; it.increment(error)) {
        if (error)
            return;
        // A link is removed, never what it points to; folders stay whatever
        // their name.
        const std::filesystem::file_status status = it->symlink_status(error);
        if (error)
            continue;
        const bool removable
            = std::filesystem::is_regular_file(status) || std::filesystem::is_symlink(status);
        if (removable && IsImageName(it->path().filename().string())) {
            std::error_code ignored;
            std::filesystem::remove(it->path(), ignored);
        }
    }
}
