#pragma once

#include "TslModel/document/ModelParts.h"
#include "TslModel/shapes/Shape.h"
#include "core/ObjectList.h"

// Rooms bound together so that they move, turn, mirror and are hit as one
// (ROOMGROUP, type 16). The group has no geometry of its own: every
// geometric operation goes to each member in turn. Members are borrowed,
// never owned: deleting a group leaves its rooms where they are (the model
// owns them). Its own position is always (0, 0).
class CRoomGroupShape : public CShape, public CModelRoomGroupParts {
public:
    CRoomGroupShape() { m_placesItself = true; }
    ~CRoomGroupShape() override;

    int GetType() override;
    TslPoint GetOffsetFrom(CShape* other) override;
    TslPoint GetAbsolutePosition() override;
    void SetPosition(int x, int y) override;
    // The setters store; the getters never read the values back.
    CShape* GetOwner() override;
    CShape* GetParent() override;
    // The union of the members' rectangles; the group itself has no outline
    // points, so the shape default would span nothing.
    TslRect GetBoundingRect() override;
    // The first member hit, in list order, answers.
    CShape* HitTest(int x, int y) override;
    void MirrorX(int x, int y) override;
    void MirrorY(int x, int y) override;
    void Rotate(double angle, int cx, int cy) override;
    void KeepTurnState(CTurnRecord& record) override;
    void Offset(int dx, int dy) override;
    // A group is deleted by its owner, not given up through Destroy.
    void Destroy() override;

    virtual int GetRoomCount();
    virtual CShape* GetRoomAt(int index);
    // Appends, also a room already listed.
    virtual void AddRoom(CShape* room);
    // Moves every room of *other to the end of this group, in order, deletes
    // the other group and nulls the pointer. Nothing for a null or self
    // group.
    virtual void Absorb(CRoomGroupShape** other);
    // A new group of clones of every member (no parent, no owner). The
    // clones are the caller's, as is the group.
    virtual CRoomGroupShape* Duplicate();

    int GetGroupRoomCount() override { return GetRoomCount(); }
    CShape* GetGroupRoomAt(int index) override { return GetRoomAt(index); }

private:
    CObjectList m_rooms;
};

// Frees a top-level shape its holder owns: a room group is deleted, since
// its Destroy does nothing (a group is deleted by its owner); any other
// shape is given up through Destroy. Null does nothing.
void DestroyOwnedShape(CShape* shape);
