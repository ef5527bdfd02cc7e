#pragma once

#include <memory>
#include <vector>

class CShape;

// What the hole commands ask of a hole's owner (a wall, floor or ceiling),
// whatever its kind. Shapes are borrowed.

// From the shape up through its parents: the first HOLE (13) or FLOOR (15).
CShape* FindHoleOrFloor(CShape* shape);
// FindHoleOrFloor, but a HOLE answers null.
CShape* FindFloorOf(CShape* shape);
// 1 for a wall, floor or ceiling.
int IsHoleOwner(CShape* owner);
std::vector<CShape*> GetOwnerHoles(CShape* owner);
// The owner's own answer: 1 when it took the hole over.
int AddHoleTo(CShape* owner, CShape* hole);
// 1 when the hole was the owner's and is now the caller's.
int RemoveHoleFrom(CShape* owner, CShape* hole);
// Has the owner rebuild itself after its holes changed.
void RefreshHoleOwner(CShape* owner);

class CHoleRecutter;
// A fresh re-cutter for what FindHoleOrFloor found (a HOLE: the single-hole
// re-cutter, a FLOOR: the floor-holes one; null for anything else), applied
// to the shape, and put in the slot. The earlier re-cutter of the slot is
// dropped only after the new one took the holes over, so that a redo never
// stacks cuts nor frees a hole the model holds.
void ApplyFreshRecutter(std::unique_ptr<CHoleRecutter>& slot, CShape* found, CShape* applyTo);
