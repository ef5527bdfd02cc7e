#pragma once

class CMenuSource;
enum class TslPlanMenu;

// The source over the static row table of the plan's menu; it replaces (and
// destroys) the source made by the previous call. Null for None.
CMenuSource* SetPopupRowTable(TslPlanMenu menu);
