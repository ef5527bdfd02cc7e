#include "TslModel/notify/PlanChangeChannel.h"

#include "TslModel/notify/PlanChangeListener.h"

#include <algorithm>

void CPlanChangeChannel::AddListener(CPlanChangeListener* listener)
{
    if (listener != nullptr && std::find(m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end())
        m_listeners.push_back(listener);
}

void CPlanChangeChannel::RemoveListener(CPlanChangeListener* listener)
{
    const auto found = std::find(m_listeners.begin(), m_listeners.end(), listener);
    if (found == m_listeners.end() || listener == nullptr)
        return;
    // Erasing during a report would shift the listeners still to be told.
    if (m_reporting > 0)
        *found = nullptr;
    else
        m_listeners.erase(found);
}

int CPlanChangeChannel::GetListenerCount() const
{
    return static_cast<int>(std::count_if(
        m_listeners.begin(), m_listeners.end(), [](const CPlanChangeListener* l) { return l != nullptr; }));
}

template <typename Call> void CPlanChangeChannel::Tell(Call call)
{
    ++m_reporting;
    // Listeners added by a call hear the next report, not this one.
    const size_t count = m_listeners.size();
    for (size_t i = 0; i < count; ++i) {
        CPlanChangeListener* listener = m_listeners[i];
        if (listener == nullptr)
            continue;
        try {
            call(listener);
        } catch (...) {
            // A listener that throws would throw at every edit from now on.
            m_listeners[i] = nullptr;
        }
    }
    if (--m_reporting == 0)
        std::erase(m_listeners, nullptr);
}

void CPlanChangeChannel::ReportShapeAdded(CShape* shape)
{
    if (shape != nullptr)
        Tell([shape](CPlanChangeListener* listener) { listener->OnShapeAdded(shape); });
}

void CPlanChangeChannel::ReportShapeRemoving(CShape* shape)
{
    if (shape != nullptr)
        Tell([shape](CPlanChangeListener* listener) { listener->OnShapeRemoving(shape); });
}

void CPlanChangeChannel::ReportShapeChanged(CShape* shape)
{
    if (shape != nullptr)
        Tell([shape](CPlanChangeListener* listener) { listener->OnShapeChanged(shape); });
}

void CPlanChangeChannel::ReportLayersChanged()
{
    Tell([](CPlanChangeListener* listener) { listener->OnLayersChanged(); });
}

void CPlanChangeChannel::ReportSelectionChanged()
{
    Tell([](CPlanChangeListener* listener) { listener->OnSelectionChanged(); });
}

void CPlanChangeChannel::ReportUndoHistoryChanged()
{
    Tell([](CPlanChangeListener* listener) { listener->OnUndoHistoryChanged(); });
}
