#pragma once

#include "TslModel/notify/ChangeObserver.h"

class CShape;

// The model tree's listener as the model sees it: a hub observer that is
// told just before ClearModel (or the removal of a floor layer) destroys a
// room or a stairway, so that it can drop its entries. The model never owns
// a listener; the tree removes its listener before it goes.
class CModelListener : public CChangeObserver {
public:
    virtual void OnRoomRemoved(CShape* room) = 0;
    virtual void OnStairwayRemoved(CShape* stairway) = 0;

protected:
    ~CModelListener() = default;
};

// The model tree's hub observer: the model subscribes it to every added
// stairway (mask 7) and WatchRoom to every room and its parts. Installed by
// the model tree when it is made (null removes it); not owned.
CChangeObserver* GetModelTreeListener();
void InstallModelTreeListener(CChangeObserver* listener);
