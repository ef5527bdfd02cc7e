#pragma once

class CLineItem;
class CTagList;

// The "line_item" element, wherever a project file stores line items (under
// a material, a door or a window): attributes only, type, style_code,
// style_name, color_code, manual_input (1 when the quantity is typed by hand),
// unit, unit_cost and unit_price with 4 decimals, calc_method, sfbox and
// waste_margin with 6 decimals.

// A new element the caller owns and appends; null for a null line item.
// Exceptions pass to the caller.
CTagList* WriteLineItemXml(const CLineItem* item);
// Fills the line item: texts always (a missing attribute gives the empty
// text), manual_input only when it is an integer, the prices only when they
// are numbers (the record refuses negative ones), sfbox and waste_margin
// always (0 when missing or unreadable). Nothing for a null argument.
void ReadLineItemXml(CLineItem* item, const CTagList* node);
