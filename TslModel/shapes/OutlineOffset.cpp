#include "TslModel/shapes/OutlineOffset.h"

#include "TslModel/geometry/ArcGeometry.h"
#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/shapes/PolygonShape.h"
#include "TslModel/geometry/SegmentGeometry.h"
#include "TslModel/plan/ShapeFactory.h"
#include "core/ObjectList.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

bool IsArcHeight(double h)
{
    return std::fabs(h) >= kLengthTolerance;
}

bool Coincide(const TslPoint& a, const TslPoint& b)
{
    return IsShorterThan(a, b, kDegenerateChord);
}

SideMapEntry* EntryAt(CObjectList* map, int index)
{
    return static_cast<SideMapEntry*>(map->GetAt(index));
}

double WithSign(double magnitude, double like)
{
    return like < 0.0 ? -std::fabs(magnitude) : std::fabs(magnitude);
}

// Moves one end of an arc side to X and gives it the height of the part that
// remains (keepHead: the part from the head to X, else from X to the tail).
// The height is cleared while the end moves so that the line never clamps it
// to an intermediate chord.
void TrimArcSide(CLineShape* side, const TslPoint& x, bool keepHead)
{
    TslPoint head;
    TslPoint tail;
    side->GetEnds(head, tail);
    const double height = side->GetArcHeight();
    double trimmed = height;
    if (!TrimArcAtPoint(head, tail, trimmed, x, keepHead ? 0 : 1))
        trimmed = height;
    side->SetArcHeight(0.0);
    if (keepHead)
        side->SetTail(x.x, x.y);
    else
        side->SetHead(x.x, x.y);
    side->SetArcHeight(WithSign(trimmed, height));
}

constexpr int kSidesOnStack = 16;

// BuildOffsetSideMap's three steps for an outline whose every side is
// straight, in plain points: no LINE is made, moved and destroyed for each
// side, and straight sides never need a corner arc. Each step reads and
// writes the sides in the order the map's steps do, so the points come out
// the same. Writes `count` moved sides (room for `capacity`, the outline's
// side count); false when a side is an arc.
bool OffsetStraightSides(
    CPolygonShape* outline, int distance, int capacity, TslSide* sides, bool* joined, int& count)
{
    count = 0;
    for (int i = 0; i < capacity; ++i) {
        CLineShape* side = outline->GetSideAt(i);
        if (side == nullptr)
            continue;
        if (IsArcHeight(side->GetArcHeight()))
            return false;
        TslPoint head;
        TslPoint tail;
        side->GetEnds(head, tail);
        OffsetSegment(head, tail, distance);
        sides[count++] = { head, tail, 0.0 };
    }
    const int n = count;
    // Unmoved sides of a closed ring meet where they end: every join keeps
    // its corner (a side turned over an end it shares with itself stays as
    // it is), so they are the outline's own. A floor without borders asks
    // for this three times while a plan opens.
    if (distance == 0) {
        bool closed = true;
        for (int i = 0; i < n && closed; ++i)
            closed = sides[i].tail == sides[(i + 1) % n].head;
        if (closed)
            return true;
    }
    for (int i = 0; i < n; ++i) {
        // One side alone is its own successor, as in the map.
        TslSide& s1 = sides[i];
        TslSide& s2 = sides[(i + 1) % n];
        const TslPoint p1 = s1.head;
        const TslPoint p2 = s1.tail;
        const TslPoint q1 = s2.head;
        const TslPoint q2 = s2.tail;
        joined[i] = false;
        TslPoint x;
        if (!JoinStraightSides(p1, p2, q1, q2, x))
            continue;
        if (Coincide(x, p1))
            s1.head = { 2 * p1.x - p2.x, 2 * p1.y - p2.y };
        s1.tail = x;
        if (Coincide(x, q2))
            s2.tail = { 2 * q2.x - q1.x, 2 * q2.y - q1.y };
        s2.head = x;
        joined[i] = true;
    }
    for (int i = 0; i < n; ++i) {
        if (joined[i])
            continue;
        TslSide& s1 = sides[i];
        TslSide& s2 = sides[(i + 1) % n];
        TslPoint x;
        if (IntersectLines(s1.head, s1.tail, s2.head, s2.tail, x)) {
            s1.tail = x;
            s2.head = x;
        }
    }
    return true;
}

} // namespace

void BuildSideMap(CPolygonShape* outline, int distance, CObjectList* map)
{
    if (outline == nullptr || map == nullptr)
        return;
    for (int i = 0; i < outline->GetSideCount(); ++i) {
        CLineShape* side = outline->GetSideAt(i);
        if (side == nullptr)
            continue;
        auto* entry = new SideMapEntry;
        entry->pSideScr = side;
        TslPoint head;
        TslPoint tail;
        side->GetEnds(head, tail);
        double height = side->GetArcHeight();
        if (IsArcHeight(height) && ShiftArcSide(head, tail, height, distance)) {
            entry->pSideDes
                = GetShapeFactory()->CreateLine(head.x, head.y, tail.x, tail.y, height, nullptr, nullptr);
        } else {
            side->GetEnds(head, tail);
            OffsetSegment(head, tail, distance);
            entry->pSideDes
                = GetShapeFactory()->CreateLine(head.x, head.y, tail.x, tail.y, 0.0, nullptr, nullptr);
        }
        map->Add(entry);
    }
}

void JoinOffsetSides(CObjectList* map)
{
    if (map == nullptr)
        return;
    const int n = map->GetCount();
    for (int i = 0; i < n; ++i) {
        SideMapEntry* e1 = EntryAt(map, i);
        SideMapEntry* e2 = EntryAt(map, (i + 1) % n);
        if (e1 == nullptr || e2 == nullptr || e1->pSideDes == nullptr || e2->pSideDes == nullptr)
            continue;
        CLineShape* s1 = e1->pSideDes;
        CLineShape* s2 = e2->pSideDes;
        const TslPoint p1 = s1->GetHead();
        const TslPoint p2 = s1->GetTail();
        const double h1 = s1->GetArcHeight();
        const TslPoint q1 = s2->GetHead();
        const TslPoint q2 = s2->GetTail();
        const double h2 = s2->GetArcHeight();
        e1->joined = 0;
        TslPoint x;
        const bool arc1 = IsArcHeight(h1);
        const bool arc2 = IsArcHeight(h2);
        if (!arc1 && !arc2) {
            if (!JoinStraightSides(p1, p2, q1, q2, x))
                continue;
            // A corner at an end would leave the side with no length: it is
            // turned over that end first so that it keeps its length.
            if (Coincide(x, p1))
                s1->SetHead(2 * p1.x - p2.x, 2 * p1.y - p2.y);
            s1->SetTail(x.x, x.y);
            if (Coincide(x, q2))
                s2->SetTail(2 * q2.x - q1.x, 2 * q2.y - q1.y);
            s2->SetHead(x.x, x.y);
            e1->joined = 1;
        } else if (arc1 && arc2) {
            if (!IntersectArcs(p1, p2, h1, q1, q2, h2, x))
                continue;
            TrimArcSide(s1, x, true);
            e1->joined = 1;
            TrimArcSide(s2, x, false);
        } else if (arc1) {
            if (!IntersectArcWithSegment(p1, p2, h1, q1, q2, x, true))
                continue;
            TrimArcSide(s1, x, true);
            e1->joined = 1;
            s2->SetHead(x.x, x.y);
        } else {
            if (!IntersectArcWithSegment(q1, q2, h2, p1, p2, x, false))
                continue;
            s1->SetTail(x.x, x.y);
            e1->joined = 1;
            TrimArcSide(s2, x, false);
        }
    }
}

void AccomplishMapSides(CObjectList* map)
{
    if (map == nullptr)
        return;
    int n = map->GetCount();
    for (int i = 0; i < n; ++i) {
        SideMapEntry* e1 = EntryAt(map, i);
        if (e1 == nullptr || e1->joined == 1 || e1->pSideDes == nullptr)
            continue;
        SideMapEntry* e2 = EntryAt(map, (i + 1) % n);
        if (e2 == nullptr || e2->pSideDes == nullptr)
            continue;
        CLineShape* s1 = e1->pSideDes;
        CLineShape* s2 = e2->pSideDes;
        if (!IsArcHeight(s1->GetArcHeight()) && !IsArcHeight(s2->GetArcHeight())) {
            TslPoint x;
            if (IntersectLines(s1->GetHead(), s1->GetTail(), s2->GetHead(), s2->GetTail(), x)) {
                s1->SetTail(x.x, x.y);
                s2->SetHead(x.x, x.y);
            }
            continue;
        }
        const TslPoint a = s1->GetTail();
        const TslPoint b = s2->GetHead();
        const TslPoint vertex = e1->pSideScr != nullptr ? e1->pSideScr->GetTail() : a;
        const double height = Coincide(a, b) ? 0.0 : ArcHeightFromCentre(a, b, vertex);
        auto* corner = new SideMapEntry;
        corner->pSideDes = GetShapeFactory()->CreateLine(a.x, a.y, b.x, b.y, height, nullptr, nullptr);
        corner->joined = 1;
        map->InsertAt(corner, i + 1);
        ++n;
        ++i;
    }
}

void BuildOffsetSideMap(CPolygonShape* outline, int distance, CObjectList* map, int, int)
{
    BuildSideMap(outline, distance, map);
    JoinOffsetSides(map);
    AccomplishMapSides(map);
}

void DeleteSideMap(CObjectList* map)
{
    if (map == nullptr)
        return;
    for (int i = 0; i < map->GetCount(); ++i) {
        auto* entry = EntryAt(map, i);
        if (entry == nullptr)
            continue;
        if (entry->pSideDes != nullptr)
            entry->pSideDes->Destroy();
        delete entry;
    }
    map->RemoveAll();
}

void OffsetOutline(CPolygonShape* outline, int distance, CPolygonShape** out, CShape* parent, CShape* owner)
{
    if (out == nullptr)
        return;
    *out = nullptr;
    if (outline == nullptr)
        return;
    // Most outlines are all straight and have few sides, kept on the stack.
    const int capacity = outline->GetSideCount();
    TslSide localSides[kSidesOnStack];
    std::vector<TslSide> largeSides;
    TslSide* sides = localSides;
    if (capacity > kSidesOnStack) {
        largeSides.resize(static_cast<size_t>(capacity));
        sides = largeSides.data();
    }
    const int count = OffsetStraightOutline(outline, distance, sides, capacity);
    if (count >= 0) {
        if (count > 0)
            *out = GetShapeFactory()->CreatePolygon(sides[0].head.x, sides[0].head.y, sides, count, owner, parent);
        return;
    }
    CObjectList map;
    BuildOffsetSideMap(outline, distance, &map);
    auto* first = map.GetCount() > 0 ? EntryAt(&map, 0) : nullptr;
    if (first != nullptr && first->pSideDes != nullptr) {
        const TslPoint start = first->pSideDes->GetHead();
        CObjectList sides;
        for (int i = 0; i < map.GetCount(); ++i) {
            if (SideMapEntry* entry = EntryAt(&map, i))
                sides.Add(entry->pSideDes);
        }
        *out = GetShapeFactory()->CreatePolygon(start.x, start.y, &sides, owner, parent, 1);
        sides.RemoveAll();
    }
    DeleteSideMap(&map);
}

int OffsetStraightOutline(CPolygonShape* outline, int distance, TslSide* sides, int capacity)
{
    if (outline == nullptr)
        return -1;
    const int n = outline->GetSideCount();
    if (n > capacity)
        return -1;
    bool localJoined[kSidesOnStack];
    std::unique_ptr<bool[]> largeJoined;
    bool* joined = localJoined;
    if (n > kSidesOnStack) {
        largeJoined = std::make_unique<bool[]>(static_cast<size_t>(n));
        joined = largeJoined.get();
    }
    int count = 0;
    return OffsetStraightSides(outline, distance, n, sides, joined, count) ? count : -1;
}
