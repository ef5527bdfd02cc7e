#pragma once

class CPolygonShape;
class CShape;

// Keeps one temporary shape alive for the length of a block and destroys it
// when the block ends. A caller that wants to keep the shape takes it with
// Release.
class CShapeHolder {
public:
    CShapeHolder() = default;
    CShapeHolder(const CShapeHolder&) = delete;
    CShapeHolder& operator=(const CShapeHolder&) = delete;
    virtual ~CShapeHolder();

    CShape* GetShape() const { return m_shape; }
    // Holds the shape, destroying the one held before (unless it is the same).
    void SetShape(CShape* shape);
    // Hands the held shape to the caller and holds nothing.
    CShape* Release();

    // The offset quad of side `index` of the outline: the side, its copy
    // moved sideways by dOwn with its ends cut back or extended to where they
    // meet the copies of the neighbouring sides (moved by dPrev and dNext), and
    // the two sides that join them. Sides shorter than one unit are skipped
    // when the neighbours are chosen; a short side at the index gets the sliver
    // from its point to the next usable side's corner. The quad is held here;
    // null, and the holder left as it was, for a missing outline, an index
    // outside the sides or no usable side.
    CPolygonShape* OffsetOutlineSide(CPolygonShape* outline, int index, int dOwn, int dPrev, int dNext);

private:
    CShape* m_shape = nullptr;
};
