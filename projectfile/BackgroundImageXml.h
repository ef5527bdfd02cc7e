#pragma once

#include "projectfile/ModelingXml.h"

// The "model" element of a takeoff image (TSLSTBACKGROUNDIMAGE), in this
// order: "filename" (the picture's name in the project's takeoff folder),
// "width" and "height" (pixels), "upperleft", "upperright", "lowerright",
// "lowerleft" (point texts), "scale" and "angle" (radians), then the flags
// "movable", "editflag", "showflag" and "overlay".
//
// The reader refuses an element whose name has a folder part or is empty,
// whose size is not positive, whose corners or numbers do not read or whose
// flag is not an integer: it logs why and returns null, so the element is
// kept as it was read (nothing else of the file is lost). A missing flag
// takes its default (movable 1, edit 0, shown 1, overlay 0). The picture is
// looked for in the project's takeoff folder; a picture that is missing
// there leaves a holder that draws nothing but keeps its place.
void WriteBackgroundImageModel(CShape* shape, CTagList* model);
CShape* ReadBackgroundImageModel(const CTagList* model);
