#include "projectfile/ProjectAttachments.h"

const CProjectAttachments::Attachment* CProjectAttachments::GetAt(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return &m_items[static_cast<std::size_t>(index)];
}

CProjectAttachments* GetProjectAttachments()
{
    static CProjectAttachments attachments;
    return &attachments;
}
