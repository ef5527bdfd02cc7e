#pragma once

#include <vector>

class CMaterial;

// What the Wall(s) page shows and writes for one wall, or for all walls
// (wall index -1).
struct CWallRecord {
    // Material id 1 stands for walls whose layers carry different materials.
    static constexpr int kSeveralMaterials = 1;

    int wallIndex = -1;
    // 0 no material, 1 several, else a material's id.
    int materialId = 0;
    int height = 0;
    // 0 from wall to wall, 1 from the floor onto the walls, 2 other.
    int direction = 0;
    int used = 1;
    int visible = 1;
    // The material read from the wall, for an id the materials database does
    // not hold (a material made from a tile pattern); borrowed.
    CMaterial* material = nullptr;

    bool SameSettings(const CWallRecord& other) const
    {
        return used == other.used && visible == other.visible && direction == other.direction
            && height == other.height && materialId == other.materialId;
    }
};

using CWallRecords = std::vector<CWallRecord>;
