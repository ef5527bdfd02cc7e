#pragma once

#include "projectfile/ModelingXml.h"

#include <vector>

// The "model" elements of the top-level kinds the program has (see
// docs/project-file.md):
//   comment (TSLSTCOMMENT): abstractposition, content, hasarrowflag,
//     arrowhashead, headpoint and tailpoint (the arrow's start and tip from
//     the anchor), data; a child "font" when the comment has a font of its
//     own (the settings file's font element);
//   rule (TSLRULE): headpoint and tailpoint, the two ends.
// Points are point texts. Readers return null when a required value is
// missing or malformed, so that a damaged element never becomes a shape at
// the origin.

void WriteCommentModel(CShape* shape, CTagList* model);
CShape* ReadCommentModel(const CTagList* model);
void WriteRuleModel(CShape* shape, CTagList* model);
CShape* ReadRuleModel(const CTagList* model);

// room group (TSLSTROOMGROUP), written as a "roomgroup" element in place of
//   a "model" (one of type TSLSTROOMGROUP reads the same): one child "member"
//   per room, its "index" the room's shape element in the layer. The reader makes an empty
//   group; ReadRoomGroupMembers adds the rooms once the layer is read, and
//   skips an index that names no room of the layer.
void WriteRoomGroupModel(CShape* shape, CTagList* model);
CShape* ReadRoomGroupModel(const CTagList* model);
void ReadRoomGroupMembers(CShape* group, const CTagList* model);

struct CModelKindEntry {
    int type;
    ModelKindWriter writer;
    ModelKindReader reader;
};
// The kinds above, which the modeling section knows from the start.
const std::vector<CModelKindEntry>& BuiltInModelKinds();
