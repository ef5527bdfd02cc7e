#include "fuzz/ProjectOpenCheck.h"

#include "TempFolder.h"

#include "TslModel/plan/BorderShape.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/plan/RoomShape.h"
#include "materials/Material.h"
#include "projectfile/ModelingXml.h"
#include "projectfile/Proposal.h"
#include "projectfile/ProposalItem.h"
#include "support/FakeMessageBox.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

namespace {

class ProjectCorpusTest : public testing::Test {
protected:
    void TearDown() override { ResetProjectForCheck(m_folder.Path().string()); }

    bool Check(const std::string& bytes, std::string& problem)
    {
        return CheckProjectOpenInput(bytes, m_folder.Path().string(), problem);
    }

    // Opens the fixture as the program opens a file.
    void Open(const char* fixture)
    {
        ResetProjectForCheck(m_folder.Path().string());
        const std::string path = m_folder.File("Fixture.tsl");
        WriteBytes(path, ReadBytes(std::string(TSL_DAMAGED_DIR "/") + fixture));
        ASSERT_EQ(OpenProject(path), 1);
    }

    // Saves what is open and opens that file again.
    void SaveAndReopen()
    {
        const std::string path = m_folder.File("Again.tsl");
        ASSERT_EQ(SaveProject(path), kSaveDone);
        ResetProjectForCheck(m_folder.Path().string());
        ASSERT_EQ(OpenProject(path), 1);
    }

    static CBorderShape* FirstBorder()
    {
        CModelingStore* store = GetModelingStore();
        if (!store || store->GetShapeCount(0) == 0)
            return nullptr;
        auto* room = dynamic_cast<CRoomShape*>(store->GetShapeAt(0, 0));
        CFloorShape* floor = room ? room->GetFloor() : nullptr;
        return floor && floor->GetBorderCount() > 0 ? floor->GetBorderAt(0) : nullptr;
    }

    CTempHome m_home;
    CFakeMessageBox m_boxes;
    TempFolder m_folder;
};

// Replays the project fuzzer's saved corpus. Every input is a small file:
// one that takes seconds to open and save twice makes the program do work
// out of all proportion to what the file says (the bound leaves room for a
// busy machine and sanitizers).
TEST_F(ProjectCorpusTest, EveryInputIsRefusedOrSavesTheSameTwice)
{
    constexpr double kSecondsAnInput = 5.0;
    int replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(TSL_PROJECT_CORPUS_DIR)) {
        if (!entry.is_regular_file())
            continue;
        SCOPED_TRACE(entry.path().filename().string());
        std::string problem;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_TRUE(Check(ReadBytes(entry.path().string()), problem)) << problem;
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        EXPECT_LT(spent.count(), kSecondsAnInput);
        ++replayed;
    }
    EXPECT_GT(replayed, 0) << "the corpus is missing";
}

// A border far deeper than its room laid tens of thousands of strip pieces
// out of a 2 KB file: the file is refused as damaged, at once, and the open
// project stays as it was.
TEST_F(ProjectCorpusTest, ABorderDeeperThanItsRoomIsRefused)
{
    Open("project-border-strip-material.tsl");
    const std::string before = m_folder.File("Before.tsl");
    ASSERT_EQ(SaveProject(before), kSaveDone);
    const std::string path = m_folder.File("Deep.tsl");
    WriteBytes(path, ReadBytes(TSL_DAMAGED_DIR "/project-border-deeper-than-room.tsl"));
    m_boxes.Clear();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(OpenProject(path), 0);
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    EXPECT_LT(spent.count(), 2.0);
    ASSERT_EQ(m_boxes.GetShown().size(), 1u);
    EXPECT_NE(m_boxes.Last().text.find("Deep.tsl"), std::string::npos) << m_boxes.Last().text;
    const std::string after = m_folder.File("After.tsl");
    ASSERT_EQ(SaveProject(after), kSaveDone);
    EXPECT_LT(ReadBytes(after).size(), 64u * 1024u);
    ASSERT_NE(FirstBorder(), nullptr);
    EXPECT_EQ(FirstBorder()->GetStripAt(0)->GetMaterial()->GetStyleCode(), "TL-2");
}

class DamagedProjectFixture : public ProjectCorpusTest, public testing::WithParamInterface<const char*> { };

TEST_P(DamagedProjectFixture, SavesTheSameTwice)
{
    std::string problem;
    EXPECT_TRUE(Check(ReadBytes(std::string(TSL_DAMAGED_DIR "/") + GetParam()), problem)) << problem;
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedProjectFixture,
    testing::Values("project-unreadable-unit-price.tsl", "project-border-strip-material.tsl",
        "project-border-direction.tsl", "project-long-digit-run.tsl",
        "project-kept-model-attribute-order.tsl", "project-slanted-border-side.tsl",
        "project-near-parallel-sides.tsl", "project-door-beside-near-parallel-sides.tsl",
        "project-long-proposal-numbers.tsl", "project-inch-wide-carpet.tsl",
        "project-border-strip-laid-out-later.tsl", "project-half-circle-side.tsl",
        "project-crossed-outline.tsl", "project-unreadable-pattern-start.tsl",
        "project-slanted-strip-cuts.tsl", "project-slanted-room-laid-while-read.tsl",
        "project-border-strips-without-elements.tsl"),
    [](const testing::TestParamInfo<const char*>& info) {
        std::string name;
        for (const char* c = info.param; *c && *c != '.'; ++c)
            name += (*c == '-') ? '_' : *c;
        return name;
    });

// The unit price could not be read: the line keeps the default price, and
// its markup is the one of that price and the cost, at every open.
TEST_F(ProjectCorpusTest, AnUnreadableUnitPriceGivesTheSameLineAtEveryOpen)
{
    Open("project-unreadable-unit-price.tsl");
    ASSERT_EQ(GetCurrentProposal()->GetItemCount(), 1);
    const CProposalItem* item = GetCurrentProposal()->GetItem(0);
    EXPECT_FLOAT_EQ(item->GetUnitCost(), 10.0f);
    EXPECT_FLOAT_EQ(item->GetUnitPrice(), 0.0f);
    EXPECT_FLOAT_EQ(item->GetMarkup(), -100.0f);
    SaveAndReopen();
    ASSERT_EQ(GetCurrentProposal()->GetItemCount(), 1);
    EXPECT_FLOAT_EQ(GetCurrentProposal()->GetItem(0)->GetUnitPrice(), 0.0f);
    EXPECT_FLOAT_EQ(GetCurrentProposal()->GetItem(0)->GetMarkup(), -100.0f);
}

// Quantities, deposit and adjustment are kept to cents and the tax rate to
// four places; a file with more digits is read as its save will keep it, so
// the totals are the same at the first open and every later one, and the
// adjustment a file carries stays in it.
TEST_F(ProjectCorpusTest, LongProposalNumbersGiveTheSameTotalsAtEveryOpen)
{
    Open("project-long-proposal-numbers.tsl");
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        CProposal* proposal = GetCurrentProposal();
        ASSERT_EQ(proposal->GetItemCount(), 2);
        EXPECT_FLOAT_EQ(proposal->GetItem(0)->GetQuantity(), 0.41f);
        EXPECT_FLOAT_EQ(proposal->GetItem(1)->GetQuantity(), 1000.01f);
        EXPECT_FLOAT_EQ(proposal->GetTaxRate(), 8.25f);
        EXPECT_FLOAT_EQ(proposal->GetDeposit(), 500.0f);
        EXPECT_FLOAT_EQ(proposal->GetAdjustment(), 10.01f);
        // 0.41 x 4.25 = 1.74 and 1000.01 x 3 = 3000.03, less the adjustment.
        EXPECT_NEAR(proposal->GetSubTotal(), 1.74f + 3000.03f - 10.01f, 0.001f);
        SaveAndReopen();
    }
}

// A strip of a border may hold another material than the border; the save
// keeps that material with it.
TEST_F(ProjectCorpusTest, ABorderStripKeepsItsOwnMaterial)
{
    Open("project-border-strip-material.tsl");
    ASSERT_NE(FirstBorder(), nullptr);
    ASSERT_GT(FirstBorder()->GetStripCount(), 0);
    ASSERT_NE(FirstBorder()->GetStripAt(0)->GetMaterial(), nullptr);
    EXPECT_EQ(FirstBorder()->GetStripAt(0)->GetMaterial()->GetStyleCode(), "TL-2");
    SaveAndReopen();
    ASSERT_NE(FirstBorder(), nullptr);
    ASSERT_NE(FirstBorder()->GetStripAt(0)->GetMaterial(), nullptr);
    EXPECT_EQ(FirstBorder()->GetStripAt(0)->GetMaterial()->GetStyleCode(), "TL-2");
}

// The border holds the direction of its strips: strips saved with another
// direction do not turn it.
TEST_F(ProjectCorpusTest, ABorderComesBackWithItsDirection)
{
    Open("project-border-direction.tsl");
    ASSERT_NE(FirstBorder(), nullptr);
    EXPECT_EQ(FirstBorder()->GetDirection(), 0);
    SaveAndReopen();
    ASSERT_NE(FirstBorder(), nullptr);
    EXPECT_EQ(FirstBorder()->GetDirection(), 0);
}

} // namespace
