#include "materials/LineItem.h"

#include "materials/MeasureBasis.h"

namespace {

UnitPresentation Present(const std::string& unit)
{
    return PresentLineItemUnit(unit, IsMetricMeasurement());
}

} // namespace

std::string CLineItem::GetUnit() const
{
    return Present(m_unit).unit;
}

float CLineItem::GetUnitCost() const
{
    return static_cast<float>(m_unitCost / Present(m_unit).perStoredUnit);
}

float CLineItem::GetUnitPrice() const
{
    return static_cast<float>(m_unitPrice / Present(m_unit).perStoredUnit);
}

bool CLineItem::SetUnitCost(double value)
{
    return SetStoredUnitCost(value * Present(m_unit).perStoredUnit);
}

bool CLineItem::SetUnitPrice(double value)
{
    return SetStoredUnitPrice(value * Present(m_unit).perStoredUnit);
}

bool CLineItem::SetStoredUnitCost(double value)
{
    // "!(value >= 0)" also refuses a NaN, which would poison every total.
    if (!(value >= 0.0))
        return false;
    m_unitCost = static_cast<float>(value);
    return true;
}

bool CLineItem::SetStoredUnitPrice(double value)
{
    if (!(value >= 0.0))
        return false;
    m_unitPrice = static_cast<float>(value);
    return true;
}

void CLineItem::CopyFrom(const CLineItem& other)
{
    if (&other != this)
        *this = other;
}
