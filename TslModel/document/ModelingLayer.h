#pragma once

#include "core/ObjectList.h"

#include <cstdint>
#include <string>

// One floor layer of the plan: a name, the visible and enabled flags, and the
// two lists that say which top-level shapes and which selected shapes belong
// to it, each in insertion order. The layer never owns the shapes; the model
// does.
class CModelingLayer {
public:
    CModelingLayer() = default;
    CModelingLayer(const CModelingLayer&) = delete;
    CModelingLayer& operator=(const CModelingLayer&) = delete;

    virtual const std::string& GetName();
    virtual void SetName(const std::string& name);
    virtual int GetVisible();
    virtual void SetVisible(int flag);
    virtual int GetEnabled();
    virtual void SetEnabled(int flag);
    virtual ~CModelingLayer() = default;
    virtual CObjectList* GetShapesPart();
    virtual CObjectList* GetSelectionPart();

private:
    std::string m_name;
    int32_t m_visible = 1;
    int32_t m_enabled = 1;
    CObjectList m_shapes;
    CObjectList m_selection;
};
