#include "platform/PlatformRegistry.h"
