#include "projectfile/AppUtil.h"
#include "projectfile/ResourceTable.h"

#include <QByteArray>
#include <QImage>

#include <gtest/gtest.h>

// The reports draw picture 365 when the user has named no logo of their own.
TEST(BuiltInResources, HoldTheReportLogoAsAReadableImage)
{
    const std::span<const TslResource> previous = GetResourceTable();
    InstallBuiltInResources();
    std::uint32_t size = 0;
    const std::uint8_t* data = LoadResourceBlock(365, "Picture", size);
    ASSERT_NE(data, nullptr);
    QImage logo;
    EXPECT_TRUE(
        logo.loadFromData(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))));
    EXPECT_FALSE(logo.isNull());
    InstallResourceTable(previous);
}
