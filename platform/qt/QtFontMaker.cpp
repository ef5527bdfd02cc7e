#include "platform/qt/QtFontMaker.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <cstdlib>

int CQtFontMaker::GetScreenDpiY()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 96;
    return static_cast<int>(std::lround(screen->logicalDotsPerInchY()));
}

std::unique_ptr<CPlatformFont> CQtFontMaker::MakeFont(const TslLogFont& description)
{
    QFont font(QString::fromStdString(description.faceName));
    font.setPixelSize(std::max(1, std::abs(description.height)));
    // The stored weights are those of the Windows font mapper (0 its default,
    // 400 normal, 700 bold); Qt uses the same 100..900 scale.
    const int weight = description.weight <= 0 ? 400 : std::clamp(description.weight, 100, 900);
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setItalic(description.italic);
    return std::make_unique<CQtFont>(font);
}
