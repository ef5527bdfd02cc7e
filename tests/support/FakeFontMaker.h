#pragma once

#include "core/FontMaker.h"

#include <memory>
#include <vector>

// Records every font it is asked to make; installs itself for its lifetime.
class FakeFontMaker : public CFontMaker {
public:
    int dpiY = 96;
    std::vector<TslLogFont> made;

    FakeFontMaker() { FontMakerSlot::Install(this); }
    ~FakeFontMaker() { FontMakerSlot::Install(nullptr); }

    int GetScreenDpiY() override { return dpiY; }
    std::unique_ptr<CPlatformFont> MakeFont(const TslLogFont& description) override
    {
        made.push_back(description);
        return std::make_unique<CPlatformFont>();
    }
};
