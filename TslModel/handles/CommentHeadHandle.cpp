#include "TslModel/handles/CommentHeadHandle.h"

CCommentHeadHandle::CCommentHeadHandle(CObjectList* sides, int x, int y, CCommentShape* comment)
    : CCommentEndHandle(sides, x, y, comment, 1)
{
}
