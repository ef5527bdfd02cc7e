#include "FloorPlan/Paint/ZoomSteps.h"

#include "TslModel/geometry/GeometryBasics.h"

namespace {

constexpr int kZoomStep = 50;
constexpr int kMinZoomPercent = 10;
constexpr int kMaxZoomPercent = 500;

int CurrentPercent(double zoom)
{
    return TruncateToInt(zoom * 100.0 + 0.5);
}

} // namespace

int NextZoomInPercent(double zoom)
{
    int percent = CurrentPercent(zoom);
    if (percent < kMinZoomPercent) {
        return kMinZoomPercent;
    }
    if (percent == kMinZoomPercent) {
        return kZoomStep;
    }
    percent -= percent % kZoomStep;
    percent += kZoomStep;
    return percent > kMaxZoomPercent ? kMaxZoomPercent : percent;
}

int NextZoomOutPercent(double zoom)
{
    int percent = CurrentPercent(zoom);
    if (percent > kMaxZoomPercent) {
        return kMaxZoomPercent;
    }
    if (percent % kZoomStep != 0) {
        percent += kZoomStep - percent % kZoomStep;
    }
    percent -= kZoomStep;
    return percent <= kMinZoomPercent ? kMinZoomPercent : percent;
}
