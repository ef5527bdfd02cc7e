#pragma once

class CPolygonShape;

// Kinds whose first own operation yields their outline polygon (holes)
// implement this as well, so that CShapeFactory::CloneShape can hand the
// source's outline over to the copy.
class COutlinedShape {
public:
    virtual CPolygonShape* GetOutlinePolygon() = 0;

protected:
    ~COutlinedShape() = default;
};
