#include "projectfile/DiagramImageList.h"

void CDiagramImageList::Clear()
{
    m_images.clear();
    m_projectId.clear();
    m_folder.clear();
}

const CDiagramImageList::Image* CDiagramImageList::GetAt(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return &m_images[static_cast<std::size_t>(index)];
}

std::string CDiagramImageList::GetLocalPath(int index) const
{
    const Image* image = GetAt(index);
    return image ? m_folder + image->fileName : std::string();
}

void CDiagramImageList::SetIdAt(int index, const std::string& id)
{
    if (index >= 0 && index < GetCount())
        m_images[static_cast<std::size_t>(index)].id = id;
}

bool CDiagramImageList::Add(const std::string& kind, const std::string& id, const std::string& fileName)
{
    if (fileName.empty() || fileName == "." || fileName == ".."
        || fileName.find_first_of("/\\") != std::string::npos)
        return false;
    m_images.push_back(Image { kind, id, fileName });
    return true;
}

CDiagramImageList* GetSavedDiagramList()
{
    static CDiagramImageList list;
    return &list;
}

CDiagramImageList* GetLoadedDiagramList()
{
    static CDiagramImageList list;
    return &list;
}
