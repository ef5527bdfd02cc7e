#pragma once

// The image canvas is declared with the core services, which draw their icons
// on it.
#include "core/ImageCanvas.h"
