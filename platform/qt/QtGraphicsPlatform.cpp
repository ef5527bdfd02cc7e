#include "platform/qt/QtGraphicsPlatform.h"

#include "platform/qt/QtDeviceContext.h"
#include "platform/qt/QtImageFactory.h"
#include "platform/qt/QtMessageBox.h"

#include <QApplication>
#include <QImageWriter>
#include <QMainWindow>
#include <QPixmap>
#include <QWidget>

std::unique_ptr<CDeviceContext> CQtGraphicsPlatform::GetScreenContext()
{
    if (QGuiApplication::instance() == nullptr) {
        return nullptr;
    }
    return std::make_unique<CQtDeviceContext>();
}

std::unique_ptr<CImageCanvas> CQtGraphicsPlatform::GrabWindow(TslWindow* window)
{
    QWidget* widget = ToQWidget(window);
    if (widget == nullptr || !QApplication::topLevelWidgets().contains(widget->window())) {
        return nullptr;
    }
    const QImage image = widget->grab().toImage();
    if (image.isNull()) {
        return nullptr;
    }
    return std::make_unique<CQtImageCanvas>(image);
}

void CQtGraphicsPlatform::InvalidateActiveView(TslWindow* fallbackFrame, bool)
{
    // Qt erases a widget's background before every paint unless the widget
    // paints opaquely, so the erase flag needs no handling of its own.
    QMainWindow* main = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        main = qobject_cast<QMainWindow*>(widget);
        if (main != nullptr) {
            break;
        }
    }
    if (main == nullptr && fallbackFrame != nullptr) {
        QWidget* frame = ToQWidget(fallbackFrame);
        if (QApplication::allWidgets().contains(frame)) {
            main = qobject_cast<QMainWindow*>(frame);
        }
    }
    if (main == nullptr) {
        return;
    }
    QWidget* view = main->centralWidget();
    (view != nullptr ? view : main)->update();
}

std::vector<TslImageEncoder> CQtGraphicsPlatform::GetImageEncoders()
{
    std::vector<TslImageEncoder> encoders;
    for (const QByteArray& mime : QImageWriter::supportedMimeTypes()) {
        const QList<QByteArray> formats = QImageWriter::imageFormatsForMimeType(mime);
        if (!formats.isEmpty()) {
            encoders.push_back({ mime.toStdString(), formats.front().toStdString() });
        }
    }
    return encoders;
}
