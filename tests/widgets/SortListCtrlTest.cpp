#include "widgets/SortHeaderCtrl.h"
#include "widgets/SortListCtrl.h"

#include <QBuffer>
#include <QDataStream>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class SortListCtrlTest : public testing::Test {
protected:
    void SetUp() override { m_list.setHeaderLabels({ QStringLiteral("Name"), QStringLiteral("Value") }); }

    void Fill(const QStringList& values)
    {
        for (const QString& value : values)
            m_list.AddItem({ QStringLiteral("row ") + value, value });
    }

    QStringList Column(int column) const
    {
        QStringList texts;
        for (int row = 0; row < m_list.topLevelItemCount(); ++row)
            texts << m_list.topLevelItem(row)->text(column);
        return texts;
    }

    void ClickHeading(int column)
    {
        CSortHeaderCtrl* header = m_list.GetHeader();
        const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, header->height() / 2));
    }

    CSortListCtrl m_list;
};

TEST_F(SortListCtrlTest, SortsNumbersAsNumbers)
{
    Fill({ QStringLiteral("10"), QStringLiteral("9"), QStringLiteral("100") });
    m_list.SortColumn(1, true);
    EXPECT_EQ(Column(1), (QStringList { "9", "10", "100" }));
    // Row texts travel with their rows.
    EXPECT_EQ(Column(0), (QStringList { "row 9", "row 10", "row 100" }));
}

TEST_F(SortListCtrlTest, SortsDatesByYearMonthAndDay)
{
    Fill({ QStringLiteral("02/01/2006"), QStringLiteral("01/02/2006"), QStringLiteral("12/31/2005") });
    m_list.SortColumn(1, true);
    EXPECT_EQ(Column(1), (QStringList { "12/31/2005", "01/02/2006", "02/01/2006" }));
    m_list.SortColumn(1, false);
    EXPECT_EQ(Column(1), (QStringList { "02/01/2006", "01/02/2006", "12/31/2005" }));
}

TEST_F(SortListCtrlTest, ReadsDatesAsTheDateFieldsWriteThem)
{
    Fill({ QStringLiteral("7/4/2006"), QStringLiteral("12/25/2005"), QStringLiteral("10/1/2006"),
        QStringLiteral("later") });
    m_list.SortColumn(1, true);
    EXPECT_EQ(Column(1), (QStringList { "12/25/2005", "7/4/2006", "10/1/2006", "later" }));
}

TEST_F(SortListCtrlTest, AnEmptyFirstTextSortsTheColumnAsNumbers)
{
    Fill({ QString(), QStringLiteral("20 feet"), QStringLiteral("3 feet"), QStringLiteral("123456789012345678901") });
    m_list.SortColumn(1, true);
    EXPECT_EQ(Column(1), (QStringList { "", "3 feet", "20 feet", "123456789012345678901" }));
}

TEST_F(SortListCtrlTest, ClickingAHeadingTwiceReversesTheOrderAndTheArrow)
{
    Fill({ QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("a") });
    m_list.resize(300, 200);
    m_list.show();
    ClickHeading(1);
    EXPECT_EQ(Column(1), (QStringList { "a", "b", "c" }));
    EXPECT_TRUE(m_list.GetHeader()->IsAscending());
    const QImage up = m_list.GetHeader()->grab().toImage();
    ClickHeading(1);
    EXPECT_EQ(Column(1), (QStringList { "c", "b", "a" }));
    EXPECT_FALSE(m_list.GetHeader()->IsAscending());
    EXPECT_EQ(m_list.GetHeader()->GetSortColumn(), 1);
    EXPECT_NE(m_list.GetHeader()->grab().toImage(), up);

    // The ascending arrow starts at its apex in the highlight colour.
    m_list.SortColumn(1, true);
    CSortHeaderCtrl* header = m_list.GetHeader();
    const QImage image = header->grab().toImage();
    const int w = header->height() / 4;
    const int right = header->sectionViewportPosition(1) + header->sectionSize(1);
    EXPECT_EQ(image.pixel(right - 2 * w, w), header->palette().color(QPalette::Light).rgb());

    ClickHeading(0);
    EXPECT_TRUE(m_list.IsAscending());
    EXPECT_EQ(m_list.GetSortColumn(), 0);
}

TEST_F(SortListCtrlTest, KeepsItsOwnCopyOfEveryCell)
{
    Fill({ QStringLiteral("1") });
    EXPECT_EQ(m_list.SetItemText(0, 1, QStringLiteral("2")), 1);
    EXPECT_EQ(m_list.SetItemText(0, 2, QStringLiteral("x")), 0);
    EXPECT_EQ(m_list.SetItemText(5, 0, QStringLiteral("x")), 0);
    const std::vector<QString>* texts = m_list.GetItemTexts(0);
    ASSERT_NE(texts, nullptr);
    EXPECT_EQ(*texts, (std::vector<QString> { "row 1", "2" }));
    EXPECT_EQ(m_list.GetItemTexts(1), nullptr);
}

TEST_F(SortListCtrlTest, WidthsComeBackOnlyForTheSameColumnCount)
{
    CSortHeaderCtrl* header = m_list.GetHeader();
    header->resizeSection(0, 120);
    header->resizeSection(1, 45);
    QByteArray saved;
    {
        QDataStream out(&saved, QIODevice::WriteOnly);
        header->Serialize(out, true);
    }
    header->resizeSection(0, 60);
    header->resizeSection(1, 60);
    QDataStream in(saved);
    header->Serialize(in, false);
    EXPECT_EQ(header->sectionSize(0), 120);
    EXPECT_EQ(header->sectionSize(1), 45);

    CSortListCtrl wider;
    wider.setHeaderLabels({ QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C") });
    wider.GetHeader()->resizeSection(0, 70);
    QDataStream again(saved);
    wider.GetHeader()->Serialize(again, false);
    EXPECT_EQ(wider.GetHeader()->sectionSize(0), 70);
}

} // namespace
