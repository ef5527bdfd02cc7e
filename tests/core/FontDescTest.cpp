#include "core/FontDesc.h"
#include "core/FontFactory.h"
#include "core/FontList.h"
#include "support/FakeFontMaker.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FontDesc, NewDescriptorIsCourierNewNinePointsBlackOnWhite)
{
    CFontDesc* font = GetFontFactory()->CreateFont();
    EXPECT_EQ(font->GetFaceName(), "Courier New");
    EXPECT_EQ(font->GetPointSize(), 9);
    EXPECT_EQ(font->GetColor(), TslRgb(0, 0, 0));
    EXPECT_EQ(font->GetColor2(), TslRgb(255, 255, 255));
    EXPECT_EQ(font->GetWeight(), 0);
    EXPECT_EQ(font->IsItalic(), 0);
    EXPECT_EQ(font->MakeLogFont(96).height, -12);
    EXPECT_EQ(font->MakeLogFont(120).height, -15);
    EXPECT_EQ(GetFontFactory()->ReleaseFont(font), 1);
    EXPECT_EQ(GetFontFactory()->ReleaseFont(nullptr), 1);
}

TEST(FontDesc, MadeFontIsKeptUntilAShapingPropertyChanges)
{
    FakeFontMaker maker;
    CFontDesc font;
    ASSERT_NE(font.GetFont(), nullptr);
    font.GetFont();
    ASSERT_EQ(maker.made.size(), 1u);

    // Same values and colours keep the font.
    font.SetPointSize(9);
    font.SetFaceName("Courier New");
    font.SetWeight(0);
    font.SetItalic(0);
    font.SetColor(TslRgb(255, 0, 0));
    font.SetColor2(TslRgb(0, 0, 255));
    EXPECT_TRUE(font.HasMadeFont());
    font.GetFont();
    EXPECT_EQ(maker.made.size(), 1u);

    const struct {
        const char* name;
        void (*change)(CFontDesc&);
    } changes[] = {
        { "size", [](CFontDesc& f) { f.SetPointSize(12); } },
        { "face", [](CFontDesc& f) { f.SetFaceName("Arial"); } },
        { "weight", [](CFontDesc& f) { f.SetWeight(700); } },
        { "italic", [](CFontDesc& f) { f.SetItalic(1); } },
    };
    for (const auto& c : changes) {
        c.change(font);
        EXPECT_FALSE(font.HasMadeFont()) << c.name;
        font.GetFont();
    }
    ASSERT_EQ(maker.made.size(), 5u);
    const TslLogFont& last = maker.made.back();
    EXPECT_EQ(last.height, -16);
    EXPECT_EQ(last.weight, 700);
    EXPECT_TRUE(last.italic);
    EXPECT_EQ(last.faceName, "Arial");
}

TEST(FontDesc, WithoutADesktopThereIsNoRealFont)
{
    CFontDesc font;
    EXPECT_EQ(font.GetFont(), nullptr);
}

TEST(FontDesc, LongFaceNamesAreCutOnACharacterBoundary)
{
    CFontDesc font;
    font.SetFaceName(std::string(30, 'a') + "\xC3\xA9" + "bc"); // an e-acute across byte 31
    EXPECT_EQ(font.MakeLogFont(96).faceName, std::string(30, 'a'));
    font.SetFaceName(std::string(40, 'b'));
    EXPECT_EQ(font.MakeLogFont(96).faceName, std::string(31, 'b'));
}

TEST(FontFactory, CloneCopiesEveryPropertyButNotTheMadeFont)
{
    FakeFontMaker maker;
    CFontDesc original;
    original.SetFaceName("Arial");
    original.SetPointSize(14);
    original.SetWeight(700);
    original.SetItalic(1);
    original.SetColor(TslRgb(1, 2, 3));
    original.SetColor2(TslRgb(4, 5, 6));
    original.GetFont();

    CFontDesc* copy = GetFontFactory()->CloneFont(&original);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetFaceName(), "Arial");
    EXPECT_EQ(copy->GetPointSize(), 14);
    EXPECT_EQ(copy->GetWeight(), 700);
    EXPECT_EQ(copy->IsItalic(), 1);
    EXPECT_EQ(copy->GetColor(), TslRgb(1, 2, 3));
    EXPECT_EQ(copy->GetColor2(), TslRgb(4, 5, 6));
    EXPECT_FALSE(copy->HasMadeFont());
    GetFontFactory()->ReleaseFont(copy);
    EXPECT_EQ(GetFontFactory()->CloneFont(nullptr), nullptr);
}

TEST(FontList, ReleasesWhatItStillHoldsWhenItGoes)
{
    auto* list = new CFontList;
    CFontDesc kept;
    list->Add(GetFontFactory()->CreateFont());
    list->Add(&kept);
    EXPECT_EQ(list->Remove(&kept), 1);
    delete list; // frees the first descriptor; leak checkers would see it
    EXPECT_EQ(kept.GetPointSize(), 9);
}

TEST(FontList, ForwardsToItsPointerList)
{
    CFontList* list = GetFontList();
    CFontDesc a;
    CFontDesc b;
    list->Add(&a);
    list->Add(&b);
    EXPECT_EQ(list->GetCount(), 2);
    EXPECT_EQ(list->GetAt(1), &b);
    EXPECT_EQ(list->GetAt(2), nullptr);
    EXPECT_EQ(list->RemoveAt(0), &a);
    list->Remove(&b);
    EXPECT_EQ(list->GetCount(), 0);
}

} // namespace
