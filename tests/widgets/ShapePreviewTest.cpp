#include "widgets/ShapePreview.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

bool HasPixel(const QImage& image, QRgb colour)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == colour)
                return true;
        }
    }
    return false;
}

// A 10 ft x 5 ft room in a preview of 132 x 82 pixels: 100 x 50 inside the
// margins, so both directions scale alike.
class ShapePreviewTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_preview.resize(132, 82);
        const TslPoint square[] = { { 0, 0 }, { 3048, 0 }, { 3048, 1524 }, { 0, 1524 } };
        m_preview.SetOutline(square, 4, TslRect { 0, 0, 3048, 1524 });
        m_image = m_preview.grab().toImage();
    }

    CShapePreview m_preview;
    QImage m_image;
};

TEST_F(ShapePreviewTest, FitsTheOutlineInsideTheMargins)
{
    EXPECT_EQ(m_preview.GetPoints(),
        (std::vector<TslPoint> { { 16, 16 }, { 116, 16 }, { 116, 66 }, { 16, 66 } }));
    EXPECT_EQ(m_image.pixel(66, 16), qRgb(0, 0, 255));
    EXPECT_EQ(m_image.pixel(66, 40), qRgb(255, 255, 255));
    EXPECT_FALSE(HasPixel(m_image, qRgb(255, 0, 0)));
}

TEST_F(ShapePreviewTest, ClickNearAnEdgeHighlightsIt)
{
    QSignalSpy clicked(&m_preview, &CShapePreview::EdgeClicked);
    QTest::mouseClick(&m_preview, Qt::LeftButton, Qt::NoModifier, QPoint(117, 40));
    EXPECT_EQ(m_preview.GetHighlight(), 1);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(m_preview.grab().toImage().pixel(116, 40), qRgb(255, 0, 0));

    // At a corner the edge with the lower index wins.
    QTest::mouseClick(&m_preview, Qt::LeftButton, Qt::NoModifier, QPoint(116, 66));
    EXPECT_EQ(m_preview.GetHighlight(), 1);

    QTest::mouseClick(&m_preview, Qt::LeftButton, Qt::NoModifier, QPoint(60, 40));
    EXPECT_EQ(m_preview.GetHighlight(), -1);
    EXPECT_EQ(clicked.count(), 2);
    EXPECT_FALSE(HasPixel(m_preview.grab().toImage(), qRgb(255, 0, 0)));
}

TEST_F(ShapePreviewTest, AnEmptyOutlineKeepsThePreviousOne)
{
    m_preview.SetOutline(nullptr, 0, TslRect {});
    const TslPoint one[] = { { 5, 5 } };
    m_preview.SetOutline(one, 0, TslRect { 0, 0, 9, 9 });
    EXPECT_EQ(m_preview.grab().toImage(), m_image);
}

TEST_F(ShapePreviewTest, AFlatOutlineOrATinyControlDrawsNothing)
{
    const TslPoint flat[] = { { 0, 0 }, { 3048, 0 } };
    m_preview.SetOutline(flat, 2, TslRect { 0, 0, 3048, 0 });
    EXPECT_FALSE(HasPixel(m_preview.grab().toImage(), qRgb(0, 0, 255)));

    CShapePreview tiny;
    tiny.resize(32, 82);
    const TslPoint square[] = { { 0, 0 }, { 3048, 0 }, { 3048, 1524 }, { 0, 1524 } };
    tiny.SetOutline(square, 4, TslRect { 0, 0, 3048, 1524 });
    EXPECT_FALSE(HasPixel(tiny.grab().toImage(), qRgb(0, 0, 255)));
    QTest::mouseClick(&tiny, Qt::LeftButton, Qt::NoModifier, QPoint(16, 16));
    EXPECT_EQ(tiny.GetHighlight(), -1);
}

TEST(ShapePreview, StretchesATallNarrowRoomToTheFullWidth)
{
    CShapePreview preview;
    preview.resize(132, 82);
    const TslPoint tall[] = { { 100, 0 }, { 400, 0 }, { 400, 6000 }, { 100, 6000 } };
    preview.SetOutline(tall, 4, TslRect { 100, 0, 400, 6000 });
    preview.grab();
    EXPECT_EQ(preview.GetPoints().front(), (TslPoint { 16, 16 }));
    EXPECT_EQ(preview.GetPoints()[2], (TslPoint { 116, 66 }));
}

} // namespace
