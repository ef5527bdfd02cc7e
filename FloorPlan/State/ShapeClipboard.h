#pragma once

// What lay under the last left click of the select state, and the counts by
// which the view enables Cut, Copy and Paste. One process-wide object
// (GetShapeClipboard).
class CShapeClipboard {
public:
    virtual ~CShapeClipboard() = default;

    // Records both hit tests at the point.
    void Update(int x, int y);
    // 1 when the model finds a shape of the current layer at the point, or
    // one inside a selected shape.
    int HitAnything(int x, int y);
    // 1 when the shape the model finds at the point is selected.
    int HitSelected(int x, int y);
    int GetHitAnything() const { return m_hitAnything; }
    int GetHitSelected() const { return m_hitSelected; }
    int GetSelectionCount();
    int GetClipboardCount();

private:
    int m_hitAnything = 0;
    int m_hitSelected = 0;
};

CShapeClipboard* GetShapeClipboard();
