#pragma once

#include "TslModel/shapes/RegionShape.h"

#include <cstdint>
#include <memory>
#include <string>

class CDirectionArrowShape;

// Where a project file placed a cut: the first corner of its bounding
// rectangle and its roll.
struct TslCutPlacement {
    int32_t x = 0;
    int32_t y = 0;
    int32_t rollId = -1;
};

// One piece of roll goods laid into a plan region (PLANREGIONCUT, type 10):
// a region in every respect, with the roll it is cut from, a label, the
// point of the pattern it starts at (absolute, moving and turning with the
// cut) and what the layout solver keeps per piece.
//
// The cut owns its direction marker (made on first request) and its saved
// placement; it never owns its origin cut, which is only an identity shared
// by a cut and all its copies.
class CPlanRegionCutShape : public CRegionShape {
public:
    // The outline and holes of the source, placed at its absolute position.
    CPlanRegionCutShape(CRegionShape& source, CShape* parent, CShape* owner);

    int GetType() override;
    // The polygon's box; of plain straight sides, from their heads.
    TslRect GetBoundingRect() override;
    // Moves the pattern position by the same amount as the cut.
    void SetPosition(int x, int y) override;
    // A new cut of this outline with the same origin, pattern position, label
    // and a copy of the saved placement; the solver's values start afresh
    // and the direction comes from the clone's parent.
    CShape* Clone(CShape* parent, CShape* owner) override;
    // Turns the pattern position with the cut.
    void Rotate(double angle, int cx, int cy) override;
    void KeepTurnState(CTurnRecord& record) override;

    virtual CPlanRegionCutShape* GetCutId();
    // The origin's number, shared like the origin and never given to another
    // origin in this process: a cut made where a freed origin stood takes
    // over its address, never its number, so this is what tells origins
    // apart once copies may outlive their origin.
    uint64_t GetOriginNumber() const { return m_originNumber; }
    virtual int GetRollId();
    virtual void SetRollId(int id);
    virtual TslPoint GetPatternPos();
    virtual void SetPatternPos(int x, int y);
    virtual void SetLabel(const std::string& label);
    virtual std::string GetLabel();
    // Made, centred on the cut and turned to the container's angle first
    // when there is none.
    virtual CDirectionArrowShape* GetDirectionMarker();
    // Hands the code to the marker (made first when there is none).
    virtual void SetDirection(int direction);
    virtual TslCutPlacement* GetSavedPlacement();
    // Takes the record over (null allowed) and frees the one held before.
    virtual void SetSavedPlacement(TslCutPlacement* placement);
    virtual int GetRecordFlag();
    virtual void SetRecordFlag(int flag);
    virtual void SetRecordedPosition(int x, int y);
    virtual TslPoint GetRecordedPosition();
    virtual void SetRecordedAngle(double angle);
    virtual double GetRecordedAngle();
    virtual void SetGeneration(int generation);
    virtual int GetGeneration();
    ~CPlanRegionCutShape() override;

    int GetDirection() const { return m_direction; }

private:
    void MakeDirectionMarker();

    CPlanRegionCutShape* m_origin = this;
    uint64_t m_originNumber = 0;
    int32_t m_rollId = -1;
    TslPoint m_patternPos { 0, 0 };
    std::string m_label;
    CDirectionArrowShape* m_marker = nullptr;
    int32_t m_direction = 0;
    std::unique_ptr<TslCutPlacement> m_savedPlacement;
    int32_t m_recordFlag = 0;
    TslPoint m_recordedPos { 0, 0 };
    double m_recordedAngle = 0.0;
    int32_t m_generation = 0;
};
