#include "TslModel/handles/CommentTailHandle.h"

CCommentTailHandle::CCommentTailHandle(CObjectList* sides, int x, int y, CCommentShape* comment)
    : CCommentEndHandle(sides, x, y, comment, 0)
{
}
