#include "app/FileZoomWatch.h"

CFileZoomWatch::CFileZoomWatch()
    : m_mapper(GetInstalledViewMapper())
{
    if (m_mapper)
        InstallViewMapper(this);
}

CFileZoomWatch::~CFileZoomWatch()
{
    if (m_mapper && GetInstalledViewMapper() == this)
        InstallViewMapper(m_mapper);
}

int CFileZoomWatch::DeviceToWorldLength(int deviceLength)
{
    return m_mapper->DeviceToWorldLength(deviceLength);
}

int CFileZoomWatch::WorldToDeviceLength(int worldLength)
{
    return m_mapper->WorldToDeviceLength(worldLength);
}

double CFileZoomWatch::GetZoom()
{
    return m_mapper->GetZoom();
}

bool CFileZoomWatch::SetZoom(float zoom)
{
    const bool set = m_mapper->SetZoom(zoom);
    m_set = m_set || set;
    return set;
}
