#include "widgets/ComEdit.h"
#include "widgets/CoolComboBox.h"
#include "widgets/CoolListBox.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

class CoolComboBoxTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_combo.resize(200, 26);
        m_combo.show();
    }

    void ClickPlus()
    {
        CComEdit* field = m_combo.GetField();
        QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, field->GetButtonRect().center());
        QCoreApplication::processEvents();
    }

    void Type(const QString& text)
    {
        m_combo.setEditText(text);
    }

    CCoolComboBox m_combo;
};

TEST_F(CoolComboBoxTest, ThePlusButtonAddsTheTypedText)
{
    int asked = 0;
    m_combo.SetAddQuery([&](const QString&) { return ++asked, true; });
    ClickPlus();
    EXPECT_EQ(m_combo.count(), 0);
    EXPECT_EQ(asked, 0);

    Type(QStringLiteral("Hallway"));
    ClickPlus();
    ASSERT_EQ(m_combo.count(), 1);
    EXPECT_EQ(m_combo.itemText(0), QStringLiteral("Hallway"));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(m_combo.currentIndex(), 0);
    m_combo.hidePopup();

    Type(QStringLiteral("Den"));
    QTest::keyClick(&m_combo, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_combo.count(), 2);
    m_combo.hidePopup();
}

TEST_F(CoolComboBoxTest, ARefusingOwnerKeepsTheList)
{
    m_combo.addItems({ QStringLiteral("Kitchen"), QStringLiteral("Bath") });
    m_combo.SetAddQuery([](const QString&) { return false; });
    m_combo.SetDeleteQuery([](int) { return false; });
    Type(QStringLiteral("Den"));
    ClickPlus();
    m_combo.setCurrentIndex(1);
    m_combo.DeleteSelected();
    EXPECT_EQ(m_combo.count(), 2);
}

TEST_F(CoolComboBoxTest, TheListButtonDeletesTheSelectedEntry)
{
    m_combo.addItems({ QStringLiteral("Kitchen"), QStringLiteral("Bath"), QStringLiteral("Den") });
    m_combo.setCurrentIndex(2);
    m_combo.showPopup();
    CCoolListBox* list = m_combo.GetList();
    QCoreApplication::processEvents();
    const QRect button = list->GetButtonRect();
    ASSERT_FALSE(button.isEmpty());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, button.center());
    QCoreApplication::processEvents();
    // The last entry went; the one before it is selected and the list stays
    // open.
    EXPECT_EQ(m_combo.count(), 2);
    EXPECT_EQ(m_combo.currentText(), QStringLiteral("Bath"));
    EXPECT_TRUE(list->isVisible());
    m_combo.hidePopup();

    m_combo.setCurrentIndex(0);
    m_combo.DeleteSelected();
    EXPECT_EQ(m_combo.currentText(), QStringLiteral("Bath"));
    m_combo.DeleteSelected();
    EXPECT_EQ(m_combo.count(), 0);
    EXPECT_EQ(m_combo.currentText(), QString());
}

} // namespace
