#include "projectfile/DamagedFiles.h"

#include "core/ActivityLog.h"

#include <filesystem>
#include <set>

namespace {

std::set<std::string>& DamagedPaths()
{
    static std::set<std::string> paths;
    return paths;
}

} // namespace

void NoteDamagedFile(const std::string& path, const std::string& reason)
{
    DamagedPaths().insert(path);
    GetActivityLog()->WriteEntry(kLogException, path + ": " + reason);
}

void SetAsideDamagedFile(const std::string& path)
{
    if (DamagedPaths().erase(path) == 0)
        return;
    std::error_code ignored;
    std::filesystem::copy_file(
        path, path + ".damaged", std::filesystem::copy_options::overwrite_existing, ignored);
}
