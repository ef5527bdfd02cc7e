#include "projectfile/DiagramXml.h"

#include "projectfile/ChildNodes.h"
#include "projectfile/DiagramImageList.h"
#include "projectfile/ProjectAttachments.h"
#include "projectfile/xml/TagList.h"

CTagList* WriteDiagramXml(const CDiagramImageList* saved)
{
    if (!saved)
        return nullptr;
    auto* node = new CTagList(CAttrString("diagram"));
    node->SetAttribute("projectid", CAttrString(saved->GetProjectId()));
    for (int i = 0; i < saved->GetCount(); ++i) {
        const CDiagramImageList::Image* image = saved->GetAt(i);
        auto* child = new CTagList(CAttrString("image"));
        child->SetAttribute("kind", CAttrString(image->kind));
        child->SetAttribute("id", CAttrString(image->id));
        child->SetAttribute("filename", CAttrString(image->fileName));
        node->AddChildNode(child);
    }
    return node;
}

void ReadDiagramXml(CDiagramImageList* loaded, const CTagList* node)
{
    if (!loaded || !node)
        return;
    const CAttrString id = node->GetAttribute("projectid");
    if (!id.IsEmpty() && loaded->GetProjectId().empty())
        loaded->SetProjectId(id.str());
    for (const CTagList* image : ChildrenNamed(node, "image"))
        loaded->Add(image->GetAttribute("kind").str(), image->GetAttribute("id").str(),
            image->GetAttribute("filename").str());
}

CTagList* WriteAttachmentXml(const CProjectAttachments* attachments)
{
    if (!attachments)
        return nullptr;
    auto* node = new CTagList(CAttrString("attachment"));
    for (int i = 0; i < attachments->GetCount(); ++i) {
        const CProjectAttachments::Attachment* item = attachments->GetAt(i);
        auto* child = new CTagList(CAttrString("file"));
        child->SetAttribute("name", CAttrString(item->name));
        child->SetAttribute("path", CAttrString(item->path));
        node->AddChildNode(child);
    }
    return node;
}

void ReadAttachmentXml(CProjectAttachments* attachments, const CTagList* node)
{
    if (!attachments || !node)
        return;
    for (const CTagList* file : ChildrenNamed(node, "file"))
        attachments->Add(file->GetAttribute("name").str(), file->GetAttribute("path").str());
}
