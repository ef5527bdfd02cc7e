#include "TslModel/HandleSet.h"

#include "core/ObjectList.h"

CHandleSet::CHandleSet()
    : m_result(CreateObjectList())
{
}

CHandleSet::~CHandleSet()
{
    if (m_result != nullptr)
        m_result->RemoveAll();
    DestroyObjectList(m_result);
}

void CHandleSet::SetOutline(CPolygonShape* outline)
{
    m_outline = outline;
    if (m_result != nullptr)
        m_result->RemoveAll();
}

void CHandleSet::SetHoleHandles(int flag)
{
    m_holeHandle = flag;
}

CObjectList* CHandleSet::BuildHandles()
{
    if (m_result != nullptr)
        m_result->RemoveAll();
    return m_result;
}
