#pragma once

#include "projectfile/xml/AttrString.h"

#include <cstdint>
#include <unordered_map>

class CMaterial;

// Material references inside one project file (or settings file). Writers
// turn a material into a file id with MaterialToId; readers turn an id text
// back into a material with IdToMaterial, through the maps that the material
// and tile-editor sections fill while the file is read. None of the maps owns
// its materials. User-interface thread only.

using MaterialIdTable = std::unordered_map<std::int32_t, CMaterial*>;

// The file id of a material: a counter of the save in progress, 1 for the
// first material asked for, the same number for the same material until
// ResetMaterialToId starts the next save; 0 for null. Never an address, so
// that saving the same project twice gives the same file.
std::int32_t MaterialToId(const CMaterial* material);
// Starts a new save: ids are counted from 1 again.
void ResetMaterialToId();
// True when the save in progress has given the material an id, so that the
// file refers to it.
bool HasMaterialId(const CMaterial* material);

// File id -> material, filled by the material section (and the settings
// file's default material).
MaterialIdTable& MaterialIdMap();
// File id of a material made from a tile pattern -> the material the
// tile-editor section made again for it.
MaterialIdTable& TilePatternMaterialMap();

// Null for a text that is not an integer text; otherwise the tile-pattern
// material of that id when there is one, else the material section's.
CMaterial* IdToMaterial(const CAttrString& idText);
// The tile-pattern material of an integer id text; null otherwise.
CMaterial* LookupTilePatternMaterial(const CAttrString& idText);

// Empties every id map of the readers (the material map and the tile-pattern
// maps): what a project load does first, so that no id of an earlier file is
// ever resolved.
void ClearProjectFileIdMaps();
