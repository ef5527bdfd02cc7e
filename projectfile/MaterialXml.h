#pragma once

#include "projectfile/xml/AttrString.h"

class CMaterial;
class CMaterialDatabase;
class CPatternRepeat;
class CTagList;

// The "material" section of the project file: one "item" per material of the
// materials database that is in use, in database order. Each item is a
// material element (the settings file keeps the same element under the name
// "material"): eighteen attributes (id, type, type_name, style_code,
// style_name, unit, unit_cost, unit_price, manufacturer, display_color,
// color_code, max_t_seam_count, width, length, cut_margin_string,
// waste_margin, sfbox, grout_string), then a "pattern" child and one
// "line_item" child per line item. On load every item is resolved against the
// database: an id seen before or an equal database material stands for that
// material, anything else becomes a new database material; MaterialIdMap
// keeps the answer for the sections read afterwards.

// A new element the caller owns; null for a null database or when anything
// fails while it is built (the failure goes to the activity log).
CTagList* WriteMaterialListXml(CMaterialDatabase* database);
// Empties MaterialIdMap, then resolves every "item" child. The database
// pointer is only tested for null: materials go to GetMaterialDatabase. An
// "id" that is not an integer throws CTextException 41446.
void ReadMaterialListXml(CMaterialDatabase* database, const CTagList* node);

// The material element ("material"); null for a null material. Exceptions
// pass to the caller.
CTagList* WriteMaterialXml(const CMaterial* material);
// Fills a material from an element; every converted value is tested first, so
// a malformed one leaves its field as it was. Line items are appended to the
// material's own. Nothing for a null argument.
void ReadMaterialXml(CMaterial* material, const CTagList* node);
// The database material an element stands for (see above); null for null.
CMaterial* ReadMaterialEntryXml(const CTagList* node);
// Whether the material equals the one the element describes
// (CMaterial::IsEqual); false for a null argument.
bool MaterialMatchesXml(const CTagList* node, const CMaterial* material);

// The "pattern" element: vertical_repeat, horizontal_repeat, vertical_drop,
// horizontal_drop and display_color. Null for a null record.
CTagList* WritePatternXml(const CPatternRepeat* repeat);
// The four lengths are set always (missing ones give length 0), the colour
// only when it is a colour. Nothing for a null argument.
void ReadPatternXml(CPatternRepeat* repeat, const CTagList* node);

// "tslMTCarpet", "tslMTVinyl", "tslMTTile", "tslMTLaminate", "tslMTHardwood"
// for the types 0 to 4; the empty text for any other type. Reading compares
// whole texts exactly and gives 0 (carpet) for anything else.
CAttrString MaterialTypeToName(int type);
int NameToMaterialType(const CAttrString& name);
