#pragma once

#include "core/WorldTypes.h"
#include "core/PlatformSlot.h"

#include <string>
#include <vector>

class CMaterialBase;
class CModelManager;

// One laid-out piece of the current estimate: its label and its bounding
// rectangle in world units (x runs along the roll).
struct TslLegendPiece {
    std::string label;
    TslRect bounds;
};

// What the printed legend reads of the current estimate record.
struct TslLegendEstimate {
    const CMaterialBase* material = nullptr;
    // Hundredths of a square millimetre.
    double usageArea = 0.0;
    int perimeterLessOpenings = 0;
    // The usage lines are shown only while this is set.
    int usageFlag = 0;
    // Non-zero: the cuts are listed by roll lanes; zero: piece by piece.
    int rollCutFlag = 0;
    // Each lane's cut positions along the roll, in order.
    std::vector<std::vector<int>> lanes;
    // The layout's pieces, in layout order.
    std::vector<TslLegendPiece> pieces;
};

// The union of one kind of top-level shape and how many took part.
struct TslKindExtent {
    int count = 0;
    TslRect rect;
};

struct TslPlanKindExtents {
    TslKindExtent rooms;
    TslKindExtent roomGroups;
    TslKindExtent stairways;
    TslKindExtent comments;
    TslKindExtent rules;
    // Of the current floor layer only.
    TslKindExtent backgroundImages;
};

// What the print helpers and the field validators read of the plan and of
// its estimate. The program installs the one over its model and layout cache
// at start-up (InstallModelPlanSource); while none is installed the plan
// reads as empty, with no labels and no estimate. Not owned.
class CPlanSource {
public:
    // Every label the plan's labelled shapes carry, those nested in room
    // groups included, on every floor layer.
    virtual void GetLabelsInUse(std::vector<std::string>& out) = 0;
    // The extent of the whole plan.
    virtual TslRect GetExtent() = 0;
    // The per-kind unions from which the printed plan's extent is made.
    virtual void GetKindExtents(TslPlanKindExtents& out) = 0;
    // The material of the layout cache's current key; null when none.
    virtual const CMaterialBase* GetCurrentMaterial() = 0;
    // The layout cache's current estimate record; false when there is none.
    virtual bool GetCurrentEstimate(TslLegendEstimate& out) = 0;
    // The model the plan is read from, for the helpers that walk its layers
    // and rules; null when there is none.
    virtual CModelManager* GetModel() { return nullptr; }

protected:
    ~CPlanSource() = default;
};

using PlanSourceSlot = CPlatformSlot<CPlanSource>;
