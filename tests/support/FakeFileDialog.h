#pragma once

#include "platform/FileDialog.h"

#include <deque>
#include <string>

// File choosers for tests: installs itself for its lifetime (putting back what
// was installed before), records what each dialog was asked with and answers
// with queued paths; an empty queue, or a queued empty path, is a cancel.
class CFakeFileDialog : public CFileDialogPlatform {
public:
    struct Asked {
        bool save = false;
        std::string filter;
        std::string defaultExtension;
        std::string initialFolder;
        std::string initialName;
    };

    CFakeFileDialog()
        : m_previous(FileDialogSlot::Get())
    {
        FileDialogSlot::Install(this);
    }
    ~CFakeFileDialog() override { FileDialogSlot::Install(m_previous); }
    CFakeFileDialog(const CFakeFileDialog&) = delete;
    CFakeFileDialog& operator=(const CFakeFileDialog&) = delete;

    void QueuePath(const std::string& path) { m_answers.push_back(path); }

    bool AskOpenPath(const std::string& filter, const std::string& defaultExtension,
        const std::string& initialFolder, std::string* path) override
    {
        return Answer(Asked { false, filter, defaultExtension, initialFolder, std::string() }, path);
    }
    bool AskSavePath(const std::string& filter, const std::string& defaultExtension,
        const std::string& initialFolder, const std::string& initialName, std::string* path) override
    {
        return Answer(Asked { true, filter, defaultExtension, initialFolder, initialName }, path);
    }

    int GetAskedCount() const { return m_count; }
    const Asked& Last() const { return m_last; }

private:
    bool Answer(const Asked& asked, std::string* path)
    {
        ++m_count;
        m_last = asked;
        if (m_answers.empty())
            return false;
        const std::string answer = m_answers.front();
        m_answers.pop_front();
        if (answer.empty())
            return false;
        *path = answer;
        return true;
    }

    CFileDialogPlatform* m_previous = nullptr;
    std::deque<std::string> m_answers;
    Asked m_last;
    int m_count = 0;
};
