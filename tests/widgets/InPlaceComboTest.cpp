#include "widgets/InPlaceCombo.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

struct EndRecord {
    int item = -1;
    int subItem = -1;
    QString text;
    bool reported = false;
};

// A list in a dialog with a default button, the combo over cell (2, 1).
class InPlaceComboTest : public testing::Test {
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&m_dialog);
        m_list = new QTreeWidget(&m_dialog);
        layout->addWidget(m_list);
        m_ok = new QPushButton(QStringLiteral("OK"), &m_dialog);
        m_ok->setDefault(true);
        layout->addWidget(m_ok);
        connect();
        m_dialog.show();
        QApplication::setActiveWindow(&m_dialog);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_dialog));
        m_combo->setFocus();
        QCoreApplication::processEvents();
    }

    void connect()
    {
        m_combo = new CInPlaceCombo(2, 1, { QStringLiteral("Carpet"), QStringLiteral("Vinyl") }, m_list->viewport());
        m_combo->show();
        QObject::connect(m_combo.data(), &CInPlaceCombo::EndLabelEdit, [this](int item, int sub, const QString& text, const QVariant&) {
            m_end = { item, sub, text, true };
        });
    }

    // Lets the posted deletion run.
    void Settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QDialog m_dialog;
    QTreeWidget* m_list = nullptr;
    QPushButton* m_ok = nullptr;
    QPointer<CInPlaceCombo> m_combo;
    EndRecord m_end;
};

TEST_F(InPlaceComboTest, LeavingWithAChoiceReportsItAndCloses)
{
    m_combo->setCurrentIndex(1);
    m_list->setFocus();
    Settle();
    EXPECT_TRUE(m_end.reported);
    EXPECT_EQ(m_end.item, 2);
    EXPECT_EQ(m_end.subItem, 1);
    EXPECT_EQ(m_end.text, QStringLiteral("Vinyl"));
    EXPECT_TRUE(m_combo.isNull());
}

TEST_F(InPlaceComboTest, ClosingTheListWithAChoiceEndsTheEdit)
{
    m_combo->showPopup();
    m_combo->setCurrentIndex(0);
    m_combo->hidePopup();
    Settle();
    EXPECT_EQ(m_end.text, QStringLiteral("Carpet"));
    EXPECT_TRUE(m_combo.isNull());
}

TEST_F(InPlaceComboTest, EscapeEndsWithNoText)
{
    m_combo->setCurrentIndex(0);
    QTest::keyClick(m_combo.data(), Qt::Key_Escape);
    Settle();
    EXPECT_TRUE(m_end.reported);
    EXPECT_TRUE(m_end.text.isNull());
    EXPECT_TRUE(m_dialog.isVisible());
    EXPECT_TRUE(m_combo.isNull());
}

TEST_F(InPlaceComboTest, LeavingWithoutAChoiceReportsNothingButCloses)
{
    m_list->setFocus();
    Settle();
    EXPECT_FALSE(m_end.reported);
    EXPECT_TRUE(m_combo.isNull());
}

TEST_F(InPlaceComboTest, EnterDoesNotPressTheDefaultButton)
{
    QSignalSpy pressed(m_ok, &QPushButton::clicked);
    m_combo->setCurrentIndex(0);
    QTest::keyClick(m_combo.data(), Qt::Key_Return);
    Settle();
    EXPECT_EQ(pressed.count(), 0);
    EXPECT_TRUE(m_dialog.isVisible());
    EXPECT_EQ(m_end.text, QStringLiteral("Carpet"));
}

} // namespace
