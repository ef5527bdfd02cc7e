#include "core/TextCase.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct CaseCase {
    const char* name;
    const char* a;
    const char* b;
    bool equal;
};

void PrintTo(const CaseCase& c, std::ostream* os)
{
    *os << c.name;
}

class TextCase : public testing::TestWithParam<CaseCase> { };

TEST_P(TextCase, FoldsAsciiLettersOnly)
{
    const CaseCase& c = GetParam();
    EXPECT_EQ(EqualIgnoringCase(c.a, c.b), c.equal);
    EXPECT_EQ(EqualIgnoringCase(c.b, c.a), c.equal);
}

INSTANTIATE_TEST_SUITE_P(Texts, TextCase,
    testing::Values(CaseCase { "Same", "Bdrm #1", "Bdrm #1", true },
        CaseCase { "AsciiCase", "PALE SAGE GREEN", "pale sage green", true },
        CaseCase { "BothEmpty", "", "", true }, CaseCase { "Prefix", "Gray", "Gray ", false },
        CaseCase { "OtherLetter", "Gray", "Grey", false },
        CaseCase { "PunctuationNotFolded", "[", "{", false },
        // "É" and "é" in UTF-8: the bytes of multi-byte characters stay as they are.
        CaseCase { "Utf8NotFolded", "Caf\xC3\x89", "caf\xC3\xA9", false },
        CaseCase { "Utf8Same", "CAF\xC3\xA9", "caf\xC3\xA9", true }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
