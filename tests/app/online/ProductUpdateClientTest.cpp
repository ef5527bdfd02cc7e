#include "app/online/OnlineStrings.h"
#include "app/online/ProductUpdateClient.h"
#include "app/online/WebServiceUrls.h"
#include "app/online/LoopbackServer.h"
#include "app/online/UpdateTestSupport.h"
#include "core/StringTable.h"
#include "support/FakeMessageBox.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <vector>

namespace {

enum class Signature { Good, Missing, OtherKey, OtherBytes, OtherVersion, OtherName };

// An update server offering version 5.1.0.3 with a package and its signature,
// and an activity-log sink answering syncAnswer.
class ProductUpdateClientTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_key);
        m_package = std::string(300000, 'p') + "end";
        m_server.Server().Get("/updatecheck.asp", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(m_mutex);
            m_checkFields = request.get_header_value("Prod") + "|" + request.get_header_value("Version") + "|"
                + request.get_header_value("MID");
            response.set_header("Result", "OK");
            response.set_header("Version", m_version);
            response.set_header("DldURL", m_downloadUrl.empty() ? m_server.Url("/pub/pkg/setup.deb") : m_downloadUrl);
            if (m_offerInfo)
                response.set_header("InfoURL", m_server.Url("/news.html"));
            else
                response.set_header("Error", "No update for this account");
        });
        m_server.Server().Post("/updatesync.asp", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(m_mutex);
            m_syncedFiles.push_back(request.get_header_value("File"));
            response.set_header("Result", m_syncAnswer);
        });
        m_server.Server().Get(R"(/pub/pkg/([a-z.]+))", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(m_mutex);
            ++m_fetches;
            std::string name = request.matches[1];
            if (!name.ends_with(".sig")) {
                response.set_content(m_package, "application/octet-stream");
                return;
            }
            name.resize(name.size() - 4);
            const std::string signedPackage = SignedPackageHeader(m_version, name) + m_package;
            switch (m_signature) {
            case Signature::Good: response.set_content(SignPackage(m_key.get(), signedPackage), "application/octet-stream"); break;
            case Signature::Missing: response.status = 404; break;
            case Signature::OtherKey: response.set_content(SignPackage(MakeUpdateKey().get(), signedPackage), "application/octet-stream"); break;
            case Signature::OtherBytes: response.set_content(SignPackage(m_key.get(), signedPackage + "x"), "application/octet-stream"); break;
            case Signature::OtherVersion:
                // An older release's package, signed for its own version.
                response.set_content(SignPackage(m_key.get(), SignedPackageHeader("5.0.9.1", name) + m_package), "application/octet-stream");
                break;
            case Signature::OtherName:
                response.set_content(SignPackage(m_key.get(), SignedPackageHeader(m_version, "other.deb") + m_package), "application/octet-stream");
                break;
            }
        });
        m_server.Start();
        m_urls = std::make_unique<CLoopbackUpdateUrls>(m_server);
        m_client = std::make_unique<CProductUpdateClient>(
            *m_urls, (m_folder.Path() / "cache").string(), TslUpdateSettings { "acct", "machine-7" });
        m_client->SetPublicKeyForTests(PublicPem(m_key.get()));
        m_client->SetOpener([this](const std::string& path) {
            m_opened.push_back(ReadWholeFile(path));
            return true;
        });
        m_client->SetExitRequest([this] { ++m_exitRequests; });
    }

    TslKeyPtr m_key = MakeUpdateKey();
    std::string m_package;
    Signature m_signature = Signature::Good;
    std::string m_version = "5.1.0.3";
    std::string m_downloadUrl;
    int m_fetches = 0;
    bool m_offerInfo = true;
    std::string m_syncAnswer = "ok";
    std::mutex m_mutex;
    std::string m_checkFields;
    std::vector<std::string> m_syncedFiles;
    CLoopbackServer m_server;
    CTempFolder m_folder { "tsl-update" };
    std::unique_ptr<CLoopbackUpdateUrls> m_urls;
    std::unique_ptr<CProductUpdateClient> m_client;
    std::vector<std::string> m_opened;
    int m_exitRequests = 0;
    CFakeMessageBox m_messages;
};

TEST_F(ProductUpdateClientTest, FindsDownloadsVerifiesAndOpensTheUpdate)
{
    const auto log = m_folder.Path() / "logs" / "tsl20261228.log";
    WriteTestFile(log, "activity");
    m_client->SetLogFiles({ log.string(), (m_folder.Path() / "logs" / "absent.log").string() });

    ASSERT_EQ(m_client->CheckForUpdate(), CProductUpdateClient::kResultDone);
    EXPECT_EQ(m_client->GetNewVersion(), "5.1.0.3");
    EXPECT_EQ(m_client->GetInfoUrl(), m_server.Url("/news.html"));
    EXPECT_EQ(m_checkFields, "TSL5|5.0.14.72|machine-7");
    // The log was sent by name and, answered "ok", removed; the absent one skipped.
    EXPECT_EQ(m_syncedFiles, std::vector<std::string> { "tsl20261228.log" });
    EXPECT_FALSE(std::filesystem::exists(log));

    DownloadProgress = -1;
    ASSERT_EQ(m_client->DownloadUpdate(), CProductUpdateClient::kResultDone) << m_client->GetErrorText();
    EXPECT_EQ(DownloadProgress.load(), static_cast<std::int32_t>(m_package.size() * 3000.0 / 8388608));
    EXPECT_EQ(std::filesystem::path(m_client->GetInstallerPath()).filename(), "tmpInstaller.deb");

    ASSERT_EQ(m_client->StartInstaller(), CProductUpdateClient::kResultDone);
    ASSERT_EQ(m_opened.size(), 1u);
    EXPECT_EQ(m_opened[0], m_package);
    EXPECT_EQ(m_exitRequests, 1);
    EXPECT_TRUE(m_messages.GetShown().empty());
}

TEST_F(ProductUpdateClientTest, ACheckWithoutAnInformationAddressOffersNothingAndKeepsAnUnacceptedLog)
{
    m_offerInfo = false;
    m_syncAnswer = "FAIL";
    const auto log = m_folder.Path() / "today.log";
    WriteTestFile(log, "activity");
    m_client->SetLogFiles({ log.string() });

    EXPECT_EQ(m_client->CheckForUpdate(), CProductUpdateClient::kResultNoUpdate);
    EXPECT_EQ(m_client->GetErrorText(), "No update for this account");
    EXPECT_TRUE(std::filesystem::exists(log));
}

class UnverifiedPackageTest : public ProductUpdateClientTest, public ::testing::WithParamInterface<Signature> { };

TEST_P(UnverifiedPackageTest, IsDeletedAndNeverOpened)
{
    m_signature = GetParam();
    ASSERT_EQ(m_client->CheckForUpdate(), CProductUpdateClient::kResultDone);

    EXPECT_EQ(m_client->DownloadUpdate(), CProductUpdateClient::kResultFailed);
    EXPECT_FALSE(std::filesystem::exists(m_client->GetInstallerPath()));
    EXPECT_NE(m_client->GetErrorText().find(GetTslString(kPackageUnverifiedTextId)), std::string::npos);

    EXPECT_EQ(m_client->StartInstaller(), CProductUpdateClient::kResultFailed);
    EXPECT_TRUE(m_opened.empty());
    EXPECT_EQ(m_exitRequests, 0);
    EXPECT_EQ(m_messages.Last().text, GetTslString(kPackageUnverifiedTextId));
}

INSTANTIATE_TEST_SUITE_P(Signatures, UnverifiedPackageTest,
    ::testing::Values(Signature::Missing, Signature::OtherKey, Signature::OtherBytes, Signature::OtherVersion,
        Signature::OtherName),
    [](const ::testing::TestParamInfo<Signature>& info) {
        switch (info.param) {
        case Signature::Missing: return "Missing";
        case Signature::OtherKey: return "OtherKey";
        case Signature::OtherBytes: return "OtherBytes";
        case Signature::OtherVersion: return "OtherVersion";
        case Signature::OtherName: return "OtherName";
        default: return "Good";
        }
    });

TEST_F(ProductUpdateClientTest, APackageChangedAfterItsCheckIsNotOpened)
{
    ASSERT_EQ(m_client->CheckForUpdate(), CProductUpdateClient::kResultDone);
    ASSERT_EQ(m_client->DownloadUpdate(), CProductUpdateClient::kResultDone);
    WriteTestFile(m_client->GetInstallerPath(), "#!/bin/sh\n");

    EXPECT_EQ(m_client->StartInstaller(), CProductUpdateClient::kResultFailed);
    EXPECT_TRUE(m_opened.empty());
    EXPECT_FALSE(std::filesystem::exists(m_client->GetInstallerPath()));
}

// The package is kept under the name of the type the program installs,
// whatever name the server gives it.
TEST_F(ProductUpdateClientTest, APackageIsKeptAsADebianPackageWhateverItsAddressSays)
{
    m_downloadUrl = m_server.Url("/pub/pkg/setup.desktop");
    ASSERT_EQ(m_client->CheckForUpdate(), CProductUpdateClient::kResultDone);
    ASSERT_EQ(m_client->DownloadUpdate(), CProductUpdateClient::kResultDone) << m_client->GetErrorText();
    EXPECT_EQ(std::filesystem::path(m_client->GetInstallerPath()).filename(), "tmpInstaller.deb");
    ASSERT_EQ(m_client->StartInstaller(), CProductUpdateClient::kResultDone);
    EXPECT_EQ(m_opened.size(), 1u);
}

// Nothing is fetched for a version that is not newer than this one, nor
// from an address other than https (or this computer).
TEST_F(ProductUpdateClientTest, AnOlderVersionOrAnAddressWithoutHttpsIsNotFetched)
{
    const struct {
        const char* name;
        std::string version;
        std::string url;
    } cases[] = {
        { "the running version", "5.0.14.72", "" },
        { "an older version", "5.0.9.1", "" },
        { "ftp", "5.1.0.3", "ftp://127.0.0.1:" + std::to_string(m_server.Port()) + "/pub/pkg/setup.deb" },
        { "http elsewhere", "5.1.0.3", "http://updates.example.com/pub/pkg/setup.deb" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_version = c.version;
        m_downloadUrl = c.url;
        m_fetches = 0;
        ASSERT_EQ(m_client->CheckForUpdate(), CProductUpdateClient::kResultDone);
        EXPECT_EQ(m_client->DownloadUpdate(), CProductUpdateClient::kResultFailed);
        EXPECT_EQ(m_fetches, 0);
        EXPECT_EQ(m_client->StartInstaller(), CProductUpdateClient::kResultFailed);
        EXPECT_TRUE(m_opened.empty());
    }
}

// Without the tests' key the client trusts the shipped key only.
TEST_F(ProductUpdateClientTest, OnlyTheShippedKeyIsTrustedByDefault)
{
    CProductUpdateClient client(*m_urls, (m_folder.Path() / "cache").string(), TslUpdateSettings { "acct", "machine-7" });
    ASSERT_EQ(client.CheckForUpdate(), CProductUpdateClient::kResultDone);
    EXPECT_EQ(client.DownloadUpdate(), CProductUpdateClient::kResultFailed);
    EXPECT_NE(client.GetErrorText().find("the signature does not match"), std::string::npos) << client.GetErrorText();
}

TEST(UpdatePublicKey, TheShippedKeyIsAnEd25519Key)
{
    std::string error;
    const std::vector<unsigned char> signature(64, 0);
    // Read as a key (the failure is the signature's, not the key's).
    EXPECT_FALSE(VerifyPackageSignature("/dev/null", signature, DefaultUpdatePublicKey(), "5.1.0.3", "a.deb", error));
    EXPECT_EQ(error, "the signature does not match");
}

} // namespace
