#pragma once

#include "core/WorldTypes.h"

#include <string>
#include <vector>

class CMaterial;
class CRoomShape;

// Everything the room property sheet can change in a room, read at one
// moment: name, additional information, the outline corners, floor material
// and direction, the borders, every wall with its layers (how they stack,
// their sizes, materials and directions), and the ceiling.
// Restoring puts those values back and rebuilds the room; borders come back
// by value, so a restored border may be a new shape. Materials are borrowed
// from the materials database (or the pattern that made them).
class CRoomPropertiesState {
public:
    static CRoomPropertiesState Capture(CRoomShape* room);
    void Restore(CRoomShape* room) const;

    bool operator==(const CRoomPropertiesState& other) const = default;

private:
    struct Side {
        TslPoint head {};
        TslPoint tail {};
        double arcHeight = 0.0;
        bool operator==(const Side&) const = default;
    };
    struct Border {
        int type = 0;
        int cutStyle = 0;
        int direction = 1;
        int width = 0;
        CMaterial* material = nullptr;
        bool operator==(const Border&) const = default;
    };
    struct Layer {
        CMaterial* material = nullptr;
        int direction = 1;
        int size = 0;
        double angle = 0.0;
        bool operator==(const Layer&) const = default;
    };
    struct Wall {
        int height = 0;
        int used = 1;
        int visible = 1;
        int anchor = 0;
        std::vector<Layer> layers;
        bool operator==(const Wall&) const = default;
    };

    std::string m_name;
    std::string m_additionalInfo;
    std::vector<Side> m_sides;
    bool m_hasFloor = false;
    CMaterial* m_floorMaterial = nullptr;
    int m_floorDirection = 1;
    std::vector<Border> m_borders;
    std::vector<Wall> m_walls;
    bool m_hasCeiling = false;
    CMaterial* m_ceilingMaterial = nullptr;
    int m_ceilingDirection = 1;
    int m_ceilingUsed = 1;
    int m_ceilingVisible = 0;
};
