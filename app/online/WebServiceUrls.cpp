#include "app/online/WebServiceUrls.h"

#include "app/online/OnlineText.h"
#include "app/online/ServiceAddress.h"
#include "core/AppFolders.h"
#include "core/StringTable.h"

#include <pugixml.hpp>

#include <atomic>
#include <cstdio>

namespace {

// String-table ids of the addresses, pages and url.xml element names.
constexpr unsigned int kWebServiceRootId = 41576u;
constexpr unsigned int kUpdateRootId = 41577u;
constexpr unsigned int kUpdateCheckPageId = 41581u;
constexpr unsigned int kUpdateSyncPageId = 41582u;
constexpr unsigned int kUrlXmlQueryId = 41589u;
constexpr unsigned int kProductFolderPageId = 41640u;
constexpr unsigned int kTutorialId = 41780u;
constexpr unsigned int kPersistentDataRootId = 41615u;

constexpr unsigned int kLoadProjectPageId = 41574u;
constexpr unsigned int kBrowseProjectsPageId = 41575u;
constexpr unsigned int kLoginPageId = 41583u;
constexpr unsigned int kSaveResourcePageId = 41584u;
constexpr unsigned int kSaveProjectPageId = 41585u;
constexpr unsigned int kSendEmailInvitationPageId = 41586u;
constexpr unsigned int kUploadResourcePageId = 41587u;
constexpr unsigned int kLogoutPageId = 41588u;
constexpr unsigned int kDeleteResourcePageId = 41604u;
constexpr unsigned int kDeleteProjectPageId = 41605u;
constexpr unsigned int kPersistentDataPageId = 41815u;
constexpr unsigned int kPersistentDataXmlPageId = 41816u;

constexpr unsigned int kWebServiceRootElementId = 41768u;
constexpr unsigned int kUpdateCheckElementId = 41593u;
constexpr unsigned int kUpdateSyncElementId = 41594u;
constexpr unsigned int kProductFolderElementId = 41639u;
constexpr unsigned int kTutorialElementId = 41779u;
constexpr unsigned int kPersistentDataElementId = 41814u;

constexpr const char* kUrlXmlRoot = "tsl5_411";
constexpr const char* kUrlXmlFile = "url.xml";

} // namespace

bool CWebServiceUrls::Addresses::AllFilled() const
{
    return !webServiceRoot.empty() && !updateCheck.empty() && !updateSync.empty() && !productFolder.empty()
        && !tutorial.empty() && !persistentDataRoot.empty();
}

CWebServiceUrls::CWebServiceUrls()
    : CWebServiceUrls(GetTslString(kUpdateRootId), GetAppTempFolder())
{
}

CWebServiceUrls::CWebServiceUrls(std::string updateRoot, std::string workFolder)
    : m_updateRoot(std::move(updateRoot))
    , m_workFolder(WithTrailingSlash(std::move(workFolder)))
{
}

CWebServiceUrls::~CWebServiceUrls() = default;

std::string CWebServiceUrls::GetUrlXmlAddress() const
{
    return m_updateRoot + GetTslString(kUrlXmlQueryId);
}

bool CWebServiceUrls::IsFilled() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_addresses.AllFilled();
}

void CWebServiceUrls::EnsureLoaded()
{
    std::lock_guard<std::mutex> load(m_loadMutex);
    if (IsFilled())
        return;
    if (LoadFromUrlXml() && IsFilled())
        return;
    SetDefaults();
}

bool CWebServiceUrls::LoadFromUrlXml()
{
    const std::string path = m_workFolder + kUrlXmlFile;
    if (!m_client.ReceiveToFile(GetUrlXmlAddress(), TslRequestFields(), std::string(), path))
        return false;
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_file(path.c_str());
    std::remove(path.c_str());
    if (!parsed)
        return false;
    const pugi::xml_node table = document.child(kUrlXmlRoot);
    if (!table)
        return true;
    const struct {
        unsigned int elementId;
        std::string Addresses::*address;
    } kOverrides[] = {
        { kWebServiceRootElementId, &Addresses::webServiceRoot },
        { kUpdateCheckElementId, &Addresses::updateCheck },
        { kUpdateSyncElementId, &Addresses::updateSync },
        { kProductFolderElementId, &Addresses::productFolder },
        { kTutorialElementId, &Addresses::tutorial },
        { kPersistentDataElementId, &Addresses::persistentDataRoot },
    };
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& entry : kOverrides) {
        const pugi::xml_node element = table.child(GetTslString(entry.elementId).c_str());
        if (!element)
            continue;
        // A file from the network decides where requests with the account's
        // password go: only addresses the services may reach are taken.
        const std::string address = TrimBlanks(element.child_value());
        if (IsPermittedServiceUrl(address))
            m_addresses.*entry.address = address;
    }
    return true;
}

void CWebServiceUrls::SetDefaults()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto fill = [](std::string& address, const std::string& value) {
        if (address.empty())
            address = value;
    };
    fill(m_addresses.webServiceRoot, GetTslString(kWebServiceRootId));
    fill(m_addresses.updateCheck, m_updateRoot + GetTslString(kUpdateCheckPageId));
    fill(m_addresses.updateSync, m_updateRoot + GetTslString(kUpdateSyncPageId));
    fill(m_addresses.productFolder, m_updateRoot + GetTslString(kProductFolderPageId));
    fill(m_addresses.tutorial, GetTslString(kTutorialId));
    fill(m_addresses.persistentDataRoot, GetTslString(kPersistentDataRootId));
}

std::string CWebServiceUrls::Get(std::string Addresses::*address)
{
    EnsureLoaded();
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_addresses.*address;
}

std::string CWebServiceUrls::GetPageUrl(unsigned int pageId, bool pageOnly)
{
    const std::string page = LoadPageName(pageId);
    return pageOnly ? page : GetWebServiceRoot() + page;
}

std::string CWebServiceUrls::LoadPageName(unsigned int id)
{
    return GetTslString(id);
}

std::string CWebServiceUrls::GetLoadProjectUrl(bool pageOnly)
{
    EnsureLoaded();
    return GetPageUrl(kLoadProjectPageId, pageOnly);
}

std::string CWebServiceUrls::GetBrowseProjectsUrl(bool pageOnly)
{
    EnsureLoaded();
    return GetPageUrl(kBrowseProjectsPageId, pageOnly);
}

std::string CWebServiceUrls::GetUpdateCheckUrl()
{
    return Get(&Addresses::updateCheck);
}

std::string CWebServiceUrls::GetUpdateSyncUrl()
{
    return Get(&Addresses::updateSync);
}

std::string CWebServiceUrls::GetLoginUrl(bool pageOnly)
{
    EnsureLoaded();
    return GetPageUrl(kLoginPageId, pageOnly);
}

std::string CWebServiceUrls::GetSaveResourceUrl(bool pageOnly)
{
    EnsureLoaded();
    return GetPageUrl(kSaveResourcePageId, pageOnly);
}

std::string CWebServiceUrls::GetSaveProjectUrl(bool pageOnly)
{
    EnsureLoaded();
    return GetPageUrl(kSaveProjectPageId, pageOnly);
}

std::string CWebServiceUrls::GetSendEmailInvitationUrl(bool pageOnly)
{
    EnsureLoaded();
    return GetPageUrl(kSendEmailInvitationPageId, pageOnly);
}

std::string CWebServiceUrls::GetUploadResourceUrl(bool pageOnly)
{
    EnsureLoaded();
    return GetPageUrl(kUploadResourcePageId, pageOnly);
}

std::string CWebServiceUrls::GetLogoutUrl(bool pageOnly)
{
    EnsureLoaded();
    return GetPageUrl(kLogoutPageId, pageOnly);
}

std::string CWebServiceUrls::GetDeleteProjectUrl(bool pageOnly)
{
    EnsureLoaded();
    return GetPageUrl(kDeleteProjectPageId, pageOnly);
}

std::string CWebServiceUrls::GetDeleteResourceUrl(bool pageOnly)
{
    EnsureLoaded();
    return GetPageUrl(kDeleteResourcePageId, pageOnly);
}

std::string CWebServiceUrls::GetProductFolderUrl()
{
    return Get(&Addresses::productFolder);
}

std::string CWebServiceUrls::GetWebServiceRoot()
{
    return Get(&Addresses::webServiceRoot);
}

std::string CWebServiceUrls::GetTutorialUrl()
{
    return Get(&Addresses::tutorial);
}

std::string CWebServiceUrls::GetPersistentDataUrl()
{
    return Get(&Addresses::persistentDataRoot) + LoadPageName(kPersistentDataPageId);
}

std::string CWebServiceUrls::GetPersistentDataXmlUrl()
{
    return Get(&Addresses::persistentDataRoot) + LoadPageName(kPersistentDataXmlPageId);
}

namespace {
std::atomic<CWebServiceUrls*> g_replacedUrls { nullptr };
}

CWebServiceUrls& GetWebServiceUrls()
{
    if (CWebServiceUrls* replaced = g_replacedUrls.load())
        return *replaced;
    static CWebServiceUrls urls;
    return urls;
}

void SetWebServiceUrls(CWebServiceUrls* urls)
{
    g_replacedUrls.store(urls);
}
