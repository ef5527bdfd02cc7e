#include "TslModel/estimate/EstimateRecord.h"

#include "core/ObjectList.h"

void DestroyLaneList(CObjectList* lanes)
{
    if (lanes == nullptr)
        return;
    for (int i = 0; i < lanes->GetCount(); ++i)
        delete static_cast<CLaneRecord*>(lanes->GetAt(i));
    DestroyObjectList(lanes);
}

CEstimateRecord::~CEstimateRecord()
{
    DestroyLaneList(m_lanes);
}

void CEstimateRecord::SetLanes(CObjectList* lanes)
{
    if (lanes == m_lanes)
        return;
    DestroyLaneList(m_lanes);
    m_lanes = lanes;
}

CLaneRecord* CEstimateRecord::GetLaneAt(int index) const
{
    return m_lanes == nullptr ? nullptr : static_cast<CLaneRecord*>(m_lanes->GetAt(index));
}

int CEstimateRecord::GetLaneRecordCount() const
{
    return m_lanes == nullptr ? 0 : m_lanes->GetCount();
}
