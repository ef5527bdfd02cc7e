#include "FloorPlan/Command/ShapeSet.h"

#include <cstddef>

int CShapeSet::GetCount()
{
    return static_cast<int>(m_values.size());
}

std::intptr_t CShapeSet::GetAt(int index)
{
    if (index < 0 || index >= GetCount())
        return 0;
    return m_values[static_cast<std::size_t>(index)];
}

void CShapeSet::RemoveAll()
{
    m_values.clear();
}

void CShapeSet::Add(std::intptr_t value)
{
    m_values.push_back(value);
}
