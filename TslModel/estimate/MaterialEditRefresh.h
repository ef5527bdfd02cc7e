#pragma once

#include <string>
#include <vector>

class CMaterial;

// After a material of the database was changed in place (CMaterial::CopyFrom
// keeps its id and uses, so the plan's areas still hold it), what was laid
// and estimated with its old values is brought up to date:
// - the tile patterns that lay it as a tile are laid out again;
// - when a value the layout depends on changed (type, width, length, pattern
//   repeat or T-seam limit), every area carrying it re-lays its seams and
//   cuts;
// - an estimate on display is made again at once, whatever the automatic
//   estimate setting says: a quantity of the old material must not stay on
//   the view, the legend, the cut list or in the reports.
// before holds the values the material had. Answers the names of the
// free-grid patterns whose tiles no longer fit together with the new sizes
// (they are laid as they stand, so the user must be told).
std::vector<std::string> RefreshAfterMaterialEdit(CMaterial* material, const CMaterial& before);
