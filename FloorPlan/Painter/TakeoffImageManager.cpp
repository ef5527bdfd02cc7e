#include "FloorPlan/Painter/TakeoffImageManager.h"

#include "FloorPlan/MemDC.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/plan/BackgroundImage.h"
#include "TslModel/shapes/ShapeKinds.h"

#include <QImageReader>
#include <QString>

namespace {

CTakeoffImageManager*& Installed()
{
    static CTakeoffImageManager* manager = nullptr;
    return manager;
}

CBackgroundImage* ImageAt(CModelingLayer* layer, int index)
{
    return AsBackgroundImage(GetModelManager()->GetBackgroundImageAt(index, layer));
}

} // namespace

void CTakeoffImageManager::DrawImages(CMemDC* dc, CModelingLayer* layer)
{
    Draw(dc, layer, 0);
}

void CTakeoffImageManager::DrawOverlayImages(CMemDC* dc, CModelingLayer* layer)
{
    Draw(dc, layer, 1);
}

bool CTakeoffImageManager::IsImageShown(CModelingLayer* layer)
{
    if (layer == nullptr)
        return false;
    for (int i = 0; i < GetModelManager()->GetBackgroundImageCount(layer); ++i) {
        CBackgroundImage* image = ImageAt(layer, i);
        if (image != nullptr && image->GetShowFlag() != 0 && image->HasImage())
            return true;
    }
    return false;
}

const QImage* CTakeoffImageManager::GetPicture(const std::string& path)
{
    if (path.empty())
        return nullptr;
    auto found = m_pictures.find(path);
    if (found == m_pictures.end()) {
        // A file that does not read is remembered as an empty picture, so it
        // is not read again at every paint.
        QImageReader reader(QString::fromStdString(path));
        reader.setAutoTransform(true);
        found = m_pictures.emplace(path, reader.read()).first;
    }
    return found->second.isNull() ? nullptr : &found->second;
}

void CTakeoffImageManager::KeepPictureAs(const std::string& path, const QImage& picture)
{
    if (!path.empty())
        m_pictures.insert_or_assign(path, picture);
}

void CTakeoffImageManager::Draw(CMemDC* dc, CModelingLayer* layer, int overlay)
{
    if (dc == nullptr || layer == nullptr)
        return;
    for (int i = 0; i < GetModelManager()->GetBackgroundImageCount(layer); ++i) {
        CBackgroundImage* image = ImageAt(layer, i);
        if (image != nullptr && image->GetShowFlag() != 0 && (image->GetOverlay() != 0) == (overlay != 0))
            DrawOne(dc, image, overlay != 0 ? kOverlayOpacity : 1.0);
    }
}

void CTakeoffImageManager::DrawOne(CMemDC* dc, CBackgroundImage* image, double opacity)
{
    const QImage* picture = GetPicture(image->GetImagePath());
    if (picture == nullptr)
        return;
    TslPoint corners[4];
    image->GetCorners(corners);
    dc->DrawImage(*picture, corners[0], corners[1], corners[3], opacity);
}

CTakeoffImageManager* GetTakeoffImageManager()
{
    static CTakeoffImageManager own;
    return Installed() != nullptr ? Installed() : &own;
}

void SetTakeoffImageManager(CTakeoffImageManager* manager)
{
    Installed() = manager;
}
