#include "FloorPlan/Panels/TemplateFiles.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The normalised path without a trailing separator.
fs::path Normal(const fs::path& path)
{
    fs::path normal = path.lexically_normal();
    if (!normal.has_filename() && normal.has_parent_path() && normal != normal.root_path())
        normal = normal.parent_path();
    return normal;
}

} // namespace

std::string TrimBlanks(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    const std::size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

bool IsSafeTemplateName(const std::string& name)
{
    if (name.empty() || name.front() == '.')
        return false;
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos)
        return false;
    if (name.find('\0') != std::string::npos)
        return false;
    return name.find("..") == std::string::npos;
}

std::string TemplateFilePath(const std::string& folder, const std::string& name)
{
    if (folder.empty() || !IsSafeTemplateName(name))
        return {};
    const fs::path dir(folder);
    const fs::path file = dir / (name + kTemplateExtension);
    // A safe name has no separator, so the file's folder is the folder
    // itself; checked once more on the normalised paths.
    if (Normal(file).parent_path() != Normal(dir))
        return {};
    return file.string();
}

bool IsWritableFolder(const std::string& path)
{
    std::error_code error;
    if (path.empty() || !fs::is_directory(path, error))
        return false;
    return ::access(path.c_str(), W_OK | X_OK) == 0;
}

void EnsurePathExists(const std::string& path)
{
    std::error_code error;
    if (path.empty() || fs::exists(fs::symlink_status(path, error)))
        return;
    const fs::path target(path);
    if (target.has_parent_path())
        fs::create_directories(target.parent_path(), error);
    const std::string last = target.filename().string();
    if (last.find('.') != std::string::npos) {
        std::ofstream file(path, std::ios::binary);
    } else {
        fs::create_directory(target, error);
    }
}
