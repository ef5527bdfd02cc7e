#include "TslModel/estimate/LayoutEngine.h"

#include "TslModel/estimate/ModelLayoutLink.h"
#include "TslModel/plan/ShapeFactory.h"

namespace {

class CIdleEditorLink : public CLayoutEditorLink {
public:
    void ArrangeLabels() override { }
    void ResetLabels() override { }
    void RepaintActiveView() override { }
    void UpdateMainWindow() override { }
};

struct LayoutEngineGlobals {
    CLayoutModelLink* modelLink = nullptr;
    CLayoutEditorLink* editorLink = nullptr;
    CModelManager* model = nullptr;
    CShapeFactory* factory = nullptr;
};

LayoutEngineGlobals& Globals()
{
    static LayoutEngineGlobals globals;
    return globals;
}

} // namespace

void SetLayoutModelLink(CLayoutModelLink* link)
{
    Globals().modelLink = link;
}
CLayoutModelLink* GetLayoutModelLink()
{
    // Until start-up installs a link (or after a test's link is removed) the
    // estimator still reads the program's own model.
    return Globals().modelLink != nullptr ? Globals().modelLink : GetModelLayoutLink();
}
void SetLayoutEditorLink(CLayoutEditorLink* link)
{
    Globals().editorLink = link;
}
CLayoutEditorLink* GetLayoutEditorLink()
{
    static CIdleEditorLink idle;
    return Globals().editorLink != nullptr ? Globals().editorLink : &idle;
}

void InitLayoutEngine(CModelManager* model, CShapeFactory* factory)
{
    Globals().model = model;
    Globals().factory = factory;
    if (Globals().modelLink == nullptr)
        Globals().modelLink = GetModelLayoutLink();
}

CModelManager* GetLayoutEngineModel()
{
    return Globals().model;
}

CShapeFactory* GetLayoutEngineFactory()
{
    return Globals().factory != nullptr ? Globals().factory : GetShapeFactory();
}

