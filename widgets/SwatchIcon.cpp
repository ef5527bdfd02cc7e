#include "widgets/SwatchIcon.h"

#include "core/UnitService.h"
#include "core/ImageCanvas.h"

#include <QImage>
#include <QPixmap>

namespace {

// The line colour the lists have always drawn their swatch grid with.
constexpr TslColorRef kSwatchLines = 0xD200;
constexpr int kSwatchSize = 16;

} // namespace

QIcon MakeSwatchIcon(TslColorRef color)
{
    const std::unique_ptr<CImageCanvas> canvas
        = GetUnitService()->CreateGridIcon(color, kSwatchSize, kSwatchSize, kSwatchLines);
    if (!canvas)
        return QIcon();
    QImage image(canvas->GetWidth(), canvas->GetHeight(), QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, canvas->GetPixel(x, y));
    }
    return QIcon(QPixmap::fromImage(image));
}
