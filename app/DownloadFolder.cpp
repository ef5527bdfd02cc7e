#include "app/DownloadFolder.h"

#include "app/online/OnlineText.h"
#include "core/StringTable.h"

#include <QStandardPaths>

#include <filesystem>

namespace {

constexpr unsigned int kProjectExtensionTextId = 41572u; // ".tsl"

} // namespace

CDownloadFolder::CDownloadFolder()
    : m_extension(GetTslString(kProjectExtensionTextId))
{
    SetFolder(QStandardPaths::writableLocation(QStandardPaths::CacheLocation).toStdString());
}

void CDownloadFolder::SetFolder(const std::string& folder)
{
    m_folder = WithTrailingSlash(folder);
    if (m_folder.empty())
        return;
    std::error_code ignored;
    std::filesystem::create_directories(m_folder, ignored);
}

CDownloadFolder* GetDownloadFolder()
{
    static CDownloadFolder folder;
    return &folder;
}
