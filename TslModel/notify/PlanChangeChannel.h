#pragma once

#include <vector>

class CPlanChangeListener;
class CShape;

// The plan-wide change channel: tells every listener about every change of
// the floor plan that a window shows. The model reports shapes added and
// about to be removed, the layers and the selection; the change-notification
// hub reports every change of a shape in the model it hears, held or not;
// the command manager reports its undo history. The layout estimator keeps
// its own channel through the hub.
//
// Listeners are told in the order they were added. A listener may add or
// remove listeners (itself included) from inside a call: one removed is not
// called again, one added hears the next report. A listener that throws is
// removed. Listeners are borrowed. User-interface thread only.
class CPlanChangeChannel {
public:
    CPlanChangeChannel() = default;
    CPlanChangeChannel(const CPlanChangeChannel&) = delete;
    CPlanChangeChannel& operator=(const CPlanChangeChannel&) = delete;

    // Adding a listener twice keeps one place.
    void AddListener(CPlanChangeListener* listener);
    void RemoveListener(CPlanChangeListener* listener);
    int GetListenerCount() const;

    void ReportShapeAdded(CShape* shape);
    void ReportShapeRemoving(CShape* shape);
    void ReportShapeChanged(CShape* shape);
    void ReportLayersChanged();
    void ReportSelectionChanged();
    void ReportUndoHistoryChanged();

private:
    template <typename Call> void Tell(Call call);

    // Removed listeners are nulled while a report runs and dropped after it.
    std::vector<CPlanChangeListener*> m_listeners;
    int m_reporting = 0;
};
