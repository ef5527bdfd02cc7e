#pragma once

#include "TslModel/notify/ChangeObserver.h"
#include "core/WorldTypes.h"

#include <cstdint>

class CObjectList;
class CTurnRecord;

// The protocol every floor-plan shape offers, in this order, before the
// operations of its own kind, with the default bodies that kinds override.
//
// Positions: a shape stores (x, y) relative to its parent's absolute
// position; a shape without a parent is placed relative to the world origin.
// Owner and parent are borrowed pointers, never owning. A shape owns the
// children its kind lists and destroys them when it is destroyed.
//
// Shapes are made by the shape factory (or by copy construction) and given
// up only through Destroy, which tells the change-notification hub before
// the shape is deleted; the destructor tells the hub too, so that a shape's
// address reused by a new shape can never inherit an old registration.
// User-interface thread only; the default bounding rectangle works in a
// shared buffer.
class CShape : public CChangeObserver {
public:
    CShape() = default;
    CShape(CShape* parent, CShape* owner);
    CShape(const CShape&) = delete;
    CShape& operator=(const CShape&) = delete;
    int OnNotify(CShape* subject, int event) override;
    int IsTransient() override;
    virtual int GetType() = 0;
    virtual TslPoint GetOffsetFrom(CShape* other);
    // A kind that answers this otherwise than by its parent's position plus
    // its own sets m_placesItself in its constructors: the walk up the
    // parents asks only such a parent itself.
    virtual TslPoint GetAbsolutePosition();
    // (The reserved operation after GetAbsolutePosition is left out: nothing
    // uses it.)
    virtual void SetPosition(int x, int y);
    virtual CShape* GetOwner();
    virtual void SetOwner(CShape* owner);
    virtual CShape* GetParent();
    virtual void SetParent(CShape* parent);
    virtual TslRect GetBoundingRect();
    virtual CShape* HitTest(int x, int y);
    // Writes at most `capacity` absolute outline points and sets *count to
    // the number of points the shape has, which may exceed the capacity.
    virtual void GetOutlinePoints(TslPoint* points, int capacity, int* count);
    virtual int GetData();
    virtual void SetData(int data);
    virtual CShape* Clone(CShape* parent, CShape* owner);
    virtual void MirrorX(int x, int y);
    virtual void MirrorY(int x, int y);
    virtual void RotateLeft(int cx, int cy);
    virtual void RotateRight(int cx, int cy);
    virtual void Rotate(double angle, int cx, int cy);
    // Names to the record every value Rotate writes (see CTurnRecord).
    virtual void KeepTurnState(CTurnRecord& record);
    virtual void Offset(int dx, int dy);
    virtual void NotifyChanged();
    virtual void Destroy();
    virtual int GetChildCount();
    virtual CShape* GetChildAt(int index);
    virtual CShape* HitTestChild(int x, int y);
    virtual void UpdateLayout();
    virtual void RebuildHandles();

    // pi as 2 asin(1), computed once.
    static double Pi();

protected:
    // The copy construction every kind starts with: stores parent and owner,
    // takes the source's data word and places the copy at the source's
    // absolute position, relative to the new parent.
    CShape(CShape& source, CShape* parent, CShape* owner);
    virtual ~CShape();

    // Destroys a child, ignoring a failure so that the caller can go on with
    // its other children.
    static void DestroyChild(CShape* child) noexcept;
    // Destroys every element of a list of shapes, in index order from the
    // first, ignoring failures, and empties the list.
    static void DestroyChildren(CObjectList& children) noexcept;

    CShape* m_owner = nullptr;
    CShape* m_parent = nullptr;
    int32_t m_x = 0;
    int32_t m_y = 0;
    int32_t m_data = 0;
    bool m_placesItself = false;
};
