#pragma once

#include "platform/MessageBox.h"

#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

// A message-box platform for tests: installs itself for its lifetime (and
// puts back what was installed before), records every box instead of showing
// it and answers with queued button ids, or with the style's default button
// when the queue is empty. Windows are made up: MakeWindow hands out distinct
// pointers that stay unique after DestroyWindow.
class CFakeMessageBox : public CMessageBoxPlatform {
public:
    struct Shown {
        std::string text;
        std::string caption;
        unsigned int type = 0;
        TslWindow* owner = nullptr;
    };

    CFakeMessageBox();
    ~CFakeMessageBox() override;
    CFakeMessageBox(const CFakeMessageBox&) = delete;
    CFakeMessageBox& operator=(const CFakeMessageBox&) = delete;

    int ShowMessageBox(
        const std::string& text, const std::string& caption, unsigned int type, TslWindow* owner) override;
    bool IsLiveWindow(const TslWindow* window) override;
    TslWindow* GetFocusWindow() override { return m_focus; }
    TslWindow* GetMainWindow() override { return m_main; }

    // The next boxes answer these ids, in order.
    void QueueAnswer(int buttonId) { m_answers.push_back(buttonId); }

    TslWindow* MakeWindow();
    void DestroyWindow(TslWindow* window);
    void SetFocusWindow(TslWindow* window) { m_focus = window; }
    void SetMainWindow(TslWindow* window) { m_main = window; }

    const std::vector<Shown>& GetShown() const { return m_shown; }
    // The latest box; fails the test (and returns an empty record) when none was shown.
    Shown Last() const;
    void Clear() { m_shown.clear(); }

private:
    CMessageBoxPlatform* m_previous = nullptr;
    std::vector<Shown> m_shown;
    std::deque<int> m_answers;
    std::vector<std::unique_ptr<char>> m_windowStorage;
    std::set<const TslWindow*> m_live;
    TslWindow* m_focus = nullptr;
    TslWindow* m_main = nullptr;
};
