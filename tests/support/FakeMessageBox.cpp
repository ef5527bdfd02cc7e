#include "support/FakeMessageBox.h"

#include <gtest/gtest.h>

CFakeMessageBox::CFakeMessageBox()
    : m_previous(GetMessageBoxPlatform())
{
    InstallMessageBoxPlatform(this);
}

CFakeMessageBox::~CFakeMessageBox()
{
    InstallMessageBoxPlatform(m_previous);
}

int CFakeMessageBox::ShowMessageBox(
    const std::string& text, const std::string& caption, unsigned int type, TslWindow* owner)
{
    m_shown.push_back(Shown { text, caption, type, owner });
    if (m_answers.empty())
        return MessageBoxDefaultButton(type);
    const int answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

bool CFakeMessageBox::IsLiveWindow(const TslWindow* window)
{
    return m_live.count(window) != 0;
}

TslWindow* CFakeMessageBox::MakeWindow()
{
    m_windowStorage.push_back(std::make_unique<char>('w'));
    TslWindow* window = reinterpret_cast<TslWindow*>(m_windowStorage.back().get());
    m_live.insert(window);
    return window;
}

void CFakeMessageBox::DestroyWindow(TslWindow* window)
{
    m_live.erase(window);
    if (m_focus == window)
        m_focus = nullptr;
    if (m_main == window)
        m_main = nullptr;
}

CFakeMessageBox::Shown CFakeMessageBox::Last() const
{
    if (m_shown.empty()) {
        ADD_FAILURE() << "no message box was shown";
        return Shown {};
    }
    return m_shown.back();
}
