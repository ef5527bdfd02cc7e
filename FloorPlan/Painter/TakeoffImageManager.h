#pragma once

#include <QImage>

#include <map>
#include <string>

class CBackgroundImage;
class CMemDC;
class CModelingLayer;

// The takeoff (background) images laid under the plan: the pictures' pixels
// and their drawing. The model's holders (CBackgroundImage) say where a
// picture lies; this manager reads each picture file once, with Qt's image
// readers (JPEG, PNG, BMP, GIF and, where the plugin is installed, TIFF), and
// keeps it while the process runs.
//
// The model drawing asks it to paint the shown images of the current floor
// before that floor's shapes (DrawImages) and the images laid over the plan
// after them (DrawOverlayImages); the painters ask whether a shown image lies
// under a floor (fills over it go translucent). Tests may install a manager
// of their own. User-interface thread only.
class CTakeoffImageManager {
public:
    // An image laid over the plan is drawn at this opacity, so that the plan
    // stays readable under it.
    static constexpr double kOverlayOpacity = 0.5;

    CTakeoffImageManager() = default;
    CTakeoffImageManager(const CTakeoffImageManager&) = delete;
    CTakeoffImageManager& operator=(const CTakeoffImageManager&) = delete;
    virtual ~CTakeoffImageManager() = default;

    // Paints the layer's shown images that lie under the plan.
    virtual void DrawImages(CMemDC* dc, CModelingLayer* layer);
    // Paints the layer's shown images that lie over the plan.
    virtual void DrawOverlayImages(CMemDC* dc, CModelingLayer* layer);
    // Whether the layer carries an image whose show flag is set.
    virtual bool IsImageShown(CModelingLayer* layer);

    // The picture read from the file (cached), or null when the file cannot
    // be read as an image.
    const QImage* GetPicture(const std::string& path);
    // The picture of a file known to hold the same bytes as one already read
    // (a copy of it): it shares that picture's pixels instead of being read.
    void KeepPictureAs(const std::string& path, const QImage& picture);

    // Where a new image's upper-left corner is placed.
    int GetPlacementX() const { return m_placementX; }
    int GetPlacementY() const { return m_placementY; }
    void SetPlacement(int x, int y)
    {
        m_placementX = x;
        m_placementY = y;
    }

private:
    void Draw(CMemDC* dc, CModelingLayer* layer, int overlay);
    void DrawOne(CMemDC* dc, CBackgroundImage* image, double opacity);

    std::map<std::string, QImage> m_pictures;
    int m_placementX = 0;
    int m_placementY = 0;
};

// The installed manager, or the program's own; never null. Null puts the
// program's own back; the installed one stays its installer's.
CTakeoffImageManager* GetTakeoffImageManager();
void SetTakeoffImageManager(CTakeoffImageManager* manager);
