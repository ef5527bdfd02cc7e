#pragma once

#include <string>

class CTagList;
class CTilePattern;
class CTilePatternRegistry;

// The "tile_editor" element: the tile patterns of the registry under
// "tile_pattern_map", one "item" per pattern (attributes materialid, tpid and,
// for an item written in full, pattern_name, pattern_id and rotateangle, with
// a "materialid" child holding one "id" per tile material). It is kept in two
// places, chosen by settingsFile: 1 for "TilePattern.xml", which keeps the
// user's named patterns between runs (tile materials by their database id);
// 0 for the project file, which also keeps every used material made from a
// pattern (tile materials by their file id, MaterialToId).
//
// A free-grid pattern (pattern_id 100) also has a "free_grid" child: its
// repeats as attributes hrepeatx, hrepeaty, vrepeatx, vrepeaty and one "tile"
// per placed tile (slot: the index into the "materialid" list; x, y: its
// corner; turned: 0 or 1), all in tenths of a millimetre.
//
// Pattern ids ("tpid") are counters of the write in progress, the same on
// every item of one pattern; they are never addresses.

// A new element the caller owns; null for a null registry or when anything
// fails while it is built (the failure goes to the activity log).
CTagList* WriteTileEditorXml(CTilePatternRegistry* registry, int settingsFile);
// Empties the three maps, then reads the "tile_pattern_map" child into the
// registry. Patterns are merged into the registry by name, so that the
// user's own library stays. A "materialid", "tpid" or "pattern_id" that is
// not an integer, or a "rotateangle" that is not a number, throws
// CTextException 41446; an item whose tile material cannot be found ends the
// read of the map there. A free grid that is missing, has a number missing
// or not whole, or whose tiles do not make a pattern (CheckFreeTileLayout)
// throws std::runtime_error naming the pattern and the fault, so that a
// damaged pattern is never read as a different one. Nothing is read for a null registry or node (the
// maps are emptied all the same when the registry is there).
void ReadTileEditorXml(CTilePatternRegistry* registry, const CTagList* node, int settingsFile);

// The "tile_pattern_map" element; null for a null registry.
CTagList* WriteTilePatternMapXml(CTilePatternRegistry* registry, int settingsFile);
// One "item"; materialId is the text of its "materialid" attribute (empty
// for an item that stands for a pattern only). Null for a null pattern.
CTagList* WriteTilePatternItemXml(
    const CTilePattern* pattern, int settingsFile, const std::string& materialId);
void ReadTilePatternMapXml(const CTagList* node, CTilePatternRegistry* registry, int settingsFile);

// Empties TilePatternMaterialMap, the pattern ids read and the set of
// patterns written in full.
void ClearTilePatternMaps();

// "TilePattern.xml": the registry's named patterns in a document with the
// header. Load reads the file when it exists and takes its patterns; a file
// that cannot be read gives no message (false), the patterns read before the
// failure staying; the failure is logged and the next save first keeps the
// file as "TilePattern.xml.damaged" (DamagedFiles.h). Save throws what the
// writer throws, so that the caller can tell the user.
bool LoadTilePatternFile(const std::string& path);
void SaveTilePatternFile(const std::string& path);
