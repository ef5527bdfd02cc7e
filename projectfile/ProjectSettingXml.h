#pragma once

#include "projectfile/xml/AttrString.h"

class CTagList;
class CViewFlags;

// The "projectsetting" section of the project file: the plan's view state,
// as text children in this order: displaygrid, displaylabeling,
// displaydimension, displaycutlink, displaywall, displayceiling,
// displayborder, displaybkgimage, measurementsystem, planmode,
// displayestimatesondiagram, displaywallsection and scale (the zoom of the
// plan view, 6 decimals). The grid, border, background-image and
// estimates-on-diagram values are written for other readers only.

// A new element the caller owns; null for null flags or when anything fails
// while it is built (the failure goes to the activity log). Without a plan
// view the scale is 1.
CTagList* WriteProjectSettingXml(CViewFlags* flags);
// Applies an element: each value only when its child is there and its text
// passes its test; the zoom goes to the installed plan view, and the main
// frame's zoom box is refreshed whenever a scale was read. Nothing happens
// for a null argument or an element without children.
void ReadProjectSettingXml(CViewFlags* flags, const CTagList* node);

// 0 "tslMSDefault", 1 "tslMSMetric", 2 "tslMSUS"; the empty text for any
// other value. Reading compares whole texts exactly; anything else gives 0.
CAttrString MeasurementSystemToName(int system);
int NameToMeasurementSystem(const CAttrString& name);
// 0 "tslPMModeling", 1 "tslPMEstimation"; the empty text for any other
// value. Reading gives 1 for exactly "tslPMEstimation", else 0.
CAttrString PlanModeToName(int mode);
int NameToPlanMode(const CAttrString& name);
