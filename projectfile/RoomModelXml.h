#pragma once

#include "projectfile/ModelingXml.h"

class CCeilingShape;
class CFloorShape;
class CPlanRegionShape;
class CRoomShape;

// The "model" elements of the room kinds (TSLSTROOM, TSLSTHALLWAY,
// TSLSTCLOSET, TSLSTLANDING, TSLSTFREEDRAWROOM; see docs/project-file.md):
//
//   <model type="TSLSTROOM" name="Den" position="0,0" activeflag="1"
//          additionmessage="" estimatedirection="0.000000" wallheight="29972">
//     <floor direction="tslDirHorz">
//       <fpregion><regionpolygon circleflag="0"><side .../>...</regionpolygon></fpregion>
//       <planregion ...><seam .../></planregion>
//       <hole><regionpolygon .../></hole>
//       <floorborder id="2"><height>..</height><floorbordertype>..</floorbordertype>
//         <cutstyle>..</cutstyle><direction>..</direction><area>..</area>
//         <perimeter>..</perimeter><planregion .../> (one per strip)</floorborder>
//     </floor>
//     <wall usedflag="1" visibleflag="0" height="29972" thickness="1524"/> (one per side)
//     <ceiling usedflag="1" visibleflag="0" direction="tslDirHorz"
//              estimatedirection="0.000000" area=".." perimeter=".." id="0">
//       <planregion .../><hole>...</hole>
//     </ceiling>
//   </model>
//
// A room is rebuilt through the shape factory (a TSLSTROOM) or the room's
// own constructor with its kind, then through the setters of the room, its
// floor, borders, walls and ceiling, so that a loaded room lays itself out
// as the saved one did. Side points are absolute. A room whose floor outline
// has fewer than three sides is skipped.

void WriteRoomModel(CShape* shape, CTagList* model);
// The whole "model" element of a room (its "type" first) written straight
// to its text while WriteRoomSurfacesAsText is on, as one node (see
// CWrittenTag); null when it is off, for another shape, or for a room with
// a wall that holds layers, openings or holes (whose elements are trees).
CTagList* WriteRoomModelAsText(CShape* shape);
CShape* ReadRoomModel(const CTagList* model);

// Doors and windows keep their line items ("line_item" children). Two doors
// that stand for one opening in a wall of two rooms are linked: both carry
// "docklink" (the link's number in the section, from 1) and "docklinkend"
// (1 for the link's first end). The modeling section starts the numbering
// of links and cuts and takes note of the estimated pieces
// (BeginRoomModelSection) before it writes or reads, ends a write with
// EndRoomModelSectionWrite and, once every layer is read, joins the pairs of the
// doors that are in the plan (RelinkDoors over layers 0 .. count - 1).
void BeginRoomModelSection();
void EndRoomModelSectionWrite();
// While on, a room's floor, ceiling and walls without layers, openings or
// holes are written straight to the text a file holds for them (see
// CWrittenTag), not as trees: for a tree that is only written, as a
// project's save writes its sections.
void WriteRoomSurfacesAsText(bool asText);
void RelinkDoors(CModelingStore* store, int layerCount);
// A read section met a value that no plan can hold (a border deeper than its
// floor): throws 41448, the damaged file's error, once the section is read.
void ThrowIfPlanSectionRefused();

// The parts, shared with the stairway, whose floor is a room floor.
CTagList* WriteFloorXml(CFloorShape* floor);
// Holes, borders, direction and material of the element on a floor that
// already has its outline; the floor is rebuilt.
void ReadFloorDetailsXml(CFloorShape* floor, CShape* room, const CTagList* node);
CTagList* WriteCeilingXml(CCeilingShape* ceiling);
void ReadCeilingXml(CCeilingShape* ceiling, CShape* room, const CTagList* node);
// The wall elements of the room, one per side, and their values put back on
// the room's walls in side order. builtByRoom: the walls are as the room
// made them (none added, no outline rebuilt since), so that walls the file
// keeps as made need no second layout.
void WriteRoomWallsXml(CRoomShape* room, CTagList* model);
void ReadRoomWallsXml(CRoomShape* room, const CTagList* model, bool builtByRoom);
// A plan region with its seams ("seam" children: "tseam" and one "side" per
// piece) and its cuts ("cutregion" children: "data", the corner of the piece
// on its roll, "cutid", "rollid", "label", "patternpos"). Reading replaces
// the region's seams when the element has any, then puts the kept values on
// the cuts made from them, in order, when there are as many.
CTagList* WritePlanRegionXml(CPlanRegionShape* region);
void ReadPlanRegionXml(CPlanRegionShape* region, const CTagList* node);

// "tslFBTRoomAndHoles" .. "tslFBTStairwayRightBorder" (0 to 4) and
// "tslFBCSNoMiterCut" .. "tslFBCSLayInward" (0 to 2); other texts read as 0.
CAttrString BorderTypeToName(int type);
int NameToBorderType(const CAttrString& name);
CAttrString CutStyleToName(int style);
int NameToCutStyle(const CAttrString& name);

// The stairway (TSLSTSTAIRWAY): "name", "position", "angle" (radians),
// "activeflag", "estimatedirection", "stepsperbreak", "length" (step
// length), "width", "height" (step height) and "stairs"; children "floor"
// ("direction"; "planregion"; one "floorborder" per side border, left then
// right) and "wall" per side. It is made through the shape factory from its
// measures and turned about its position by its angle.
void WriteStairwayModel(CShape* shape, CTagList* model);
CShape* ReadStairwayModel(const CTagList* model);
