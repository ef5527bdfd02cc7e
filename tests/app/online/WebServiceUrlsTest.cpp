#include "app/online/LoopbackServer.h"
#include "app/online/WebServiceUrls.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>

namespace {

class WebServiceUrlsTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_server.Server().Get("/", [this](const httplib::Request& request, httplib::Response& response) {
            ++m_downloads;
            if (!request.has_param("tsl5_411")) {
                response.status = 404;
                return;
            }
            response.set_content(m_urlXml, "text/xml");
        });
        m_server.Start();
    }

    // A table fetching url.xml from the test server, whose defaults then lie
    // under the same root.
    CWebServiceUrls& Table()
    {
        if (!m_table)
            m_table = std::make_unique<CWebServiceUrls>(m_server.Url("/"), m_folder.Path().string());
        return *m_table;
    }
    std::string Root() const { return m_server.Url("/"); }

    CLoopbackServer m_server;
    CTempFolder m_folder { "tsl-urls" };
    std::string m_urlXml;
    std::atomic<int> m_downloads { 0 };
    std::unique_ptr<CWebServiceUrls> m_table;
};

TEST_F(WebServiceUrlsTest, NoServerGivesEveryDefault)
{
    const std::string root = Root();
    m_server.Stop();
    CWebServiceUrls& urls = Table();
    EXPECT_EQ(urls.GetUpdateCheckUrl(), root + "updatecheck.asp");
    EXPECT_EQ(urls.GetUpdateSyncUrl(), root + "updatesync.asp");
    EXPECT_EQ(urls.GetProductFolderUrl(), root + "tsl5/");
    EXPECT_EQ(urls.GetWebServiceRoot(), "https://ws.plankhub.com/Tsl5WS/");
    EXPECT_EQ(urls.GetTutorialUrl(), "https://www.tessaline.com/tutorials/");
    EXPECT_EQ(urls.GetPersistentDataUrl(), "https://ws.plankhub.com/PersistentDataWS/PersistentData.asp");
    EXPECT_EQ(urls.GetPersistentDataXmlUrl(), "https://ws.plankhub.com/PersistentDataWS/PersistentDataXML.asp");
    EXPECT_TRUE(urls.IsFilled());
}

TEST_F(WebServiceUrlsTest, UrlXmlOverridesOnlyWhatItHolds)
{
    m_urlXml = "<?xml version=\"1.0\"?>\n<tsl5_411>\n"
               "  <updatecheck_url>https://moved.example.com/check.asp</updatecheck_url>\n"
               "  <plankhubupload_url> https://ws2.example.com/Tsl5WS/ </plankhubupload_url>\n"
               "</tsl5_411>\n";
    CWebServiceUrls& urls = Table();
    EXPECT_EQ(urls.GetUpdateCheckUrl(), "https://moved.example.com/check.asp");
    EXPECT_EQ(urls.GetUpdateSyncUrl(), Root() + "updatesync.asp");
    EXPECT_EQ(urls.GetLoginUrl(), "https://ws2.example.com/Tsl5WS/login.asp");
    EXPECT_EQ(urls.GetLoginUrl(true), "login.asp");
    EXPECT_EQ(urls.GetDeleteResourceUrl(), "https://ws2.example.com/Tsl5WS/DeleteResource.asp");
    EXPECT_EQ(m_downloads.load(), 1);
    EXPECT_FALSE(std::filesystem::exists(m_folder.Path() / "url.xml"));
}

struct RefusedCase {
    const char* name;
    const char* address;
    bool taken;
};

constexpr RefusedCase kRefused[] = {
    { "HttpOfAnotherHost", "http://attacker.example.com/Tsl5WS/", false },
    { "OtherScheme", "ftp://127.0.0.1/Tsl5WS/", false },
    { "Relative", "/Tsl5WS/", false },
    { "HttpOfLoopback", "http://127.0.0.1:1/Tsl5WS/", true },
    { "Https", "https://ws3.example.com/Tsl5WS/", true },
};

class UrlXmlAddressTest : public WebServiceUrlsTest, public testing::WithParamInterface<RefusedCase> {};

TEST_P(UrlXmlAddressTest, OnlyReachableAddressesAreTaken)
{
    m_urlXml = std::string("<tsl5_411><plankhubupload_url>") + GetParam().address + "</plankhubupload_url></tsl5_411>";
    EXPECT_EQ(Table().GetWebServiceRoot(), GetParam().taken ? GetParam().address : "https://ws.plankhub.com/Tsl5WS/");
}

INSTANTIATE_TEST_SUITE_P(Addresses, UrlXmlAddressTest, testing::ValuesIn(kRefused),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

TEST_F(WebServiceUrlsTest, DamagedUrlXmlGivesTheDefaults)
{
    m_urlXml = "<tsl5_411><updatecheck_url>https://moved.example.com/";
    EXPECT_EQ(Table().GetUpdateCheckUrl(), Root() + "updatecheck.asp");
    EXPECT_FALSE(std::filesystem::exists(m_folder.Path() / "url.xml"));
}

TEST_F(WebServiceUrlsTest, FilledTableDownloadsNoMore)
{
    m_urlXml = "<other/>";
    CWebServiceUrls& urls = Table();
    EXPECT_FALSE(urls.IsFilled());
    urls.GetWebServiceRoot();
    urls.GetTutorialUrl();
    urls.GetLogoutUrl(true);
    EXPECT_EQ(m_downloads.load(), 1);
}

} // namespace
