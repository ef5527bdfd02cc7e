#pragma once

#include "TslModel/handles/CommentEndHandle.h"

// Moves the tip of a comment's arrow, where the head strokes are.
class CCommentTailHandle : public CCommentEndHandle {
public:
    CCommentTailHandle(CObjectList* sides, int x, int y, CCommentShape* comment);
};
