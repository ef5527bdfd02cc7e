// The texts of a large save's written elements lie in shared regions: each
// must stay whole while later texts are kept behind it, and outlive the save
// and the thread that kept it.

#include "projectfile/xml/WrittenTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

std::string Text(std::size_t size, char first)
{
    std::string text(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        text[i] = static_cast<char>(first + i % 23);
    return text;
}

} // namespace

TEST(WrittenTexts, KeepsTextsOnlyWhileALargeSaveLives)
{
    EXPECT_EQ(CWrittenTexts::Keep("before").region, nullptr);
    CWrittenTexts::Kept kept;
    {
        CWrittenTexts::LargeSave outer;
        {
            CWrittenTexts::LargeSave inner;
        }
        // The inner save's end leaves the outer one's region as it was.
        kept = CWrittenTexts::Keep("during");
    }
    ASSERT_NE(kept.region, nullptr);
    EXPECT_EQ(kept.text, "during");
    EXPECT_EQ(CWrittenTexts::Keep("after").region, nullptr);
    CWrittenTexts::Release(kept.region);
}

// Texts of many sizes, the longest a region holds and one byte more among
// them: each kept text is whole after all the others were kept, and the
// regions are shared until full.
TEST(WrittenTexts, TextsStayWholeAsRegionsFill)
{
    // Three of them and the eight bytes before fill a region but for two.
    const std::size_t third = (CWrittenTexts::kLongestText - 8) / 3;
    const std::vector<std::size_t> sizes = { 0, 1, 7, third, third, third, third + 1, 5, CWrittenTexts::kLongestText,
        1, CWrittenTexts::kLongestText + 1, 3, 4096 };
    std::vector<std::string> texts;
    std::vector<CWrittenTexts::Kept> kept;
    {
        CWrittenTexts::LargeSave save;
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            texts.push_back(Text(sizes[i], static_cast<char>('a' + i)));
            kept.push_back(CWrittenTexts::Keep(texts.back()));
        }
    }
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        SCOPED_TRACE(i);
        if (sizes[i] > CWrittenTexts::kLongestText) {
            EXPECT_EQ(kept[i].region, nullptr);
            continue;
        }
        ASSERT_NE(kept[i].region, nullptr);
        EXPECT_TRUE(kept[i].text == texts[i]);
        EXPECT_NE(kept[i].text.data(), texts[i].data());
    }
    // The first three thirds share a region with the short texts before
    // them; the fourth starts another; the longest fills one of its own.
    EXPECT_EQ(kept[0].region, kept[5].region);
    EXPECT_NE(kept[5].region, kept[6].region);
    EXPECT_EQ(kept[6].region, kept[7].region);
    EXPECT_NE(kept[7].region, kept[8].region);
    EXPECT_NE(kept[8].region, kept[9].region);
    for (const CWrittenTexts::Kept& one : kept)
        CWrittenTexts::Release(one.region);
}

TEST(WrittenTexts, TextsOutliveTheSaveOnAnotherThread)
{
    std::vector<CWrittenTexts::Kept> kept;
    std::thread worker([&] {
        CWrittenTexts::LargeSave save;
        for (int i = 0; i < 3000; ++i)
            kept.push_back(CWrittenTexts::Keep("<wall height=\"" + std::to_string(i) + "\"/>"));
    });
    worker.join();
    // Released out of order, the region's last text read after the others
    // went.
    for (std::size_t i = 1; i < kept.size(); ++i) {
        EXPECT_EQ(kept[i].text, "<wall height=\"" + std::to_string(i) + "\"/>");
        CWrittenTexts::Release(kept[i].region);
    }
    EXPECT_EQ(kept[0].text, "<wall height=\"0\"/>");
    CWrittenTexts::Release(kept[0].region);
}
