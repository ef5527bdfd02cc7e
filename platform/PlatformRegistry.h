#pragma once

// The slots through which the desktop's implementations of the platform
// interfaces are installed.
#include "core/PlatformSlot.h"
