#pragma once

#include "TslModel/shapes/Shape.h"

#include <cstdint>
#include <string>
#include <vector>

class CLineShape;

// A transient handle on a selected outline that reshapes it with the mouse.
// It speaks the shape protocol so that selection and hit testing treat it
// like a shape (it has no children and is never copied: Clone answers null),
// and adds a drag protocol. The editor drives a drag in this order:
// HitTest finds the handle, ResetFeedback, Drag on every mouse move (drawing
// GetFeedbackCount lines from GetFeedbackLine), EndDrag at button release.
// A drag changes only the handle's working copies; EndDrag hands the change
// to the real outline as one named command through the editor's host.
//
// Owner and parent are borrowed: the owner is what the edited outline's
// GetOwner answers, the parent the outline (or side owner) it stands on.
// Working copies and feedback lines are the handle's own.
// User-interface thread only: the bounding rectangle and some feedback lines
// live in process-wide buffers.
class CEditHandle : public CShape {
public:
    CEditHandle() = default;
    CEditHandle(CShape* parent, CShape* owner);

    int OnNotify(CShape* subject, int event) override;
    int IsTransient() override;
    CShape* Clone(CShape* parent, CShape* owner) override;
    // Moves the handle back onto its outline.
    void NotifyChanged() override;

    // What the editor draws the handle as: 0, 5 or 7.
    virtual int GetHandleStyle() = 0;
    // Updates the working copies for the pointer and answers where the
    // handle is to be drawn.
    virtual TslPoint Drag(int x, int y) = 0;
    // A count of 0 or less means no feedback lines.
    virtual int GetFeedbackCount() = 0;
    // Owned by the handle; valid until the next call or the next drag.
    virtual CShape* GetFeedbackLine(int index) = 0;
    // Runs the command and answers the final handle point.
    virtual TslPoint EndDrag(int x, int y) = 0;
    // Makes the working copies equal to the real geometry again.
    virtual void ResetFeedback() = 0;
    ~CEditHandle() override = default;
    // Answers 0 in every handle class.
    virtual int QueryHandle();
    // Where the handle belongs on its outline now.
    virtual TslPoint GetAnchorPoint() = 0;

    // A length in device pixels of the view as world units at the current
    // zoom; the pixel count itself while no view mapper is installed.
    static int PixelsToWorld(int pixels);

protected:
    // Runs a named command through the installed host (nothing without one),
    // never appending to an open group.
    static void RunCommand(const std::string& name, const std::vector<std::intptr_t>& arguments);
    static void ResetEditMode();
    // After an arc or circle edit: a REGION or PLANREGION owner, or the
    // region that holds an outline owned as a POLYGON, derives its outline
    // data again.
    void RefreshOwningRegion();
    // The square (cx - s, cy - s), (cx + s, cy - s), (cx + s, cy + s),
    // (cx - s, cy + s), written when the buffer holds 4; the count is 4.
    static void WriteSquare(TslPoint centre, int s, TslPoint* points, int capacity, int* count);
    // The diamond (cx - d, cy), (cx, cy - d), (cx + d, cy), (cx, cy + d).
    static void WriteDiamond(TslPoint centre, int d, TslPoint* points, int capacity, int* count);
    // The four marker points of this handle (GetOutlinePoints).
    void GetMarker(TslPoint marker[4]);
    // Left and top edges inside, right and bottom edges outside.
    static bool IsInPolygon(const TslPoint* points, int n, int x, int y);
    // The square test of the owner-specific handles: the rectangle from the
    // first to the third marker point, left and top edges inside.
    bool HitsMarkerRect(int x, int y);
};

// A pointer-sized command argument.
template <typename T> std::intptr_t CommandArg(T* pointer)
{
    return reinterpret_cast<std::intptr_t>(pointer);
}
