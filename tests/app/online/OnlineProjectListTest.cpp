#include "app/online/LoopbackServer.h"
#include "app/online/OnlineProjectList.h"
#include "app/online/OnlineStrings.h"
#include "app/online/SelectOnlineProjectDlg.h"
#include "app/online/WebServiceUrls.h"
#include "core/StringTable.h"
#include "support/FakeMessageBox.h"
#include "support/TempFolder.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QHeaderView>
#include <QTest>

#include <gtest/gtest.h>

#include <mutex>

namespace {

using Align = TslOnlineColumn::Align;

TEST(OnlineListColumns, IdNameDateIn400Pixels)
{
    const std::vector<TslOnlineColumn> columns = ComputeOnlineListColumns({ "ID", "Name", "Date" }, 400);
    ASSERT_EQ(columns.size(), 2u);
    EXPECT_EQ(columns[0].header, 1);
    EXPECT_EQ(columns[0].width, 190);
    EXPECT_EQ(columns[0].align, Align::Left);
    EXPECT_EQ(columns[1].header, 2);
    EXPECT_EQ(columns[1].width, 190);
    EXPECT_EQ(columns[1].align, Align::Right);
}

TEST(OnlineListColumns, AlignmentsByPositionAndTheIdAlone)
{
    const std::vector<TslOnlineColumn> five = ComputeOnlineListColumns({ "Name", "ID", "Date", "Size", "Owner" }, 400);
    ASSERT_EQ(five.size(), 4u);
    EXPECT_EQ(five[0].width, 95);
    EXPECT_EQ(five[1].header, 2);
    EXPECT_EQ(five[2].align, Align::Right);
    EXPECT_EQ(five[3].align, Align::Center);
    // Only identifiers: shown across the list rather than divided by zero.
    const std::vector<TslOnlineColumn> id = ComputeOnlineListColumns({ "ID" }, 400);
    ASSERT_EQ(id.size(), 1u);
    EXPECT_EQ(id[0].header, 0);
    EXPECT_EQ(id[0].width, 380);
    EXPECT_TRUE(ComputeOnlineListColumns({}, 400).empty());
}

struct NameCase {
    const char* name;
    const char* serverName;
    const char* expected;
};

const NameCase kNames[] = {
    { "Plain", "Smith Kitchen", "Smith Kitchen" },
    { "ExtensionDropped", "Smith.TSL", "Smith" },
    { "PathReducedToItsLastPart", "../../etc/cron.d/evil", "evil" },
    { "BackslashPath", "C:\\Users\\x\\Smith", "Smith" },
    { "DotsFallBackToTheId", "..", "P-7" },
    { "ControlCharactersRemoved", "Sm\x01ith\n", "Smith" },
    { "EmptyFallsBackToTheId", "", "P-7" },
};

class SafeNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(SafeNameTest, StaysInTheDownloadFolder)
{
    EXPECT_EQ(COnlineProjectList::SafeProjectFileName(GetParam().serverName, "P-7"), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Names, SafeNameTest, testing::ValuesIn(kNames),
    [](const testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

TEST(SafeName, NothingLeftOfEitherIsUntitled)
{
    EXPECT_EQ(COnlineProjectList::SafeProjectFileName("/", "a/"), "Untitled");
}

// An account server speaking the list and download pages, with url.xml
// moving the web-service root to its "/ws/" folder.
class OnlineProjectListTest : public testing::Test {
protected:
    void SetUp() override
    {
        httplib::Server& server = m_server.Server();
        server.Get("/", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(
                "<tsl5_411><plankhubupload_url>" + m_server.Url("/ws/") + "</plankhubupload_url></tsl5_411>",
                "text/xml");
        });
        server.Get("/ws/login.asp", [this](const httplib::Request& request, httplib::Response& response) {
            Record(request);
            response.set_header("Result", "1");
            response.set_header("SessionID", "S-3");
            response.set_header("UserID", "U-3");
        });
        server.Get("/ws/BrowseProjects.asp", [this](const httplib::Request& request, httplib::Response& response) {
            Record(request);
            std::lock_guard<std::mutex> lock(m_mutex);
            for (const auto& [key, value] : m_listHeaders)
                response.set_header(key, value);
            response.set_content(m_listBody, "text/plain");
        });
        server.Get("/ws/LoadProject.asp", [this](const httplib::Request& request, httplib::Response& response) {
            Record(request);
            response.set_content("<project/>", "application/octet-stream");
        });
        m_server.Start();
        m_urls = std::make_unique<CWebServiceUrls>(m_server.Url("/"), m_work.Path().string());
    }

    void TearDown() override
    {
        m_urls.reset();
        m_server.Stop();
    }

    void Record(const httplib::Request& request)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_requests.push_back(request);
    }

    httplib::Request LastRequest()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_requests.empty() ? httplib::Request() : m_requests.back();
    }

    void SetReply(std::vector<std::pair<std::string, std::string>> headers, std::string body)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_listHeaders = std::move(headers);
        m_listBody = std::move(body);
    }

    std::unique_ptr<COnlineProjectList> MakeList()
    {
        auto list = std::make_unique<COnlineProjectList>(*m_urls, m_work.Path().string());
        list->SetSession("S-1", "U-1");
        return list;
    }

    CTempFolder m_work { "tsl-online-list" };
    CTempFolder m_downloads { "tsl-online-downloads" };
    CLoopbackServer m_server;
    std::unique_ptr<CWebServiceUrls> m_urls;
    std::mutex m_mutex;
    std::vector<httplib::Request> m_requests;
    std::vector<std::pair<std::string, std::string>> m_listHeaders { { "Result", "OK" }, { "TotalPages", "2" },
        { "CurrentPages", "1" }, { "OrderBy", "N" }, { "Headers", "ID\x07Name\x07" "Date" } };
    std::string m_listBody = "P-1\x07Smith Kitchen\x07" "2026-01-05\r\nP-2\x07../../evil\x07" "2026-02-01\r\n";
};

TEST_F(OnlineProjectListTest, RequestsAPageAndDownloadsARow)
{
    std::unique_ptr<COnlineProjectList> made = MakeList();
    COnlineProjectList& list = *made;
    ASSERT_TRUE(list.RequestPage("Smi", COnlineProjectList::kByDate, 2)) << list.GetErrorText();
    const httplib::Request request = LastRequest();
    EXPECT_EQ(request.path, "/ws/BrowseProjects.asp");
    EXPECT_EQ(request.get_header_value("SessionID"), "S-1");
    EXPECT_EQ(request.get_header_value("UserID"), "U-1");
    EXPECT_EQ(request.get_header_value("NameFilter"), "Smi");
    EXPECT_EQ(request.get_header_value("ItemsPerPage"), "20");
    EXPECT_EQ(request.get_header_value("CurrentPage"), "2");
    EXPECT_EQ(request.get_header_value("OrderBy"), "DD");
    EXPECT_EQ(request.get_header_value("Version"), "5.0.14.72");
    EXPECT_EQ(list.GetTotalPages(), 2);
    EXPECT_EQ(list.GetColumnCount(), 3);
    EXPECT_EQ(list.GetColumnName(2), "Date");
    EXPECT_EQ(list.GetColumnName(3), "");
    ASSERT_EQ(list.GetRowCount(), 2);
    EXPECT_EQ(list.GetCell("Name", 0), "Smith Kitchen");
    EXPECT_EQ(list.GetCell("ID", 1), "P-2");
    EXPECT_EQ(list.GetCell("Size", 0), "");

    std::string path;
    EXPECT_FALSE(list.DownloadProject(1, "", path));
    EXPECT_FALSE(list.DownloadProject(1, "relative/folder", path));
    EXPECT_TRUE(path.empty());
    ASSERT_TRUE(list.DownloadProject(1, m_downloads.Path().string(), path)) << list.GetErrorText();
    EXPECT_EQ(LastRequest().path, "/ws/LoadProject.asp");
    EXPECT_EQ(LastRequest().get_header_value("ProjectID"), "P-2");
    // The server's "../../evil" stays inside the download folder.
    EXPECT_EQ(path, (m_downloads.Path() / "evil.tsl").string());
    EXPECT_EQ(ReadTestFile(path), "<project/>");
}

struct NonsenseCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> headers;
    const char* body;
    const char* error; // empty: the unreadable-reply text
};

const NonsenseCase kNonsense[] = {
    { "RefusedByTheServer", { { "Result", "Session expired" } }, "", "Session expired" },
    { "NoPageNumbers", {}, "<html>Welcome</html>", "" },
    { "PagesThatAreNotNumbers", { { "TotalPages", "many" }, { "CurrentPages", "1" } }, "", "" },
    { "RowsWithoutColumns", { { "TotalPages", "1" }, { "CurrentPages", "1" } }, "P-1\x07X\r\n", "" },
    { "MoreValuesThanColumns", { { "TotalPages", "1" }, { "CurrentPages", "1" }, { "Headers", "ID\x07Name" } },
        "P-1\x07X\x07Y\r\n", "" },
};

class NonsenseReplyTest : public OnlineProjectListTest, public testing::WithParamInterface<NonsenseCase> {};

// The list shows the server's names without its escapes and broken bytes.
TEST_F(OnlineProjectListTest, CellsAreShownAsValidTextWithoutControls)
{
    m_listBody = "P-1\x07Sm\xEFth\x1B[2J Kitchen\x07" "2026-01-05\r\n";
    std::unique_ptr<COnlineProjectList> made = MakeList();
    ASSERT_TRUE(made->RequestPage("", COnlineProjectList::kByName, 1)) << made->GetErrorText();
    ASSERT_EQ(made->GetRowCount(), 1);
    EXPECT_EQ(made->GetCell("Name", 0), "Sm\xEF\xBF\xBDth[2J Kitchen");
}

TEST_P(NonsenseReplyTest, IsAClearErrorAndKeepsTheLastPage)
{
    std::unique_ptr<COnlineProjectList> made = MakeList();
    COnlineProjectList& list = *made;
    ASSERT_TRUE(list.RequestPage("", COnlineProjectList::kByName, 1));
    SetReply(GetParam().headers, GetParam().body);
    EXPECT_FALSE(list.RequestPage("", COnlineProjectList::kByName, 2));
    EXPECT_EQ(list.GetErrorText(), *GetParam().error ? std::string(GetParam().error)
                                                     : GetTslString(kUnreadableReplyTextId));
    EXPECT_EQ(list.GetRowCount(), 2);
    EXPECT_EQ(list.GetCell("Name", 0), "Smith Kitchen");
}

INSTANTIATE_TEST_SUITE_P(Replies, NonsenseReplyTest, testing::ValuesIn(kNonsense),
    [](const testing::TestParamInfo<NonsenseCase>& info) { return std::string(info.param.name); });

class SelectOnlineProjectDlgTest : public OnlineProjectListTest {
protected:
    std::unique_ptr<CSelectOnlineProjectDlg> MakeDialog(bool online)
    {
        TslOnlineOpenSetup setup;
        setup.urls = m_urls.get();
        setup.workFolder = m_work.Path().string();
        setup.downloadFolder = m_downloads.Path().string();
        setup.online = online;
        CAccountSettings account((m_work.Path() / "account.ini").string(), nullptr);
        account.SetAccountId("smith");
        account.SetPassword("pw");
        account.SetCompanyId("ACME");
        EXPECT_TRUE(account.Save());
        setup.account = account;
        auto dialog = std::make_unique<CSelectOnlineProjectDlg>(setup);
        dialog->SetProjectOpener([this](const std::string& path) {
            m_opened = path;
            return true;
        });
        dialog->resize(500, 400);
        return dialog;
    }

    static void WaitIdle(CSelectOnlineProjectDlg& dialog)
    {
        ASSERT_TRUE(QTest::qWaitFor([&dialog] { return !dialog.IsBusy(); }, 10000));
    }

    CFakeMessageBox m_boxes;
    std::string m_opened;
};

TEST_F(SelectOnlineProjectDlgTest, LogsInListsPagesAndOpensTheChosenProject)
{
    std::unique_ptr<CSelectOnlineProjectDlg> dialog = MakeDialog(false);
    EXPECT_FALSE(dialog->OpenLocalButton()->isVisibleTo(dialog.get()));
    dialog->show();
    WaitIdle(*dialog);
    EXPECT_EQ(dialog->GetSessionId(), "S-3");
    EXPECT_EQ(LastRequest().get_header_value("SessionID"), "S-3");
    QTableWidget* list = dialog->List();
    ASSERT_EQ(list->columnCount(), 2);
    ASSERT_EQ(list->rowCount(), 2);
    EXPECT_EQ(list->horizontalHeaderItem(0)->text(), "Name");
    EXPECT_EQ(list->item(0, 1)->text(), "2026-01-05");
    EXPECT_EQ(list->columnWidth(0), list->viewport()->width() * 19 / 20 / 2);
    EXPECT_EQ(dialog->PageEdit()->text(), "1 of 2");
    EXPECT_FALSE(dialog->PrevButton()->isEnabled());
    EXPECT_TRUE(dialog->NextButton()->isEnabled());

    SetReply({ { "TotalPages", "2" }, { "CurrentPages", "2" }, { "Headers", "ID\x07Name" } }, "P-9\x07Last\r\n");
    QTest::mouseClick(dialog->NextButton(), Qt::LeftButton);
    WaitIdle(*dialog);
    EXPECT_EQ(LastRequest().get_header_value("CurrentPage"), "2");
    EXPECT_EQ(dialog->PageEdit()->text(), "2 of 2");
    EXPECT_TRUE(dialog->PrevButton()->isEnabled());
    EXPECT_FALSE(dialog->NextButton()->isEnabled());
    ASSERT_EQ(list->rowCount(), 1);

    // Sorting by date starts again at page 1.
    QTest::mouseClick(dialog->ByDateButton(), Qt::LeftButton);
    WaitIdle(*dialog);
    EXPECT_EQ(LastRequest().get_header_value("OrderBy"), "DD");
    EXPECT_EQ(LastRequest().get_header_value("CurrentPage"), "1");

    list->selectRow(0);
    QTest::mouseClick(dialog->OpenButton(), Qt::LeftButton);
    WaitIdle(*dialog);
    EXPECT_EQ(LastRequest().get_header_value("ProjectID"), "P-9");
    EXPECT_EQ(m_opened, (m_downloads.Path() / "Last.tsl").string());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->GetOpenedAccountName(), "Last");
    EXPECT_FALSE(dialog->OpenedLocalFile());
    EXPECT_TRUE(m_boxes.GetShown().empty());
}

TEST_F(SelectOnlineProjectDlgTest, AFailedListIsShownAndLeavesNoPages)
{
    SetReply({ { "Result", "Session expired" } }, "");
    std::unique_ptr<CSelectOnlineProjectDlg> dialog = MakeDialog(true);
    EXPECT_TRUE(dialog->OpenLocalButton()->isVisibleTo(dialog.get()));
    dialog->show();
    WaitIdle(*dialog);
    ASSERT_EQ(m_boxes.GetShown().size(), 1u);
    EXPECT_EQ(m_boxes.Last().text, "Session expired");
    EXPECT_EQ(m_boxes.Last().caption, "Error");
    EXPECT_EQ(dialog->List()->rowCount(), 0);
    EXPECT_EQ(dialog->PageEdit()->text(), "");
    EXPECT_FALSE(dialog->PrevButton()->isEnabled());
    EXPECT_FALSE(dialog->NextButton()->isEnabled());
}

TEST_F(SelectOnlineProjectDlgTest, ClosingDuringARequestCancelsItSilently)
{
    std::unique_ptr<CSelectOnlineProjectDlg> dialog = MakeDialog(false);
    dialog->show();
    dialog->reject();
    dialog.reset();
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_boxes.GetShown().empty());
}

} // namespace
