#pragma once

#include <QIcon>
#include <QString>

class CMaterial;
class CModelTreeView;
class CShape;

// What the model tree panel asks of whoever knows the model: the tree's
// root (a sentinel, never a shape), each object's children, caption and
// image, and the pieces of a tile-pattern material. Objects are handed
// around as shape pointers; the root is GetRoot().
class CModelTreeSource {
public:
    virtual int GetImageCount() = 0;
    virtual QIcon GetImageAt(int index) = 0;
    virtual int GetImage(CShape* object) = 0;
    virtual QString GetText(CShape* object) = 0;
    virtual int GetPieceImage(CMaterial* material) = 0;
    virtual QString GetPieceText(CMaterial* material) = 0;
    virtual CShape* GetChild(CShape* object, int index) = 0;
    // *hasWalls (when given) becomes 1 when a room's children include walls.
    virtual int GetChildCount(CShape* object, int* hasWalls) = 0;
    virtual CShape* GetRoot() = 0;
    // The user chose the object in the tree.
    virtual void OnItemSelected(CShape* object) = 0;
    virtual void SetView(CModelTreeView* view) = 0;
    virtual void ReleaseView(CModelTreeView* view) = 0;

protected:
    ~CModelTreeSource() = default;
};
