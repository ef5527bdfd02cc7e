#pragma once

#include "FloorPlan/Command/Command.h"

#include <string>
#include <vector>

class CMaterial;
class CWallShape;

// The layer settings of one wall: how its layers stack and, per layer in
// stacking order, its size, material, layout direction and free angle.
struct CWallLayerSettings {
    struct Layer {
        int size = 0;
        CMaterial* material = nullptr;
        int direction = 1;
        double angle = 0.0;
        bool operator==(const Layer&) const = default;
    };
    int anchor = 0;
    std::vector<Layer> layers;

    // Null or a wall without layer manager reads as one empty layer.
    static CWallLayerSettings Read(CWallShape* wall);
    // Puts the settings into the wall's layer manager and rebuilds the wall
    // with its openings. The layers are made again only when their number
    // changes, so a layer that stays keeps its pattern start and stays the
    // same shape.
    void Apply(CWallShape* wall) const;
    bool operator==(const CWallLayerSettings&) const = default;
};

// New layer settings for a set of walls: Execute gives every wall its
// "after" settings, Undo its "before" ones. The walls are the model's; the
// command only remembers values. Used by Set Wall Layer and Delete Wall
// Layer, each one undo step.
class CSetWallLayersCommand : public CCommand {
public:
    CSetWallLayersCommand(std::string name, std::vector<CWallShape*> walls,
        std::vector<CWallLayerSettings> before, std::vector<CWallLayerSettings> after);

    void Execute() override;
    void Undo() override;
    std::string GetName() override { return m_name; }
    int IsUndoable() override { return 1; }

private:
    std::string m_name;
    std::vector<CWallShape*> m_walls;
    std::vector<CWallLayerSettings> m_before;
    std::vector<CWallLayerSettings> m_after;
};

// Delete Wall Layer: every wall that holds one of the selected wall layers
// of the current layer gets back one layer over its whole span, as one undo
// step. Walls are taken once each, in selection order. Answers how many
// walls changed.
int DeleteSelectedWallLayers();
