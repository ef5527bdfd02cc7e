#include "WTDll/AVWTClientBase.h"
