#include "widgets/TipComboBoxEx.h"
#include "widgets/TipListBox.h"
#include "widgets/TrackingTip.h"
#include "materials/Material.h"
#include "materials/MaterialDatabase.h"

#include <QAbstractItemView>
#include <QCursor>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A text exactly as wide as the field allows, or one pixel wider.
QString TextOfWidth(const QFontMetrics& metrics, int width)
{
    QString text;
    while (metrics.horizontalAdvance(text + QLatin1Char('i')) <= width)
        text += QLatin1Char('i');
    return text;
}

class TipComboBoxTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_combo.resize(160, 24);
        m_combo.show();
    }

    // A move to where the cursor already is would not be delivered.
    void HoverField()
    {
        m_hoverX = m_hoverX == 20 ? 21 : 20;
        QTest::mouseMove(&m_combo, QPoint(m_hoverX, 12));
    }

    bool TipShown() const { return m_combo.GetFieldTip() && m_combo.GetFieldTip()->isVisible(); }

    CTipComboBoxEx m_combo;
    int m_hoverX = 0;
};

TEST_F(TipComboBoxTest, OnlyACutTextShowsTheTip)
{
    const int room = m_combo.GetTipArea().width() - 6;
    const QString fits = TextOfWidth(m_combo.fontMetrics(), room);
    m_combo.addItem(fits);
    m_combo.addItem(fits + QLatin1Char('i'));
    m_combo.setCurrentIndex(0);
    HoverField();
    EXPECT_FALSE(TipShown());

    m_combo.setCurrentIndex(1);
    HoverField();
    ASSERT_TRUE(TipShown());
    EXPECT_EQ(m_combo.GetFieldTip()->text(), m_combo.currentText());
    EXPECT_EQ(m_combo.GetFieldTip()->pos(), m_combo.mapToGlobal(QPoint(1, 3)));

    // Leaving without a further mouse message hides it within 80 ms.
    QCursor::setPos(m_combo.mapToGlobal(QPoint(20, 200)));
    EXPECT_TRUE(QTest::qWaitFor([this] { return !TipShown(); }, 500));
    HoverField();
    ASSERT_TRUE(TipShown());

    // Over the drop-down button the tip goes.
    QTest::mouseMove(&m_combo, QPoint(m_combo.width() - 3, 12));
    EXPECT_FALSE(TipShown());
}

TEST_F(TipComboBoxTest, OpeningTheListAttachesItsTipsAndClosingDropsThem)
{
    GetMaterialDatabase()->RemoveAll();
    auto* material = new CMaterial;
    material->SetStyleName(std::string(80, 'W'));
    ASSERT_TRUE(GetMaterialDatabase()->Add(material));
    m_combo.addItem(QStringLiteral("short"));
    m_combo.addItem(QStringLiteral("No Material"));

    m_combo.showPopup();
    CTipListBox* tips = m_combo.GetListTips();
    ASSERT_TRUE(tips->IsAttached());
    QAbstractItemView* list = m_combo.view();
    const QRect first = list->visualRect(list->model()->index(0, 0));
    QTest::mouseMove(list->viewport(), first.center());
    ASSERT_NE(tips->GetTip(), nullptr);
    EXPECT_TRUE(tips->GetTip()->isVisible());
    EXPECT_EQ(tips->GetTip()->text(), QString::fromStdString(material->GetDescription()));

    // "No Material" lies past the materials and shows no tip.
    const QRect last = list->visualRect(list->model()->index(1, 0));
    QTest::mouseMove(list->viewport(), last.center());
    EXPECT_FALSE(tips->GetTip()->isVisible());

    m_combo.hidePopup();
    EXPECT_FALSE(tips->IsAttached());
    EXPECT_EQ(tips->GetTip(), nullptr);
    m_combo.showPopup();
    EXPECT_TRUE(tips->IsAttached());
    m_combo.hidePopup();
    GetMaterialDatabase()->RemoveAll();
}

} // namespace
