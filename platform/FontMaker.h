#pragma once

// The font maker is declared with the fonts of the core services, which make
// their real fonts through it.
#include "core/FontMaker.h"
