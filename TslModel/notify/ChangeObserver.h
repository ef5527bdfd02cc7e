#pragma once

class CShape;

// What the change-notification hub needs of an observer: the callback and
// the transient test (an observer that answers 1 is skipped). Every shape is
// an observer through the first two protocol operations; the layout estimator
// and the model tree implement it too. The hub never owns an observer.
class CChangeObserver {
public:
    // Called with the shape that changed and the event value of the entry
    // through which the observer subscribed.
    virtual int OnNotify(CShape* subject, int event) = 0;
    virtual int IsTransient() = 0;

protected:
    ~CChangeObserver() = default;

private:
    friend class CChangeNotifier;
    // Set by the hub when it gives the observer an id. Most shapes never
    // get one, and then have nothing to look up when they go, nor when they
    // get one. A copy may carry it over: it is a hint, and a stale one only
    // costs the lookup. An object without it has no id: every object with
    // one is forgotten before it goes (the hub would call it otherwise),
    // and shapes are not assigned.
    bool m_mayHaveHubId = false;
};
