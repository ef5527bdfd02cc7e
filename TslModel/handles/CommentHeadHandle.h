#pragma once

#include "TslModel/handles/CommentEndHandle.h"

// Moves the start of a comment's arrow shaft, at the text.
class CCommentHeadHandle : public CCommentEndHandle {
public:
    CCommentHeadHandle(CObjectList* sides, int x, int y, CCommentShape* comment);
};
