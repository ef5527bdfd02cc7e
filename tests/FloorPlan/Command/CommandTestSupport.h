#pragma once

#include "FloorPlan/Command/CommandManager.h"
#include "FloorPlan/Command/ShapeSet.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/document/ModelParts.h"
#include "TslModel/document/ModelingLayer.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "TslModel/shapes/PolygonShape.h"
#include "TslModel/shapes/RegionShape.h"
#include "TslModel/shapes/Shape.h"
#include "core/ObjectList.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

// Counts every test shape that is deleted, so that a test can tell a leak or
// a double free from the sound case.
inline int g_destroyedShapes = 0;

// A room of the given kind over a polygon of corners; destruction counted.
class CTestRoom : public CRegionShape {
public:
    CTestRoom(const std::vector<TslPoint>& corners, int type = 26)
        : CRegionShape(0, 0, MakeCorners(corners), nullptr, nullptr)
        , m_type(type)
    {
    }
    ~CTestRoom() override { ++g_destroyedShapes; }
    int GetType() override { return m_type; }

private:
    static CObjectList* MakeCorners(const std::vector<TslPoint>& corners)
    {
        static std::vector<TslPoint> points;
        static CObjectList list;
        points = corners;
        list.RemoveAll();
        for (TslPoint& p : points)
            list.Add(&p);
        return &list;
    }
    int m_type;
};

inline CTestRoom* MakeRect(int left, int top, int right, int bottom, int type = 26)
{
    return new CTestRoom({ { left, top }, { right, top }, { right, bottom }, { left, bottom } }, type);
}

// A box shape of any type (comments, rules, images) with counted
// destruction; an image answers its movable flag.
class CTestBox : public CShape, public CModelBackgroundImage {
public:
    CTestBox(int type, TslRect box)
        : m_type(type)
        , m_box(box)
    {
    }
    ~CTestBox() override { ++g_destroyedShapes; }
    int GetType() override { return m_type; }
    TslRect GetBoundingRect() override
    {
        const TslPoint at = GetAbsolutePosition();
        return { at.x + m_box.left, at.y + m_box.top, at.x + m_box.right, at.y + m_box.bottom };
    }
    int GetMovable() override { return m_movable; }
    void SetMovable(int movable) override { m_movable = movable; }
    void SetOverlay(int) override { }
    int GetOverlay() override { return 0; }

    int m_type;
    TslRect m_box;
    int m_movable = 1;
};

// One line per shape of every layer: layer name, type, bounding rectangle
// and outline area, in the model's order.
inline std::vector<std::string> SnapshotModel()
{
    CModelManager* model = GetModelManager();
    std::vector<std::string> lines;
    for (int l = 0; l < model->GetLayerCount(); ++l) {
        CModelingLayer* layer = model->GetLayerAt(l);
        CObjectList* shapes = layer->GetShapesPart();
        for (int i = 0; i < shapes->GetCount(); ++i) {
            auto* shape = static_cast<CShape*>(shapes->GetAt(i));
            const TslRect r = shape->GetBoundingRect();
            std::string line = layer->GetName() + " " + std::to_string(shape->GetType()) + " "
                + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + ","
                + std::to_string(r.bottom);
            if (auto* polygon = dynamic_cast<CPolygonShape*>(shape))
                line += " area " + std::to_string(static_cast<long long>(polygon->GetArea()));
            lines.push_back(line);
        }
    }
    return lines;
}

// A real room of the shape factory over the rectangle (not in the model).
inline CRoomShape* MakeRoom(int left, int top, int right, int bottom)
{
    std::vector<TslPoint> corners = { { left, top }, { right, top }, { right, bottom }, { left, bottom } };
    CObjectList list;
    for (TslPoint& p : corners)
        list.Add(&p);
    return GetShapeFactory()->CreateRoom(0, 0, &list);
}

inline CShapeSet MakeSet(const std::vector<std::intptr_t>& values)
{
    CShapeSet set;
    for (std::intptr_t v : values)
        set.Add(v);
    return set;
}

template <typename T> std::intptr_t Arg(T* pointer)
{
    return reinterpret_cast<std::intptr_t>(pointer);
}

// The two sides of an outline that meet at `corner`: the one ending there
// and the one starting there, as "Move Point" takes them; null when missing.
inline std::pair<CLineShape*, CLineShape*> SidesMeetingAt(CPolygonShape* outline, TslPoint corner)
{
    std::pair<CLineShape*, CLineShape*> sides { nullptr, nullptr };
    for (int i = 0; i < outline->GetSideCount(); ++i) {
        CLineShape* side = outline->GetSideAt(i);
        if (side->GetTail() == corner)
            sides.first = side;
        if (side->GetHead() == corner)
            sides.second = side;
    }
    return sides;
}

// The process-wide model with two floor layers "A" (current) and "B", and
// empty command stacks; everything is cleared again afterwards.
class CommandModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_model = GetModelManager();
        m_model->ClearModel();
        while (m_model->GetLayerCount() < 2)
            m_model->AddLayer("layer", 1, 1);
        m_a = m_model->GetLayerAt(0);
        m_b = m_model->GetLayerAt(1);
        m_a->SetName("A");
        m_b->SetName("B");
        m_model->SetCurrentLayerObject(m_a);
        GetCommandManager()->Clear();
        g_destroyedShapes = 0;
    }
    void TearDown() override
    {
        GetCommandManager()->Clear();
        m_model->ClearSelection();
        m_model->ClearModel();
    }
    void Run(const std::string& name, std::vector<std::intptr_t> values, int appendToGroup = 0)
    {
        CShapeSet set = MakeSet(values);
        GetCommandManager()->ExecuteByName(name, &set, appendToGroup);
    }
    void AddShapes(std::vector<CShape*> shapes)
    {
        CObjectList list;
        for (CShape* s : shapes)
            list.Add(s);
        Run("Add Shapes", { Arg(&list) });
    }

    CModelManager* m_model = nullptr;
    CModelingLayer* m_a = nullptr;
    CModelingLayer* m_b = nullptr;
};
