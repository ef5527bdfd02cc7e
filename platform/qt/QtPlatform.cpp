#include "platform/qt/QtPlatform.h"

void InstallQtPlatform()
{
}
