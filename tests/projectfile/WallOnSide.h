#pragma once

#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/walls/WallShape.h"
#include "TslModel/shapes/LineShape.h"

// The wall of the room that stands on the straight side from a to b (either
// way round); null when none does.
inline CWallShape* WallOn(CRoomShape* room, TslPoint a, TslPoint b)
{
    for (int i = 0; i < room->GetWallCount(); ++i) {
        CLineShape* side = room->GetWallAt(i)->GetBaseSide();
        const TslPoint h = side->GetHead();
        const TslPoint t = side->GetTail();
        if ((h.x == a.x && h.y == a.y && t.x == b.x && t.y == b.y)
            || (h.x == b.x && h.y == b.y && t.x == a.x && t.y == a.y))
            return room->GetWallAt(i);
    }
    return nullptr;
}
