#pragma once

#include "app/online/WebServiceClient.h"

#include <mutex>
#include <string>

// The addresses of the program's servers and web pages. The defaults are in
// the string table; "url.xml", fetched from the update server on first use,
// may move any of them except the update root. An address from url.xml that
// the services may not reach (anything but https, or http to this computer)
// is ignored and the default kept.
//
// Every getter first makes sure the table is filled, which may download
// url.xml: call the getters from a worker (see WhenWebServiceUrlsReady for
// the GUI thread), or once IsFilled answers true. Safe to use from several
// threads; one download runs at a time.
class CWebServiceUrls {
public:
    // The program's table: the update root of the string table and the
    // temporary folder as the work folder.
    CWebServiceUrls();
    // A table fetching url.xml from another update root into another folder.
    CWebServiceUrls(std::string updateRoot, std::string workFolder);
    CWebServiceUrls(const CWebServiceUrls&) = delete;
    CWebServiceUrls& operator=(const CWebServiceUrls&) = delete;
    virtual ~CWebServiceUrls();

    // The project pages: the web-service root followed by the page name, or
    // the bare page name when pageOnly is set.
    virtual std::string GetLoadProjectUrl(bool pageOnly = false);
    virtual std::string GetBrowseProjectsUrl(bool pageOnly = false);
    virtual std::string GetUpdateCheckUrl();
    virtual std::string GetUpdateSyncUrl();
    virtual std::string GetLoginUrl(bool pageOnly = false);
    virtual std::string GetSaveResourceUrl(bool pageOnly = false);
    virtual std::string GetSaveProjectUrl(bool pageOnly = false);
    virtual std::string GetSendEmailInvitationUrl(bool pageOnly = false);
    virtual std::string GetUploadResourceUrl(bool pageOnly = false);
    virtual std::string GetLogoutUrl(bool pageOnly = false);
    virtual std::string GetDeleteProjectUrl(bool pageOnly = false);
    virtual std::string GetDeleteResourceUrl(bool pageOnly = false);
    virtual std::string GetProductFolderUrl();
    virtual std::string GetWebServiceRoot();
    virtual std::string GetTutorialUrl();
    virtual std::string GetPersistentDataUrl();
    virtual std::string GetPersistentDataXmlUrl();
    // The text of a string-table id.
    virtual std::string LoadPageName(unsigned int id);

    // The page of the string-table id under the web-service root, or the bare
    // page name.
    std::string GetPageUrl(unsigned int pageId, bool pageOnly);
    // The address url.xml is fetched from.
    std::string GetUrlXmlAddress() const;

    // True once every overridable address is filled; never downloads.
    bool IsFilled() const;
    // Fills the table when it is not: url.xml again, then the defaults.
    void EnsureLoaded();

private:
    struct Addresses {
        std::string webServiceRoot;
        std::string updateCheck;
        std::string updateSync;
        std::string productFolder;
        std::string tutorial;
        std::string persistentDataRoot;
        bool AllFilled() const;
    };

    bool LoadFromUrlXml();
    void SetDefaults();
    std::string Get(std::string Addresses::*address);

    CWebServiceClient m_client;
    std::string m_updateRoot;
    std::string m_workFolder;
    std::mutex m_loadMutex;
    mutable std::mutex m_mutex;
    Addresses m_addresses;
};

// The program's table, made on first use and kept to the end of the process.
CWebServiceUrls& GetWebServiceUrls();
// Puts another table in the program's place (null: the program's again), for
// tests; the caller keeps it alive while it is in place.
void SetWebServiceUrls(CWebServiceUrls* urls);
