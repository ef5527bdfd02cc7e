#pragma once

class CMemDC;
class CModelingLayer;

// The takeoff (background) images laid under the plan. The model drawing
// asks it to paint the shown images of a floor before that floor's shapes,
// and the painters ask whether a shown image lies under a floor (fills over
// it go translucent). This base has no images: it draws nothing and answers
// false. The takeoff-image window installs the real manager.
class CTakeoffImageManager {
public:
    CTakeoffImageManager() = default;
    CTakeoffImageManager(const CTakeoffImageManager&) = delete;
    CTakeoffImageManager& operator=(const CTakeoffImageManager&) = delete;
    virtual ~CTakeoffImageManager() = default;

    // Paints the layer's images whose show flag is set.
    virtual void DrawImages(CMemDC* dc, CModelingLayer* layer);
    // Whether the layer carries an image whose show flag is set.
    virtual bool IsImageShown(CModelingLayer* layer);
};

// The installed manager, or the base without images; never null. Null puts
// the base back; the installed one stays its installer's.
CTakeoffImageManager* GetTakeoffImageManager();
void SetTakeoffImageManager(CTakeoffImageManager* manager);
