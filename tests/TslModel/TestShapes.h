#pragma once

#include "TslModel/shapes/LineShape.h"
#include "TslModel/shapes/Shape.h"

#include <cstddef>
#include <vector>

// A shape of any type id with a fixed list of outline points (relative to its
// position), for exercising the protocol's defaults.
class CTestShape : public CShape {
public:
    explicit CTestShape(int type = 100, CShape* parent = nullptr, CShape* owner = nullptr)
        : CShape(parent, owner)
        , m_type(type)
    {
    }

    int GetType() override { return m_type; }
    void GetOutlinePoints(TslPoint* points, int capacity, int* count) override
    {
        ++m_outlineQueries;
        const TslPoint at = GetAbsolutePosition();
        const int n = static_cast<int>(m_outline.size());
        for (int i = 0; i < n && i < capacity; ++i)
            points[i] = { at.x + m_outline[static_cast<std::size_t>(i)].x,
                at.y + m_outline[static_cast<std::size_t>(i)].y };
        *count = n;
    }

    // Test shapes live on the stack or in fixtures; nothing to delete.
    void Destroy() override { ++m_destroyed; }

    std::vector<TslPoint> m_outline;
    int m_type = 100;
    int m_outlineQueries = 0;
    int m_destroyed = 0;
};

// A side that counts its deletions.
class CCountingLine : public CLineShape {
public:
    CCountingLine(int hx, int hy, int tx, int ty, CShape* parent, int* deletions)
        : CLineShape(hx, hy, tx, ty, parent, nullptr, 0.0, 1)
        , m_deletions(deletions)
    {
    }
    ~CCountingLine() override { ++*m_deletions; }

private:
    int* m_deletions;
};

// A side whose destruction fails; the test releases it afterwards.
class CFailingLine : public CLineShape {
public:
    CFailingLine(int hx, int hy, int tx, int ty, CShape* parent)
        : CLineShape(hx, hy, tx, ty, parent, nullptr, 0.0, 1)
    {
    }
    void Destroy() override
    {
        ++m_attempts;
        throw 42;
    }
    void Release() { delete this; }
    int m_attempts = 0;
};
