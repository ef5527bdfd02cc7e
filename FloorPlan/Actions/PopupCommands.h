#pragma once

class CShape;

// What the rows of the plan's popup menus do. Each takes no arguments: it
// reads the selection of the current layer when it runs. Edits of the plan
// go through the command manager as one undo step each; the toggles (active,
// fixed, visibility, overlay) and the wall-layer reset change the shapes
// directly and mark the project modified.
namespace TslPopup {

void DeleteSelection();
void RotateClockwise();
void RotateCounterClockwise();
void RotateArbitrary();
void ChangeStepsPerBreak();
void ToggleActive();
void MergeRooms();
void AddFreeDrawingHole();
void AddCircleHole();
void AddRectangularHole();
void DeleteHole();
void AddLengthSeam();
void AddTSeam();
void PasteMirroredX();
void PasteMirroredY();
void DeleteSeam();
void SwitchSeamSide();
void SwitchLayoutDirection();
void SetLayoutDirection();
void SetPatternStart();
void CenterPattern();
void ToggleRoomWallsAndCeilings();
void ToggleStairwayWalls();
void DeleteWallLayers();
void ToggleFixed();
void ToggleOverlay();
void DoorWindowProperties();
void CommentProperties();

// The overlay flag of the takeoff images: 0 laid under the plan, 1 over it.
int GetOverlayFlag();

// Whether the two rooms would merge: their floors, each grown by the wall
// thickness, overlap or touch.
bool RoomsMerge(CShape* a, CShape* b);

} // namespace TslPopup
