#pragma once

class CDiagramImageList;
class CProjectAttachments;
class CTagList;

// The "diagram" section: the images exported with the project, as
//   <diagram projectid="..."><image kind="Floor Plan" id="..." filename="..."/></diagram>
// and the "attachment" section:
//   <attachment><file name="..." path="..."/></attachment>
// Writers return a new node the caller owns (null for a null list); readers do
// nothing for a null argument.

CTagList* WriteDiagramXml(const CDiagramImageList* saved);
// Fills the list with the images of the section; the project id is kept
// when the section has none. An image whose file name has a folder part is
// skipped.
void ReadDiagramXml(CDiagramImageList* loaded, const CTagList* node);

CTagList* WriteAttachmentXml(const CProjectAttachments* attachments);
void ReadAttachmentXml(CProjectAttachments* attachments, const CTagList* node);
