#pragma once

#include "TslModel/document/ModelParts.h"
#include "TslModel/shapes/Shape.h"

#include <string>

// A takeoff image (BACKGROUNDIMAGE, type 34): a scanned drawing laid on the
// plan to be traced. The model keeps only what places the picture: the file
// it is read from, its size in pixels and the four corners it covers in
// world units (upper-left, upper-right, lower-right, lower-left, so the
// picture may be scaled, turned and mirrored with the plan); the pixels
// themselves are the takeoff-image manager's. A holder made empty receives
// its picture later (SetImage); until then it covers no area.
//
// Flags: movable 0 keeps the image where it is (Offset does nothing) and
// keeps it from being deleted or turned with other shapes; the edit flag
// marks an image that is being replaced; the show flag decides whether the
// picture is drawn; the overlay flag draws it over the plan instead of under
// it. Scale and angle are what the scaling and turning have added up to.
class CBackgroundImage : public CShape, public CModelBackgroundImage {
public:
    // At zoom 1 one pixel of the picture covers one pixel of the screen.
    static constexpr int kWorldUnitsPerPixel = 200;

    CBackgroundImage() = default;

    int GetType() override;
    // The four corners; the count is always 4.
    void GetOutlinePoints(TslPoint* points, int capacity, int* count) override;
    TslRect GetBoundingRect() override;
    // The holder itself when the point lies on the picture; never an empty
    // holder.
    CShape* HitTest(int x, int y) override;
    CShape* Clone(CShape* parent, CShape* owner) override;
    void MirrorX(int x, int y) override;
    void MirrorY(int x, int y) override;
    void RotateLeft(int cx, int cy) override;
    void RotateRight(int cx, int cy) override;
    void Rotate(double angle, int cx, int cy) override;
    void KeepTurnState(CTurnRecord& record) override;
    // Moves the upper-left corner there, and the others with it.
    void SetPosition(int x, int y) override;
    void Offset(int dx, int dy) override;

    int GetMovable() override { return m_movable; }
    void SetMovable(int movable) override { m_movable = movable; }
    void SetOverlay(int overlay) override { m_overlay = overlay; }
    int GetOverlay() override { return m_overlay; }

    int GetEditFlag() const { return m_editFlag; }
    void SetEditFlag(int flag) { m_editFlag = flag; }
    int GetShowFlag() const { return m_showFlag; }
    void SetShowFlag(int flag) { m_showFlag = flag; }
    double GetScale() const { return m_scale; }
    double GetAngle() const { return m_angle; }

    // Whether the holder has received a picture.
    bool HasImage() const { return !m_fileName.empty(); }
    // Where the pixels are read from (absolute), and the name the picture
    // keeps beside the project.
    const std::string& GetImagePath() const { return m_imagePath; }
    const std::string& GetFileName() const { return m_fileName; }
    int GetPixelWidth() const { return m_pixelWidth; }
    int GetPixelHeight() const { return m_pixelHeight; }
    // Gives the holder its picture, spread from the upper-left corner at
    // (x, y) at the present scale. False, changing nothing, for an empty path
    // or name, a picture without pixels or one that would reach beyond the
    // plan's coordinate range.
    bool SetImage(const std::string& imagePath, const std::string& fileName, int pixelWidth, int pixelHeight, int x,
        int y);
    // The holder as a file read it back: every value is taken as it stands.
    void Restore(const std::string& imagePath, const std::string& fileName, int pixelWidth, int pixelHeight,
        const TslPoint corners[4], double scale, double angle);
    // A later read of the pixels from another place (the project's copy).
    void SetImagePath(const std::string& imagePath) { m_imagePath = imagePath; }
    void GetCorners(TslPoint corners[4]) const;

    // Grows or shrinks the picture about its upper-left corner; false,
    // changing nothing, for a ratio that is not positive or a result beyond
    // the plan's coordinate range.
    bool Scale(double ratio);

private:
    CBackgroundImage(CBackgroundImage& source, CShape* parent, CShape* owner);
    // Takes the new corners when each lies in the plan's range.
    bool TakeCorners(const TslPoint corners[4]);

    TslPoint m_corners[4] {};
    std::string m_imagePath;
    std::string m_fileName;
    int m_pixelWidth = 0;
    int m_pixelHeight = 0;
    double m_scale = 1.0;
    double m_angle = 0.0;
    int m_movable = 1;
    int m_editFlag = 0;
    int m_showFlag = 1;
    int m_overlay = 0;
};
