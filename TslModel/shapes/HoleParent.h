#pragma once

// What a hole's parent (a wall, floor or ceiling) offers so that the hole
// can have it recompute when the hole's outline changes.
class CHoleParent {
public:
    virtual void OnHoleChanged() = 0;

protected:
    ~CHoleParent() = default;
};
