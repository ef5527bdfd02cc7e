#include "app/online/LoopbackServer.h"
#include "app/online/OnlineStrings.h"
#include "app/online/ProjectAccountClient.h"
#include "app/online/RequestCancel.h"
#include "app/online/WebServiceUrls.h"
#include "core/StringTable.h"
#include "projectfile/DiagramImageList.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

// What the fake account server saw of one request.
struct SeenRequest {
    std::string page;
    std::string sessionId;
    std::string resourceId;
    std::string projectId;
    std::string body;
    std::int32_t progressOnArrival = -1;
};

// An account server on 127.0.0.1 that also serves url.xml, moving the
// web-service root to its own "/ws/" folder: a client that used the
// built-in address instead would never reach it.
class ProjectAccountClientTest : public testing::Test {
protected:
    void SetUp() override
    {
        httplib::Server& server = m_server.Server();
        server.Get("/", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content("<tsl5_411><plankhubupload_url>" + m_server.Url("/ws/")
                    + "</plankhubupload_url></tsl5_411>",
                "text/xml");
        });
        server.Get("/ws/login.asp", [this](const httplib::Request& request, httplib::Response& response) {
            Record("login.asp", request);
            m_password = request.get_header_value("Password");
            for (const auto& [key, value] : m_loginReply)
                response.set_header(key, value);
        });
        server.Post("/ws/SaveResource.asp", [this](const httplib::Request& request, httplib::Response& response) {
            Record("SaveResource.asp", request);
            if (m_holdResources) {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_held.notify_all();
                m_release.wait_for(lock, std::chrono::seconds(10), [this] { return m_released; });
            }
            response.set_header("Result", m_resourceResult);
        });
        server.Post("/ws/SaveProject.asp", [this](const httplib::Request& request, httplib::Response& response) {
            Record("SaveProject.asp", request);
            m_projectName = request.get_header_value("ProjectName");
            m_userTime = request.get_header_value("UserTime");
            response.set_header("Result", "OK ");
        });
        server.Get("/ws/DeleteResource.asp", [this](const httplib::Request& request, httplib::Response& response) {
            Record("DeleteResource.asp", request);
            response.set_header("Result", "OK");
        });
        server.Get("/ws/logout.asp", [this](const httplib::Request& request, httplib::Response& response) {
            Record("logout.asp", request);
            response.set_header("Result", "OK");
        });
        m_server.Start();
        m_urls = std::make_unique<CWebServiceUrls>(m_server.Url("/"), m_work.Path().string());

        m_imageFolder = m_upload.Path() / "Diagram" / "Smith";
        WriteTestFile(m_upload.Path() / "Smith.tsl", std::string(9000, 'p'));
        WriteTestFile(m_imageFolder / "plan.jpg", std::string(5000, 'f'));
        WriteTestFile(m_imageFolder / "diagram.jpg", std::string(100, 'm'));
        m_saved.SetFolder(m_imageFolder.string() + "/");
        m_saved.SetProjectId("P-9");
        m_saved.Add("Material Diagram", "R-2", "diagram.jpg");
        m_saved.Add("floor plan", "R-1", "plan.jpg");
    }

    void TearDown() override
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_released = true;
        }
        m_release.notify_all();
        // The table's client keeps its connection open; the server would
        // wait for it to time out.
        m_urls.reset();
        m_server.Stop();
    }

    void Record(const char* page, const httplib::Request& request)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_seen.push_back({ page, request.get_header_value("SessionID"), request.get_header_value("ResourceID"),
            request.get_header_value("ProjectID"), request.body, UploadProgressPerMille.load() });
    }

    std::vector<std::string> Pages()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<std::string> pages;
        for (const SeenRequest& seen : m_seen)
            pages.push_back(seen.page);
        return pages;
    }

    std::unique_ptr<CProjectAccountClient> MakeClient()
    {
        auto client = std::make_unique<CProjectAccountClient>(*m_urls, &m_saved, &m_loaded);
        client->SetUserName("smith");
        client->SetPassword("s3cret pass");
        client->SetDomain("ACME");
        client->SetFilePath(m_upload.Path().string());
        client->SetFileName("Smith");
        client->SetUploadSelections({ true, true, true });
        return client;
    }

    CTempFolder m_work { "tsl-account-work" };
    CTempFolder m_upload { "tsl-account-upload" };
    std::filesystem::path m_imageFolder;
    CLoopbackServer m_server;
    std::unique_ptr<CWebServiceUrls> m_urls;
    CDiagramImageList m_saved;
    CDiagramImageList m_loaded;

    std::vector<std::pair<std::string, std::string>> m_loginReply {
        { "Result", "1" }, { "SessionID", "S-77" }, { "UserID", "U-5" }
    };
    std::string m_resourceResult = "ok";
    bool m_holdResources = false;

    std::mutex m_mutex;
    std::condition_variable m_held;
    std::condition_variable m_release;
    bool m_released = false;
    std::vector<SeenRequest> m_seen;
    std::string m_password;
    std::string m_projectName;
    std::string m_userTime;
};

TEST_F(ProjectAccountClientTest, UploadsTwoImagesAndTheProjectThenLogsOut)
{
    TslAccountOutcome outcome;
    {
        std::unique_ptr<CProjectAccountClient> client = MakeClient();
        outcome = client->UploadProject();
        EXPECT_EQ(client->GetSessionId(), "S-77");
        EXPECT_EQ(client->GetUserId(), "U-5");
        EXPECT_EQ(client->GetBatchCount(), 3);
        // The floor plan goes first whatever the list's order.
        EXPECT_EQ(client->GetUploadedResourceIds(), (std::vector<std::string> { "R-1", "R-2" }));
    }
    EXPECT_TRUE(outcome.success) << outcome.message;
    EXPECT_EQ(outcome.message, "Project uploaded successfully.");
    EXPECT_EQ(Pages(),
        (std::vector<std::string> { "login.asp", "SaveResource.asp", "SaveResource.asp", "SaveProject.asp",
            "logout.asp" }));
    EXPECT_EQ(m_password, "s3cret pass");
    ASSERT_EQ(m_seen.size(), 5u);
    // Each of the three uploads takes a third of the run.
    EXPECT_EQ(m_seen[1].progressOnArrival, 333);
    EXPECT_EQ(m_seen[2].progressOnArrival, 666);
    EXPECT_EQ(m_seen[3].progressOnArrival, 999);
    EXPECT_EQ(UploadProgressPerMille.load(), 999);
    EXPECT_EQ(m_seen[1].body, std::string(5000, 'f'));
    EXPECT_EQ(m_seen[1].resourceId, "R-1");
    EXPECT_EQ(m_seen[2].resourceId, "R-2");
    EXPECT_EQ(m_seen[3].body, std::string(9000, 'p'));
    EXPECT_EQ(m_seen[3].projectId, "P-9");
    EXPECT_EQ(m_seen[3].sessionId, "S-77");
    EXPECT_EQ(m_projectName, "Smith");
    EXPECT_EQ(m_userTime.size(), 14u);
    EXPECT_EQ(m_seen[4].sessionId, "S-77");
    // What was sent stays for the copy's owner to remove.
    EXPECT_TRUE(std::filesystem::exists(m_upload.Path() / "Smith.tsl"));
    EXPECT_TRUE(std::filesystem::exists(m_imageFolder / "plan.jpg"));
    EXPECT_EQ(GetUploadingFileName(), "");
}

TEST_F(ProjectAccountClientTest, WithoutSelectionsOnlyTheProjectMovesTheWholeBar)
{
    std::unique_ptr<CProjectAccountClient> client = MakeClient();
    client->SetUploadSelections({});
    EXPECT_TRUE(client->UploadProject().success);
    EXPECT_EQ(client->GetBatchCount(), 1);
    ASSERT_EQ(m_seen.size(), 2u);
    EXPECT_EQ(m_seen[1].page, "SaveProject.asp");
    EXPECT_EQ(m_seen[1].progressOnArrival, 1000);
    EXPECT_TRUE(std::filesystem::exists(m_imageFolder / "plan.jpg"));
}

TEST_F(ProjectAccountClientTest, ImagesOutsideTheUploadFolderAreNeverDeleted)
{
    CTempFolder own("tsl-account-own");
    WriteTestFile(own.Path() / "plan.jpg", "mine");
    m_saved.Clear();
    m_saved.SetFolder(own.Path().string() + "/");
    m_saved.Add("Floor Plan", "R-1", "plan.jpg");
    std::unique_ptr<CProjectAccountClient> client = MakeClient();
    EXPECT_TRUE(client->UploadProject().success);
    EXPECT_EQ(ReadTestFile(own.Path() / "plan.jpg"), "mine");
}

TEST_F(ProjectAccountClientTest, SaveReplacesTheLoadedResourcesWithoutLoggingInOrOut)
{
    m_loaded.SetProjectId("P-9");
    m_loaded.Add("Floor Plan", "OLD-1", "plan.jpg");
    m_loaded.Add("Floor Plan", "R-1", "plan.jpg");
    TslAccountOutcome outcome;
    bool replaced = false;
    {
        std::unique_ptr<CProjectAccountClient> client = MakeClient();
        client->SetSessionId("S-1");
        client->SetUserId("U-1");
        client->SetReplaceLoadedResources(true);
        outcome = client->SaveProject();
        replaced = client->ReplacedLoadedResources();
    }
    EXPECT_TRUE(outcome.success);
    EXPECT_EQ(outcome.message, "Project saved successfully.");
    EXPECT_TRUE(replaced);
    // The resource just stored under R-1 is the new one and stays.
    EXPECT_EQ(Pages(),
        (std::vector<std::string> { "SaveResource.asp", "SaveResource.asp", "SaveProject.asp",
            "DeleteResource.asp" }));
    EXPECT_EQ(m_seen[3].resourceId, "OLD-1");
    EXPECT_EQ(m_seen[0].sessionId, "S-1");
    ASSERT_EQ(m_loaded.GetCount(), 2);
    EXPECT_EQ(m_loaded.GetAt(0)->id, "R-2");
    EXPECT_EQ(m_loaded.GetAt(1)->id, "R-1");
}

struct FailureCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> loginReply;
    const char* resourceResult;
    std::vector<std::string> pages;
    const char* message; // empty: the unreadable-reply text
};

const FailureCase kFailures[] = {
    { "LoginRefusedShowsTheServersReason", { { "Result", "0" }, { "ResultStr", "Wrong password" } }, "OK",
        { "login.asp" }, "Wrong password" },
    { "LoginWithoutASessionIsUnreadable", { { "Result", "1" } }, "OK", { "login.asp" }, "" },
    { "NonsenseLoginReplyIsRefused", { { "Content-Kind", "<html>" } }, "OK", { "login.asp" },
        "Unknown error! Please contact our customer service representatives." },
    { "RefusedResourceStopsTheRun", { { "Result", "1" }, { "SessionID", "S" }, { "UserID", "U" } }, "Quota full",
        { "login.asp", "SaveResource.asp", "logout.asp" }, "Quota full" },
    { "ResourceReplyWithoutResultIsUnreadable", { { "Result", "1" }, { "SessionID", "S" }, { "UserID", "U" } },
        "", { "login.asp", "SaveResource.asp", "logout.asp" }, "" },
};

class AccountFailureTest : public ProjectAccountClientTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(AccountFailureTest, ReportsTheReasonAndKeepsTheFiles)
{
    const FailureCase& c = GetParam();
    m_loginReply = c.loginReply;
    m_resourceResult = c.resourceResult;
    TslAccountOutcome outcome;
    {
        std::unique_ptr<CProjectAccountClient> client = MakeClient();
        outcome = client->UploadProject();
    }
    EXPECT_FALSE(outcome.success);
    EXPECT_EQ(outcome.message, *c.message ? std::string(c.message) : GetTslString(kUnreadableReplyTextId));
    EXPECT_EQ(outcome.message.find("s3cret"), std::string::npos);
    EXPECT_EQ(Pages(), c.pages);
    EXPECT_TRUE(std::filesystem::exists(m_upload.Path() / "Smith.tsl"));
    EXPECT_TRUE(std::filesystem::exists(m_imageFolder / "plan.jpg"));
}

INSTANTIATE_TEST_SUITE_P(Replies, AccountFailureTest, testing::ValuesIn(kFailures),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST_F(ProjectAccountClientTest, CancelStopsTheRunWithNothingFurtherSent)
{
    m_holdResources = true;
    CRequestCancel cancel;
    TslAccountOutcome outcome;
    std::thread worker([&] {
        std::unique_ptr<CProjectAccountClient> client = MakeClient();
        client->SetCancel(&cancel);
        outcome = client->UploadProject();
        // The log-out of the destructor is cancelled too.
    });
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_held.wait_for(lock, std::chrono::seconds(10), [this] { return m_seen.size() >= 2; });
    }
    cancel.Cancel();
    worker.join();
    EXPECT_FALSE(outcome.success);
    EXPECT_EQ(outcome.message, GetTslString(kCancelledTextId));
    const std::vector<std::string> pages = Pages();
    EXPECT_EQ(pages, (std::vector<std::string> { "login.asp", "SaveResource.asp" }));
    EXPECT_TRUE(std::filesystem::exists(m_upload.Path() / "Smith.tsl"));
}

TEST_F(ProjectAccountClientTest, ALargeProjectStreamsAndStopsMidwayWhenCancelled)
{
    // 64 MB the server reads slowly: the client cannot have sent it in one
    // piece, and the cancel lands while the body is still going out.
    std::filesystem::resize_file(m_upload.Path() / "Smith.tsl", 64 << 20);
    // Shared with the server's thread, which may still be reading when the
    // test ends.
    auto received = std::make_shared<std::atomic<std::size_t>>(0);
    m_server.Server().Post("/ws/SaveProject.asp",
        [received](const httplib::Request&, httplib::Response& response, const httplib::ContentReader& reader) {
            reader([received](const char*, size_t length) {
                *received += length;
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return true;
            });
            response.set_header("Result", "OK");
        });
    CRequestCancel cancel;
    TslAccountOutcome outcome;
    std::thread worker([&] {
        std::unique_ptr<CProjectAccountClient> client = MakeClient();
        client->SetUploadSelections({});
        client->SetCancel(&cancel);
        outcome = client->UploadProject();
    });
    while (received->load() < (1u << 20))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    cancel.Cancel();
    worker.join();
    EXPECT_FALSE(outcome.success);
    EXPECT_EQ(outcome.message, GetTslString(kCancelledTextId));
    EXPECT_GT(UploadProgressPerMille.load(), 0);
    EXPECT_LT(UploadProgressPerMille.load(), 1000);
    EXPECT_TRUE(std::filesystem::exists(m_upload.Path() / "Smith.tsl"));
}

TEST(ProjectAccountUserTime, FormatsFourteenDigits)
{
    EXPECT_EQ(CProjectAccountClient::FormatUserTime(2026, 3, 7, 9, 5, 0), "20260307090500");
}

} // namespace
