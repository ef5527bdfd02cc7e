#include "FloorPlan/Command/SideSnapshot.h"

#include "TslModel/shapes/LineShape.h"

#include <cmath>

void CSideSnapshot::Store(CLineShape* side)
{
    if (side != nullptr)
        m_entries[side] = { side->GetHead(), side->GetTail(), side->GetArcHeight() };
}

bool CSideSnapshot::IsUnchanged(CLineShape* side) const
{
    const auto found = m_entries.find(side);
    if (side == nullptr || found == m_entries.end())
        return true;
    const TslPoint head = side->GetHead();
    const TslPoint tail = side->GetTail();
    const CEntry& e = found->second;
    return head.x == e.head.x && head.y == e.head.y && tail.x == e.tail.x && tail.y == e.tail.y
        && std::fabs(side->GetArcHeight() - e.arcHeight) <= 0.05;
}
