#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "app/FrameTestSupport.h"
#include "app/MainFrame.h"
#include "app/online/OnlineStrings.h"
#include "app/online/ProductUpdateDlg.h"
#include "app/online/UpdateCheckDlg.h"
#include "app/online/UpdateTestSupport.h"
#include "core/StringTable.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

struct UpdateCommandCase {
    const char* name;
    const char* version; // what the server offers
    bool offered;
};

// "Product Update..." from the frame's command table against an update
// server on 127.0.0.1 put in the program's address table.
class ProductUpdateCommandTest : public FrameTest, public ::testing::WithParamInterface<UpdateCommandCase> {
protected:
    void SetUp() override
    {
        m_server.Server().Get("/updatecheck.asp", [this](const httplib::Request&, httplib::Response& response) {
            response.set_header("Result", "OK");
            response.set_header("Version", GetParam().version);
            response.set_header("DldURL", m_server.Url("/pub/setup.deb"));
            response.set_header("InfoURL", m_server.Url("/news.html"));
        });
        m_server.Start();
        m_urls = std::make_unique<CLoopbackUpdateUrls>(m_server);
        SetWebServiceUrls(m_urls.get());
    }

    void TearDown() override
    {
        SetWebServiceUrls(nullptr);
        m_urls.reset();
        m_server.Stop();
    }

    CLoopbackServer m_server;
    std::unique_ptr<CLoopbackUpdateUrls> m_urls;
};

TEST_P(ProductUpdateCommandTest, ANewerVersionOpensTheUpdateDialogElseTheWaitingDialogSaysSo)
{
    const UpdateCommandCase& test = GetParam();
    CMainFrame frame;
    QString waitingText;
    std::string offer;
    m_dialogs.Then([&](QDialog& dialog) {
        auto& check = static_cast<CUpdateCheckDlg&>(dialog);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !check.isVisible() || check.Button()->text() == "OK"; }, 20000));
        waitingText = check.TextLabel()->text();
        if (check.isVisible())
            QTest::mouseClick(check.Button(), Qt::LeftButton);
    });
    if (test.offered) {
        m_dialogs.Then([&](QDialog& dialog) {
            offer = static_cast<CProductUpdateDlg&>(dialog).GetOfferText();
            dialog.reject();
        });
    }

    frame.Commands().Trigger(TslCmd::kCmdProductUpdate);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_dialogs.Pending() == 0; }, 20000));

    EXPECT_EQ(m_dialogs.Seen().size(), test.offered ? 2u : 1u);
    if (test.offered) {
        EXPECT_EQ(offer, std::string("New version available:  ").append(test.version));
    } else {
        EXPECT_EQ(waitingText.toStdString(), GetTslString(kNoUpdateTextId));
    }
}

const UpdateCommandCase kUpdateCommandCases[] = {
    { "Newer", "5.1.0.3", true },
    { "SameVersion", "5.0.14.72", false },
};

INSTANTIATE_TEST_SUITE_P(Offers, ProductUpdateCommandTest, ::testing::ValuesIn(kUpdateCommandCases),
    [](const ::testing::TestParamInfo<UpdateCommandCase>& info) { return std::string(info.param.name); });

} // namespace
