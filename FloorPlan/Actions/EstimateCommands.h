#pragma once

#include "TslModel/notify/PlanChangeListener.h"

#include <functional>

class CMaterial;
class CObjectList;

// Command ids of the estimate commands the view carries.
constexpr int kCmdEstimateOptimal = 32814;
constexpr int kCmdEstimateHorizontalLayout = 32843;
constexpr int kCmdEstimateHorizontalCut = 32793;
constexpr int kCmdEstimateVerticalLayout = 32844;
constexpr int kCmdEstimateVerticalCut = 32794;
constexpr int kCmdSwitchEstimateMode = 32786;
constexpr int kCmdShowEstimateData = 32833;

// The view's estimate commands: switching the plan between modelling and
// estimating, estimating in a chosen layout direction, and the optimal
// estimate, which lays each roll good both ways and keeps the one that uses
// less roll. The direction flag (1 horizontal, 0 vertical) lives as long as
// the view; the estimate state lives in the view flags.
class CEstimateCommands : private CPlanChangeListener {
public:
    // Called after every command that changes what the plan shows.
    explicit CEstimateCommands(std::function<void()> invalidate);
    ~CEstimateCommands();
    CEstimateCommands(const CEstimateCommands&) = delete;
    CEstimateCommands& operator=(const CEstimateCommands&) = delete;

    // False for an id that is not one of these commands.
    bool Run(int commandId);
    bool IsEnabled(int commandId) const;
    bool IsChecked(int commandId) const;
    bool Handles(int commandId) const;

    int GetDirectionFlag() const { return m_directionFlag; }

    // Direction 1 horizontal, 2 vertical.
    void EstimateInDirection(int direction);
    void EstimateOptimally();
    void SwitchMode();
    void ToggleEstimateData();

private:
    // Writes the direction flag into the regions of the material (every
    // material in use for null).
    void PrepareDirections(CMaterial* material);
    void PrepareRegions(CObjectList* regions);
    void EstimateOptimallyOne(CMaterial* material);
    // Estimates the material's regions; answers the current record's used
    // roll length.
    int EstimateRegionsOf(CMaterial* material, int direction);
    void MovePlanToPositive();
    bool CanEstimate() const;
    bool CanSwitchMode() const;
    // Whether any laid region carries a material. The menus ask on every
    // update of the actions, and finding out walks the whole plan, so the
    // answer is kept until the plan changes.
    bool HasMaterialsInUse() const;

    void OnShapeAdded(CShape*) override { m_materialsKnown = false; }
    void OnShapeRemoving(CShape*) override { m_materialsKnown = false; }
    void OnShapeChanged(CShape*) override { m_materialsKnown = false; }
    void OnLayersChanged() override { m_materialsKnown = false; }
    void OnUndoHistoryChanged() override { m_materialsKnown = false; }

    std::function<void()> m_invalidate;
    int m_directionFlag = 1;
    // The horizontal and vertical commands are the user's choice of
    // direction and fix every room they lay; the optimal estimate leaves the
    // rooms nobody fixed for the estimate to turn one by one.
    bool m_fixDirections = true;
    mutable bool m_materialsKnown = false;
    mutable bool m_materialsInUse = false;
};
