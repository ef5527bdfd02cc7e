#pragma once

#include "projectfile/xml/AttrString.h"

#include <string_view>

class CElementText;
class CPlanRegionShape;
class CTagList;

// The layout part of the "planregion" element, which every floor, border,
// ceiling and wall layer writes for the plan region that carries its
// material: "direction" (tslDirVert ... tslDirOther), "max_t_seam_count",
// "patternstartposition" (a point text), "seamlength" (written only, from the
// area calculator) and "id" (the material's file id, 0 for none). The outline,
// seams and cuts are written by the region's owner beside these.

// Sets the five attributes on the element. Nothing for a null argument.
void WritePlanRegionAttributes(CPlanRegionShape* region, CTagList* node);
// The same on the element a text has open.
void WritePlanRegionAttributes(CPlanRegionShape* region, CElementText* text);
// Applies material, direction, pattern start and maximum T-seam count, in
// this order; a value that fails its test is left as it was (an unknown
// direction text reads as 0). Nothing for a null argument. savedWithLayout
// false: the element holds no seams or cuts, and where the region lays no
// goods out now, it is left without a layout.
void ReadPlanRegionAttributes(CPlanRegionShape* region, const CTagList* node, bool savedWithLayout = true);
// A region its owner's element holds no "planregion" for, read as one saved
// without its layout at its own pattern start: the save writes an element
// for it, and the next open reads that element so.
void ReadUnsavedPlanRegionStart(CPlanRegionShape* region);

// Direction codes 0 to 8 and their texts; a code outside them writes the
// empty text, a text outside them reads as 0.
CAttrString DirectionToName(int direction);
int NameToDirection(std::string_view name);
inline int NameToDirection(const CAttrString& name)
{
    return NameToDirection(std::string_view(name.str()));
}
