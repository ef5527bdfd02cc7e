#include "TslModel/shapes/LineSides.h"

#include "TslModel/shapes/LineShape.h"

#include <limits>

TslSide GetSideOf(CLineShape& line)
{
    TslSide side;
    line.GetEnds(side.head, side.tail);
    side.arcHeight = line.GetArcHeight();
    return side;
}

int32_t DistanceToSide(CLineShape* side, const TslPoint& p, TslPoint& nearest)
{
    if (side == nullptr)
        return std::numeric_limits<int32_t>::max();
    return DistanceToSide(GetSideOf(*side), p, nearest);
}

TslPoint FindNearestSide(CLineShape* const* sides, int count, const TslPoint& p, int& index)
{
    index = -1;
    TslPoint best { 0, 0 };
    int32_t bestDistance = std::numeric_limits<int32_t>::max();
    for (int i = 0; sides != nullptr && i < count; ++i) {
        if (sides[i] == nullptr)
            continue;
        TslPoint nearest;
        const int32_t d = DistanceToSide(GetSideOf(*sides[i]), p, nearest);
        if (d < bestDistance) {
            bestDistance = d;
            best = nearest;
            index = i;
        }
    }
    return best;
}

bool CutSideBetweenPoints(CLineShape* side, const TslPoint& p1, const TslPoint& p2, CLineShape* out)
{
    if (side == nullptr || out == nullptr)
        return false;
    TslSide part;
    if (!CutSideBetweenPoints(GetSideOf(*side), p1, p2, part))
        return false;
    // Height last: the line fits its height to the chord whenever an end moves.
    out->SetHead(part.head.x, part.head.y);
    out->SetTail(part.tail.x, part.tail.y);
    out->SetArcHeight(part.arcHeight);
    return true;
}

int32_t GetChordLength(CLineShape* side)
{
    return side == nullptr ? 0 : GetChordLength(GetSideOf(*side));
}
