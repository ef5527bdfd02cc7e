#pragma once

#include "core/ColorRef.h"

#include <QIcon>

// The 16 x 16 colour swatch that the material and line-item lists show
// beside an entry, drawn by the unit service; a null icon when the desktop
// cannot make the image.
QIcon MakeSwatchIcon(TslColorRef color);
