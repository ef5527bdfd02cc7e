#include "FloorPlan/Print/DefaultPaper.h"

#include <QPrinter>
#include <QPrinterInfo>

QPageSize CDefaultPaper::ForTerritory(QLocale::Territory territory)
{
    if (territory == QLocale::UnitedStates || territory == QLocale::Canada)
        return QPageSize(QPageSize::Letter);
    return QPageSize(QPageSize::A4);
}

QPageSize CDefaultPaper::Get(const QLocale& locale)
{
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (!printer.isNull()) {
        const QPageSize size = printer.defaultPageSize();
        if (size.isValid())
            return size;
    }
    return ForTerritory(locale.territory());
}

void CDefaultPaper::Apply(QPrinter* printer)
{
    if (printer != nullptr)
        printer->setPageSize(Get());
}
