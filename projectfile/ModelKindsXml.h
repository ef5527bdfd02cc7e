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

struct CModelKindEntry {
    int type;
    ModelKindWriter writer;
    ModelKindReader reader;
};
// The kinds above, which the modeling section knows from the start.
const std::vector<CModelKindEntry>& BuiltInModelKinds();
