#pragma once

// Outlines with holes (REGION and PLANREGION) implement this, so that an arc
// or circle edit of one of their sides can make them derive what depends on
// the outline again.
class CRefreshableRegion {
public:
    virtual void Refresh(int flag) = 0;

protected:
    ~CRefreshableRegion() = default;
};
