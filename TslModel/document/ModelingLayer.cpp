#include "TslModel/document/ModelingLayer.h"

const std::string& CModelingLayer::GetName()
{
    return m_name;
}

void CModelingLayer::SetName(const std::string& name)
{
    m_name = name;
}

int CModelingLayer::GetVisible()
{
    return m_visible;
}

void CModelingLayer::SetVisible(int flag)
{
    m_visible = flag;
}

int CModelingLayer::GetEnabled()
{
    return m_enabled;
}

void CModelingLayer::SetEnabled(int flag)
{
    m_enabled = flag;
}

CObjectList* CModelingLayer::GetShapesPart()
{
    return &m_shapes;
}

CObjectList* CModelingLayer::GetSelectionPart()
{
    return &m_selection;
}
