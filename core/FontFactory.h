#pragma once

class CFontDesc;

// Makes, copies and frees font descriptors.
class CFontFactory {
public:
    // A copy of the colours, size, weight, face and italic flag; the copy
    // makes its own real font on first use. Null for a null descriptor.
    virtual CFontDesc* CloneFont(const CFontDesc* font);
    // A new descriptor: "Courier New", 9 points, black on white, weight 0.
    virtual CFontDesc* CreateFont();
    // Destroys a non-null descriptor; always returns 1.
    virtual int ReleaseFont(CFontDesc* font);
    virtual ~CFontFactory() = default;
};

// The one factory, made on first use and kept until exit.
CFontFactory* GetFontFactory();
