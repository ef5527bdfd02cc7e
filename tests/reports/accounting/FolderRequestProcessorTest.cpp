#include "reports/accounting/FolderRequestProcessor.h"

#include "reports/accounting/ExportFixture.h"
#include "core/StringTable.h"
#include "reports/accounting/QbAccountDescriptor.h"
#include "reports/accounting/QuickBooksError.h"
#include "reports/accounting/QuickBooksExporter.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Exports through the folder, and plays the accounting side: every request
// file without an answer is run through the recording company file and its
// answer put beside it.
class FolderExportTest : public ExportFixture {
protected:
    void SetUp() override
    {
        ExportFixture::SetUp();
        AddLine("Carpet", "SAXONY-01", "SY", 10.0f, 24.0f, 8.25f);
    }

    int Export()
    {
        CFolderRequestProcessor processor(Folder().string());
        CQuickBooksExporter exporter(m_window, processor);
        return exporter.ExportEstimate(&m_proposal, CQbAccountDescriptor { "proposal", 15 });
    }

    // Answers the waiting requests; the number answered.
    int AnswerWaiting()
    {
        int answered = 0;
        std::vector<fs::path> requests;
        for (const auto& entry : fs::directory_iterator(Folder())) {
            if (entry.path().extension() == ".qbxml")
                requests.push_back(entry.path());
        }
        std::sort(requests.begin(), requests.end());
        for (const fs::path& request : requests) {
            fs::path answer = request;
            answer.replace_extension(".response.xml");
            if (fs::exists(answer))
                continue;
            WriteTestFile(answer, m_company.ProcessRequest(ReadTestFile(request)));
            ++answered;
        }
        return answered;
    }

    fs::path Folder() const { return m_temp.Path() / "QuickBooks" / "Estimate"; }

    CTempFolder m_temp { "tsl-qb-folder" };
};

TEST_F(FolderExportTest, WritesTheNextRequestAndSaysWhereItWaits)
{
    EXPECT_EQ(Export(), 0);
    const fs::path request = Folder() / "001-CustomerQueryRq.qbxml";
    ASSERT_TRUE(fs::exists(request));
    const std::string& shown = m_boxes.Last().text;
    EXPECT_NE(shown.find(request.string()), std::string::npos);
    EXPECT_NE(shown.find("001-CustomerQueryRq.response.xml"), std::string::npos);
    EXPECT_NE(ReadTestFile(request).find("<CustomerQueryRq>"), std::string::npos);
}

TEST_F(FolderExportTest, RoundTripsCarryTheExportToItsEnd)
{
    int rounds = 0;
    while (Export() == 0) {
        ASSERT_EQ(AnswerWaiting(), 1) << m_boxes.Last().text;
        ASSERT_LT(++rounds, 40);
    }
    EXPECT_EQ(m_boxes.Last().text, GetTslString(41752));
    EXPECT_EQ(m_company.CountRecords("Estimate"), 1);
    EXPECT_TRUE(fs::exists(Folder() / "finished"));

    // The next export starts afresh; the finished exchange is kept aside.
    EXPECT_EQ(Export(), 0);
    EXPECT_TRUE(fs::exists(Folder() / "earlier-1" / "001-CustomerQueryRq.response.xml"));
    EXPECT_FALSE(fs::exists(Folder() / "001-CustomerQueryRq.response.xml"));
}

TEST_F(FolderExportTest, AnExportThatTookAnotherTurnMovesTheOldFilesAside)
{
    ASSERT_EQ(Export(), 0);
    AnswerWaiting();
    ASSERT_EQ(Export(), 0);
    ASSERT_TRUE(fs::exists(Folder() / "002-CustomerAddRq.qbxml"));

    GetProjectInfo()->GetCustomer()->SetFirstName("Bea");
    ASSERT_EQ(Export(), 0);
    EXPECT_TRUE(fs::exists(Folder() / "earlier-1" / "001-CustomerQueryRq.qbxml"));
    EXPECT_TRUE(fs::exists(Folder() / "earlier-1" / "002-CustomerAddRq.qbxml"));
    EXPECT_NE(ReadTestFile(Folder() / "001-CustomerQueryRq.qbxml").find("Bea Montgomery"), std::string::npos);
    EXPECT_FALSE(fs::exists(Folder() / "001-CustomerQueryRq.response.xml"));
}

TEST_F(FolderExportTest, ADamagedAnswerIsNamed)
{
    ASSERT_EQ(Export(), 0);
    const fs::path answer = Folder() / "001-CustomerQueryRq.response.xml";
    WriteTestFile(answer, "not an answer");
    EXPECT_EQ(Export(), 0);
    EXPECT_NE(m_boxes.Last().text.find(answer.string()), std::string::npos);
    EXPECT_EQ(ReadTestFile(answer), "not an answer");
}

TEST_F(FolderExportTest, AFolderThatCannotBeMadeIsSaidAtTheConnectionTest)
{
    fs::create_directories(m_temp.Path() / "QuickBooks");
    WriteTestFile(Folder(), "a file where the folder should be");
    EXPECT_EQ(Export(), 0);
    ASSERT_EQ(m_boxes.GetShown().size(), 1u);
    EXPECT_EQ(m_boxes.Last().text.rfind(GetTslString(41751), 0), 0u);
    EXPECT_NE(m_boxes.Last().text.find(Folder().string()), std::string::npos);
}

} // namespace
