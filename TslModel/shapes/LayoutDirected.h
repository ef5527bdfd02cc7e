#pragma once

// Shapes that carry a layout direction code (0 vertical, 1 horizontal, 2 to
// 7 the diagonals and reverse directions, 8 a free angle held by the owner):
// plan regions and the surfaces that own them. The kernel's probes read the
// code through this interface.
class CLayoutDirected {
public:
    virtual int GetDirection() = 0;

protected:
    ~CLayoutDirected() = default;
};
