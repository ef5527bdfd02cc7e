#pragma once

#include <string>
#include <vector>

// Files the user attached to the project (photos, signed agreements), kept by
// name and path. The project file records them; the files themselves stay
// where they are and are never opened, moved or deleted by the project files.
class CProjectAttachments {
public:
    struct Attachment {
        std::string name;
        std::string path;
    };

    void Clear() { m_items.clear(); }
    int GetCount() const { return static_cast<int>(m_items.size()); }
    // Null outside the range.
    const Attachment* GetAt(int index) const;
    void Add(const std::string& name, const std::string& path)
    {
        m_items.push_back(Attachment { name, path });
    }

private:
    std::vector<Attachment> m_items;
};

CProjectAttachments* GetProjectAttachments();
