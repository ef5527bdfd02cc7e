#include "platform/qt/QtMessageWindow.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <vector>

namespace {

class CRecordingHandler : public CMessageWindowHandler {
public:
    intptr_t OnWindowMessage(unsigned int message, uintptr_t wParam, intptr_t lParam) override
    {
        m_messages.push_back({ message, wParam, lParam });
        return 7;
    }
    struct CMessage {
        unsigned int message;
        uintptr_t wParam;
        intptr_t lParam;
        bool operator==(const CMessage&) const = default;
    };
    std::vector<CMessage> m_messages;
};

TEST(QtMessageWindowTest, SendRunsAtOncePostRunsWhenTheEventLoopComesBack)
{
    CQtMessageWindowFactory factory;
    CRecordingHandler handler;
    std::unique_ptr<CMessageWindow> window = factory.CreateMessageWindow(&handler);
    ASSERT_NE(window, nullptr);

    EXPECT_EQ(window->Send(2024, 1, 2), 7);
    EXPECT_EQ(handler.m_messages.size(), 1u);
    EXPECT_TRUE(window->Post(2025, 3, 4));
    EXPECT_TRUE(window->Post(2026, 5, 6));
    EXPECT_EQ(handler.m_messages.size(), 1u);

    QCoreApplication::processEvents();
    EXPECT_EQ(handler.m_messages,
        (std::vector<CRecordingHandler::CMessage> { { 2024, 1, 2 }, { 2025, 3, 4 }, { 2026, 5, 6 } }));
}

TEST(QtMessageWindowTest, PostsToADestroyedWindowAreDropped)
{
    CQtMessageWindowFactory factory;
    CRecordingHandler handler;
    std::unique_ptr<CMessageWindow> window = factory.CreateMessageWindow(&handler);
    EXPECT_TRUE(window->Post(2025, 0, 0));
    window.reset();
    QCoreApplication::processEvents();
    EXPECT_TRUE(handler.m_messages.empty());
    EXPECT_EQ(factory.CreateMessageWindow(nullptr), nullptr);
}

} // namespace
