#pragma once

class CMaterial;

// Makes materials with the record's defaults (carpet, roll width 12 ft,
// length 0, maximum T-seam count 2, no line items) and destroys them with
// their line items. What Create returns belongs to the caller until it is
// handed to a database or back to Release (null is ignored).
class CMaterialFactory {
public:
    virtual CMaterial* Create();
    virtual void Release(CMaterial* material);
    virtual ~CMaterialFactory() = default;
};

CMaterialFactory* GetMaterialFactory();
