#pragma once

// The plan's show switches for all rooms at once (walls, ceilings, wall
// sections, labels, dimensions, cut links) and the estimate state, which says
// whether the layout estimate on display is valid. The grid switch and the
// measurement system are read from the system settings each time. One object
// for the program (GetViewFlags); user-interface thread only.
class CViewFlags {
public:
    // The View commands that toggle the switches.
    static constexpr int kCommandShowLabels = 32781;
    static constexpr int kCommandShowDimensions = 32782;
    static constexpr int kCommandShowCutLinks = 32783;
    static constexpr int kCommandShowWalls = 32829;
    static constexpr int kCommandShowCeilings = 32830;
    static constexpr int kCommandShowWallSections = 32835;

    CViewFlags() = default;
    CViewFlags(const CViewFlags&) = delete;
    CViewFlags& operator=(const CViewFlags&) = delete;

    virtual int GetShowGrid();
    virtual int GetShowLabels();
    virtual void SetShowLabels(int show);
    virtual int GetShowDimensions();
    virtual void SetShowDimensions(int show);
    virtual int GetShowCutLinks();
    virtual void SetShowCutLinks(int show);
    virtual int GetShowWalls();
    virtual void SetShowWalls(int show);
    virtual int GetShowCeilings();
    virtual void SetShowCeilings(int show);
    virtual int GetShowBorders();
    virtual int GetShowBackgroundImage();
    // The settings store's measurement system (1 metric, 2 US).
    virtual int GetMeasurementSystem();
    // Keeps a loaded project's value; GetMeasurementSystem does not read it.
    virtual void SetMeasurementSystem(int system);
    virtual int GetEstimateState();
    virtual void SetEstimateState(int state);
    virtual int GetShowEstimatesOnDiagram();
    virtual int GetShowWallSections();
    virtual void SetShowWallSections(int show);
    virtual ~CViewFlags();

    // The switch a View command toggles, or -1 for another command.
    int GetByCommand(int command);
    // What the command handler does: 1 when the switch was 0, else 0.
    // Returns the new value, or -1 for another command.
    int ToggleByCommand(int command);

    int GetStoredMeasurementSystem() const { return m_measurementSystem; }

private:
    int* SwitchOf(int command);

    int m_estimateState = 0;
    int m_showWalls = 1;
    int m_showCeilings = 1;
    int m_showWallSections = 1;
    int m_showLabels = 1;
    int m_showDimensions = 1;
    int m_showCutLinks = 1;
    int m_measurementSystem = 0;
};

CViewFlags* GetViewFlags();
