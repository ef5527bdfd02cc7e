#pragma once

#include "core/WorldTypes.h"
#include "projectfile/xml/AttrString.h"
#include "projectfile/xml/TagList.h"

#include <cstddef>
#include <string>
#include <string_view>

class CLineShape;
class CPolygonShape;
class CShape;

// The "modeling" section of the project file: the floor layers and, in each,
// the top-level shapes of the plan in drawing order (docs/project-file.md):
//
//   <modeling currentlayer="Main Floor">
//     <modelinglayer name="Main Floor" visibleflag="1" enableflag="1">
//       <model type="TSLSTROOM" ...>...</model>
//     </modelinglayer>
//   </modeling>
//
// Each kind of top-level shape registers how its "model" element is written
// and read (RegisterModelKind), under the type name of GetShapeTypeName. A
// "model" of a kind this program cannot read is kept as it was read and
// written back unchanged into its layer at the next save, so that opening and
// saving a file never drops part of its plan.

// What the section needs of the model: the top-level shapes of each floor
// layer (layer i is entry i of the layer name list) and a way to put a shape
// read from the file into a layer. The model installs it; nothing is owned.
class CModelingStore {
public:
    virtual int GetShapeCount(int layer) = 0;
    virtual CShape* GetShapeAt(int layer, int index) = 0;
    // Takes the shape into the layer; false when the model refuses it (the
    // caller then destroys it).
    virtual bool AddShape(int layer, CShape* shape) = 0;
    // True when no layer holds a shape.
    virtual bool IsEmpty() = 0;
    // Removes and destroys every shape of every layer.
    virtual void ClearShapes() = 0;
    // Told before a layer's elements are read how many there are, so that
    // the model can make room for them at once; nothing by default.
    virtual void ExpectShapes(std::size_t count) { (void)count; }
    // The whole plan was read from a file: the model reports it through the
    // change hub, which is how the estimate on display comes back. Nothing
    // by default.
    virtual void ReportPlanReplaced() { }

protected:
    ~CModelingStore() = default;
};

// The program installs its model's store (InstallModelManagerStore) at
// start-up; tests may install their own. Without one the section holds the
// layers and the kept "model" elements only.
void SetModelingStore(CModelingStore* store);
CModelingStore* GetModelingStore();

// How one kind is written into (attributes and children of the "model"
// element, whose "type" is already set) and read back from its element; the
// reader returns a new shape owned by the caller, or null when the element
// cannot be read. Exceptions pass to the section's caller.
using ModelKindWriter = void (*)(CShape* shape, CTagList* model);
using ModelKindReader = CShape* (*)(const CTagList* model);
// Registers (or replaces) the kind of the type id; the type must have a type
// name.
void RegisterModelKind(int type, ModelKindWriter writer, ModelKindReader reader);
// Whether the type id has a registered writer and reader.
bool IsModelKindRegistered(int type);

// The section built from the layer name list and the installed store; the
// caller owns it. Shapes of a kind without a writer are left out.
CTagList* WriteModelingXml(CModelingStore* store);
// Reads the layers of the section into the layer name list (with the current
// layer), then every "model" into the store. A section without any layer, or
// a missing one, gives the single layer "Main Floor". Nothing for a null
// store except the layers and the kept elements.
void ReadModelingXml(const CTagList* node, CModelingStore* store);
// While a layer of the section is written: the index of the shape among the
// "model" elements of that layer (-1 when it has none). While a layer is
// read: the shape made from the layer's "model" element at the index (null
// when that element gave none). Kinds that refer to other shapes of their
// layer (room groups) use these; outside the section they answer -1 and null.
int GetModelIndexInLayer(CShape* shape);
CShape* GetModelReadAt(int index);

// Forgets the kept "model" elements (clearing a project).
void ClearKeptModels();
int GetKeptModelCount();

// Building blocks of the kinds' elements.
// "side": "color", "width", "linetype" ("tslLTSolid", "tslLTDot"),
// "archeight", "headpoint" and "tailpoint" (point texts).
CTagList* WriteSideXml(CTagList::LiteralName name, CLineShape* side);
// The same element through a builder of elements (CTagTreeBuilder) or
// straight to its text (CElementText); nothing for a null side.
template <typename Out> void WriteSide(Out& out, CTagList::LiteralName name, CLineShape* side);
// Sets the side from the element; every value is tested first and a bad one
// is left as it was. Nothing for a null argument.
void ReadSideXml(CLineShape* side, const CTagList* node);
// Gives the side the arc height its element was saved with. The file keeps
// six decimals, so a half circle's height (half the chord, seldom a number
// of six decimals) comes back a little lower, and a little less than a half
// circle meets its neighbours at other angles: a height within the file's
// rounding of half the chord is taken as the half circle it was saved from.
void SetSavedArcHeight(CLineShape* side, double saved);
// An outline: "circleflag" and one "side" child per side, in order.
CTagList* WritePolygonXml(CTagList::LiteralName name, CPolygonShape* polygon);
// The same through either kind of output (see WriteSide).
template <typename Out> void WritePolygon(Out& out, CTagList::LiteralName name, CPolygonShape* polygon);
// Appends the sides of the element to the polygon (made through the shape
// factory) and sets its circle flag. Nothing for a null argument.
void ReadPolygonXml(CPolygonShape* polygon, const CTagList* node);

// A point as the text "x,y" (decimal world units) and back; false, with the
// point unchanged, for any other text and for a coordinate beyond
// the drawing extent (kDrawingExtent, core/WorldTypes.h) on reading.
CAttrString PointToText(TslPoint point);
bool TextToPoint(std::string_view text, TslPoint* point);
inline bool TextToPoint(const CAttrString& text, TslPoint* point)
{
    return TextToPoint(std::string_view(text.str()), point);
}

// "tslLTSolid" 0, "tslLTDot" 1; any other text reads as 0.
CAttrString LineTypeToName(int lineType);
int NameToLineType(std::string_view name);
inline int NameToLineType(const CAttrString& name)
{
    return NameToLineType(std::string_view(name.str()));
}
