#include "app/online/AccountSettings.h"

#include "app/online/IniFile.h"
#include "app/online/SecretStore.h"
#include "core/AppFolders.h"

#include <optional>

#include <sys/stat.h>

namespace {

constexpr const char* kSection = "Account";
constexpr const char* kAccountIdKey = "AccountID";
constexpr const char* kPasswordKey = "AccountPassword";
constexpr const char* kCompanyIdKey = "CompanyID";
constexpr const char* kServerAddressKey = "IAAddress";
constexpr unsigned int kOwnerOnly = 0600;

} // namespace

CAccountSettings::CAccountSettings()
    : CAccountSettings(GetAppDataPath(kAppDataAccountIni), GetSecretStore())
{
}

CAccountSettings::CAccountSettings(std::string path, CSecretStore* store)
    : m_path(std::move(path))
    , m_store(store)
{
}

std::string CAccountSettings::Limited(const std::string& text)
{
    if (text.size() <= kMaxValueLength)
        return text;
    std::size_t end = kMaxValueLength;
    // Back off the continuation bytes of a character the cut would split.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0u) == 0x80u)
        --end;
    return text.substr(0, end);
}

bool CAccountSettings::Load()
{
    CIniFile file;
    struct stat info {};
    const bool exists = ::stat(m_path.c_str(), &info) == 0;
    const bool read = file.Load(m_path);
    m_accountId = Limited(file.GetValue(kSection, kAccountIdKey));
    m_password = Limited(file.GetValue(kSection, kPasswordKey));
    m_companyId = Limited(file.GetValue(kSection, kCompanyIdKey));
    m_serverAddress = Limited(file.GetValue(kSection, kServerAddressKey));
    if (m_store) {
        const std::optional<std::string> stored = m_store->Lookup(m_path, kPasswordKey);
        if (stored)
            m_password = Limited(*stored);
    }
    return read || !exists;
}

bool CAccountSettings::Save()
{
    CIniFile file;
    file.Load(m_path);
    file.SetValue(kSection, kAccountIdKey, m_accountId);
    bool inStore = false;
    if (m_store)
        inStore = m_store->Store(m_path, kPasswordKey, m_password);
    if (inStore)
        file.RemoveKey(kSection, kPasswordKey);
    else
        file.SetValue(kSection, kPasswordKey, m_password);
    file.SetValue(kSection, kCompanyIdKey, m_companyId);
    file.SetValue(kSection, kServerAddressKey, m_serverAddress);
    return file.Save(m_path, kOwnerOnly);
}

bool IsAccountSetUp()
{
    CAccountSettings settings;
    settings.Load();
    return settings.IsSetUp();
}
