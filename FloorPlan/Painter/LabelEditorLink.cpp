#include "FloorPlan/Painter/LabelEditorLink.h"

#include "FloorPlan/Painter/LabelManager.h"
#include "projectfile/AppUtil.h"

void CLabelEditorLink::ArrangeLabels()
{
    GetLabelManager()->ArrangeLabels();
}

void CLabelEditorLink::ResetLabels()
{
    GetLabelManager()->Reset();
}

void CLabelEditorLink::RepaintActiveView()
{
    GetAppUtil()->RepaintActiveView(1);
}

void CLabelEditorLink::UpdateMainWindow()
{
}

CLabelEditorLink* GetLabelEditorLink()
{
    static CLabelEditorLink link;
    return &link;
}
