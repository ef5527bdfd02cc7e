#include "TslModel/document/ViewFlags.h"

#include "core/SystemSetting.h"

CViewFlags* GetViewFlags()
{
    static CViewFlags flags;
    return &flags;
}

CViewFlags::~CViewFlags() = default;

int CViewFlags::GetShowGrid()
{
    return GetSystemSetting()->GetDisplayGrid();
}

int CViewFlags::GetShowLabels()
{
    return m_showLabels;
}

void CViewFlags::SetShowLabels(int show)
{
    m_showLabels = show;
}

int CViewFlags::GetShowDimensions()
{
    return m_showDimensions;
}

void CViewFlags::SetShowDimensions(int show)
{
    m_showDimensions = show;
}

int CViewFlags::GetShowCutLinks()
{
    return m_showCutLinks;
}

void CViewFlags::SetShowCutLinks(int show)
{
    m_showCutLinks = show;
}

int CViewFlags::GetShowWalls()
{
    return m_showWalls;
}

void CViewFlags::SetShowWalls(int show)
{
    m_showWalls = show;
}

int CViewFlags::GetShowCeilings()
{
    return m_showCeilings;
}

void CViewFlags::SetShowCeilings(int show)
{
    m_showCeilings = show;
}

int CViewFlags::GetShowBorders()
{
    return 1;
}

int CViewFlags::GetShowBackgroundImage()
{
    return 1;
}

int CViewFlags::GetMeasurementSystem()
{
    return GetSystemSetting()->GetMeasurementSystem();
}

void CViewFlags::SetMeasurementSystem(int system)
{
    m_measurementSystem = system;
}

int CViewFlags::GetEstimateState()
{
    return m_estimateState;
}

void CViewFlags::SetEstimateState(int state)
{
    m_estimateState = state;
}

int CViewFlags::GetShowEstimatesOnDiagram()
{
    return 1;
}

int CViewFlags::GetShowWallSections()
{
    return m_showWallSections;
}

void CViewFlags::SetShowWallSections(int show)
{
    m_showWallSections = show;
}

int* CViewFlags::SwitchOf(int command)
{
    switch (command) {
    case kCommandShowLabels:
        return &m_showLabels;
    case kCommandShowDimensions:
        return &m_showDimensions;
    case kCommandShowCutLinks:
        return &m_showCutLinks;
    case kCommandShowWalls:
        return &m_showWalls;
    case kCommandShowCeilings:
        return &m_showCeilings;
    case kCommandShowWallSections:
        return &m_showWallSections;
    default:
        return nullptr;
    }
}

int CViewFlags::GetByCommand(int command)
{
    const int* value = SwitchOf(command);
    return value != nullptr ? *value : -1;
}

int CViewFlags::ToggleByCommand(int command)
{
    int* value = SwitchOf(command);
    if (value == nullptr)
        return -1;
    *value = *value == 0 ? 1 : 0;
    return *value;
}
