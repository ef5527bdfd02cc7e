#include "projectfile/ResourceTable.h"
#include "projectfile/AppUtil.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Made by the build from the files of tests/data/projectfile/resources.
void InstallTestResources();

namespace {

class ResourceBlockTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_previous = GetResourceTable();
        InstallTestResources();
    }
    void TearDown() override { InstallResourceTable(m_previous); }

    std::span<const TslResource> m_previous;
};

std::vector<std::uint8_t> FileBytes(const std::string& name)
{
    std::ifstream in(std::string(TSL_RESOURCE_DATA_DIR) + "/" + name, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

} // namespace

TEST_F(ResourceBlockTest, FindsTheFilesBytesByIdAndType)
{
    std::uint32_t size = 0;
    const std::uint8_t* data = LoadResourceBlock(365, "Picture", size);
    ASSERT_NE(data, nullptr);
    const std::vector<std::uint8_t> expected = FileBytes("picture.bin");
    ASSERT_EQ(expected.size(), 10u); // holds a NUL and a 0xFF byte
    EXPECT_EQ(std::vector<std::uint8_t>(data, data + size), expected);
}

struct MissingResource {
    const char* name;
    int id;
    const char* type;
};

class MissingResourceTest : public ResourceBlockTest,
                            public ::testing::WithParamInterface<MissingResource> { };

TEST_P(MissingResourceTest, GivesNullAndSizeZero)
{
    std::uint32_t size = 99;
    EXPECT_EQ(LoadResourceBlock(GetParam().id, GetParam().type, size), nullptr);
    EXPECT_EQ(size, 0u);
}

INSTANTIATE_TEST_SUITE_P(ResourceBlock, MissingResourceTest,
    ::testing::Values(MissingResource { "OtherId", 366, "Picture" },
        MissingResource { "OtherType", 365, "Icon" }, MissingResource { "TypeIsExact", 365, "picture" },
        MissingResource { "EmptyFile", 7, "Data" }),
    [](const ::testing::TestParamInfo<MissingResource>& info) { return info.param.name; });

TEST(ResourceBlockWithoutTable, FindsNothing)
{
    const std::span<const TslResource> previous = GetResourceTable();
    InstallResourceTable({});
    std::uint32_t size = 5;
    EXPECT_EQ(LoadResourceBlock(365, "Picture", size), nullptr);
    EXPECT_EQ(size, 0u);
    InstallResourceTable(previous);
}
